#pragma once

#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/toolkit.h"

// For the panels of the host's other modules: shows an object's update priority, and writes each change at once.
class YORPuxUpdatePriorityFrame : public YORDlgFrame {
  YOR_CLASS(YORPuxUpdatePriorityFrame, YORDlgFrame)
  YOR_RESOURCES(YORPuxUpdatePriorityFrame, YORDlgFrame)
  explicit YORPuxUpdatePriorityFrame(YORDialog* father);

  // Null leaves the field as it is, and without effect.
  void SetObject(YORIVudUpdatePriorityClient_var client);

 private:
  void Build();
  void OnPriorityEditorChanged();

  YORDlgEditor* priorityField_ = nullptr;
  YORIVudUpdatePriorityClient_var client_;
};
