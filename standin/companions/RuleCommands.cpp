// What the host's module of rules and checks brings: their toolbar headers, and their editor on a double click.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"
#include "standin/frame/Frame.h"

namespace {

using Editor = YORVudRuleCheckEditorCmd;
using Group = standin::WorkbenchEntry::Group;

// Offers two headers that share one command and differ in the kind they carry, and an edit
// extension that creates the editor command directly for an existing relation.
const standin::WorkbenchEntry kEntries[] = {
    {Group::Relations, "Program", "YORMeskEditorCmd", Editor::kRuleKind},
    {Group::Relations, "Check", "YORMeskEditorCmd", Editor::kCheckKind},
};

class RuleCheckEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override {
    const YORIRymRelationExp_var relation = path.Leaf();
    // Null means that there is no command to run, for a leaf that is no relation or one that is
    // temporarily broken.
    if (!relation || YORVudServices::IsTemporarilyBroken(relation)) return nullptr;
    // A relation that does not answer YORIRymCheck is edited as a rule.
    return new Editor(nullptr, Editor::kName, relation, /*appends=*/true,
                      relation.Answers<YORIRymCheck>() ? Editor::kCheckKind : Editor::kRuleKind);
  }
};

}  // namespace

YOR_REGISTER_CLASS(RuleCheckEdit, DataExtension, YORExtIEdit, "RelationExpPg", "RelationExpCtr");
YOR_REGISTER_TIE(RuleCheckEdit, YORIEdit);
