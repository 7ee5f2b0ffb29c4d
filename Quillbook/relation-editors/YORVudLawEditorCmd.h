#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"
#include "Quillbook/relation-editors/YORVudNamedRelationEditorCmd.h"

class YORVudLawEditorDlg;

// Creates or edits a law. Meanwhile the headers that create laws and design tables are unavailable.
class YORVudLawEditorCmd : public YORVudNamedRelationEditorCmd {
  YOR_CLASS(YORVudLawEditorCmd, YORVudRelationEditorCmd)
  static constexpr const char* kName = "LawEditorCmd";
  static constexpr const char* kKind = "Law";

  // A null law stands for a new one.
  YORVudLawEditorCmd(YORVudEditorDlg* dialog, YORString commandName, YORIRymRelationExp_var law, bool appends,
                     YORUnicodeString name = {}, YORUnicodeString comment = {}, YORBehavior behavior = YORDlgEngDefault,
                     YORCommandMode mode = YORCommandMode::Shared);

  // On the selected law.
  YORVudLawEditorCmd() : YORVudNamedRelationEditorCmd(kName) {}

  // Whether what is UI-active has a root for knowledge objects. If not, the headers that need one become unavailable.
  static bool CheckRoot();

  // OK then selects the law.
  virtual void AddToCSOOnceCreated();

  // The law is treated as a new one, after which the geometry is not updated.
  virtual void NoUpdate();

  void BuildGraph() override;
  void BuildDialog() override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 private:
  YORVudLawEditorDlg* LawDialog() const;
  void CreateLaw();

  bool addsToSelection_ = false;
};

// A double click on a law opens its editor, unless the law is temporarily broken.
class YORLawEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};
