/*
 * Fills in what YORVudCreationCmd leaves open for a law: a check of the root before the graph, the
 * state message, the kind of first panel, and the editor opened after OK.
 */
#pragma once

#include "Quillbook/relation-editors/YORVudCreationCmd.h"

// Creates a law.
class YORVudLawCmd : public YORVudCreationCmd {
  YOR_CLASS(YORVudLawCmd, YORStateCommand)
  YOR_RESOURCES(YORVudLawCmd, YORStateCommand)
  YORVudLawCmd() : YORVudCreationCmd(ClassName(), YORCommandMode::Exclusive) {}

  // For a header, whose argument it ignores.
  explicit YORVudLawCmd(void*) : YORVudCreationCmd("MeskEditorCmd", YORCommandMode::Exclusive) {}

  void BuildGraph() override;

 protected:
  YORUnicodeString CreateStateMessage() const override;
  void CreateFirstEditor() override;
  bool OpenEditor() override;
};
