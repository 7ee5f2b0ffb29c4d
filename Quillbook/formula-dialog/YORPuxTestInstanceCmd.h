#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"

// A diagnostic: runs the host's testers on the first selected object, and shows their reports.
class YORPuxTestInstanceCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORPuxTestInstanceCmd, YORSelectedObjectsCmd)
  YORPuxTestInstanceCmd() : YORSelectedObjectsCmd("TestKnowledgeInstance", "SetAgent", kPrehighlightedSelection) {}
  void BuildGraph() override;

  // Both answer false when a tester has raised an error; a test that merely fails is only reported.
  static bool Test(const YORBaseUnknown_var& object);
  static bool TestUserInfo(const YORBaseUnknown_var& object);

 private:
  bool TestPublisher();
};
