#pragma once

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/documents/Document.h"
#include "standin/host/Host.h"

namespace standin {

// Finds the design tables whose sheets need attention, and has the module's panel show them.
class TablesToHeal : public HostState {
 public:
  static TablesToHeal& Current() { return Host::State<TablesToHeal>(); }

  YORListValYORBaseUnknown_var& List();

  // From now on, the tables of a document that is read are checked, and shown once it is open.
  void WatchOpenings();

  // Checks the tables of all loaded documents. False when there is none to show.
  bool CheckAll();

  void CloseDocuments() override { tables_.RemoveAll(); }

 private:
  void Check(const YORDocument& document);
  void ShowPanel();

  YORListValYORBaseUnknown_var tables_;
  YORHandle<YOREventSubscriber> subscriber_;
  YORWeak<YORCommand> panel_;
  bool hasNews_ = false;
};

}  // namespace standin
