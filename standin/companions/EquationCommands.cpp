// What the host's module of sets of equations brings: the commands that create and edit one.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/relation-editors/YORVudCreationCmd.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"
#include "standin/frame/Frame.h"

namespace {

using Editor = YORVudRuleCheckEditorCmd;

// Supplies what is special to sets of equations, namely the prompt, the kind of the first panel
// and the editor that follows it; the base class runs the dialog.
class SetOfEquationsCreationCmd : public YORVudCreationCmd {
 public:
  SetOfEquationsCreationCmd() : YORVudCreationCmd("SetOfEquationsCreationCmd", YORCommandMode::Exclusive) {}

 private:
  YORUnicodeString CreateStateMessage() const override { return YORGetNlsString("SetOfEquations", "CreationPrompt"); }
  void CreateFirstEditor() override { CreateFirstPanel(Editor::kEquationsKind); }

  bool OpenEditor() override {
    // Null stands where SetOfEquationsEdit passes an existing set, so the name and comment come
    // from the first panel instead.
    auto* editor = new Editor(nullptr, Editor::kName, nullptr, /*appends=*/true, Editor::kEquationsKind,
                              firstPanel_->GetFieldName(), firstPanel_->GetFieldComment());
    editor->SetAgregationContext(destination_);
    return true;
  }
};

// On the selected set.
class YORVudSetOfEquationsEditorCmd : public Editor {
 public:
  YORVudSetOfEquationsEditorCmd() : Editor(kEquationsKind) {}

  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override {
    // Makes the edit command available again as the editor ends, before the base class does its
    // own part.
    YORCommandHeader::SetAvailability("SetOfEquationsEdit", true);
    return Editor::Cancel(from, notification);
  }
};

// Opens the same editor on a set that already exists, reached through its path.
class SetOfEquationsEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override {
    const YORIRymRelationExp_var set = path.Leaf();
    // A leaf that is no relation gives a null set. Null is returned for it and for a temporarily
    // broken relation, so no editor opens.
    if (!set || YORVudServices::IsTemporarilyBroken(set)) return nullptr;
    return new Editor(nullptr, Editor::kName, set, /*appends=*/true, Editor::kEquationsKind);
  }
};

const standin::WorkbenchEntry kEntry(standin::WorkbenchEntry::Group::Relations, "SetOfEquations",
                                     "SetOfEquationsCreationCmd");

}  // namespace

YOR_REGISTER_COMMAND(SetOfEquationsCreationCmd);
YOR_REGISTER_COMMAND(YORVudSetOfEquationsEditorCmd);

// Binds the extension to objects of type RelationExpEqu, and the tie makes it available as
// YORIEdit.
YOR_REGISTER_CLASS(SetOfEquationsEdit, DataExtension, YORExtIEdit, "RelationExpEqu");
YOR_REGISTER_TIE(SetOfEquationsEdit, YORIEdit);
