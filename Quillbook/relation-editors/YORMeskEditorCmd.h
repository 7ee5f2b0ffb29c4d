#pragma once

#include "Quillbook/relation-editors/YORVudCreationCmd.h"

// Creates a rule, for the kind "Program", or else a check.
class YORMeskEditorCmd : public YORVudCreationCmd {
  YOR_CLASS(YORMeskEditorCmd, YORStateCommand)
  YOR_RESOURCES(YORMeskEditorCmd, YORStateCommand)
  // The argument points to the kind, a YORString. When it is null the header's text is taken.
  explicit YORMeskEditorCmd(void* argument = nullptr);

 protected:
  YORUnicodeString CreateStateMessage() const override;
  void CreateFirstEditor() override { CreateFirstPanel(kind_); }
  bool OpenEditor() override;

 private:
  const YORString kind_;
};
