#pragma once

#include "Quillbook/host/component/Events.h"

// Shows the errors that the knowledge layer reports: one as a delayed message, several together in a box.
// The module has one, from its load to its unload.
class YORDovErrorManagerUI : public YOREventSubscriber {
  YOR_CLASS(YORDovErrorManagerUI, YOREventSubscriber)
  YORDovErrorManagerUI();

 private:
  void HandleEvent(const YOREvent& event);
};
