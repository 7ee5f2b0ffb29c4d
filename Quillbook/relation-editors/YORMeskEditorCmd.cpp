/*
 * Supplies the rule, law and check variant of YORVudCreationCmd. The kind is fixed at
 * construction, chooses the state message and decides what the editor creates. The base class runs
 * the dialogue and calls OpenEditor once the first panel is confirmed.
 */
#include "Quillbook/relation-editors/YORMeskEditorCmd.h"

#include "Quillbook/host/frame/Header.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"

namespace {

using Editor = YORVudRuleCheckEditorCmd;

constexpr YORMsgCatalog kTexts("YORMeskEditorCmd");
constexpr const char* kLawKind = "Law";

// Whatever is neither a rule nor a law, an empty text included, is made a check.
YORString KindFrom(const void* argument) {
  // The text is returned by value, so the caller's string need not outlive the constructor.
  return argument ? *static_cast<const YORString*>(argument) : YORCommandHeader::GetCurrentArgument();
}

}  // namespace

YORMeskEditorCmd::YORMeskEditorCmd(void* argument)
    : YORVudCreationCmd("MeskEditorCmd",
                        YORGetEnv("GHVKnowledgeBehavior") ? YORCommandMode::Shared : YORCommandMode::Exclusive),
      kind_(KindFrom(argument)) {}

YORUnicodeString YORMeskEditorCmd::CreateStateMessage() const {
  if (kind_ == Editor::kRuleKind) return kTexts("YORMeskEditorCmd.ProgramEditor.state2");
  if (kind_ == kLawKind) return kTexts("YORMeskEditorCmd.LawEditor.state2");
  return kTexts("YORMeskEditorCmd.CheckEditor.state2");
}

bool YORMeskEditorCmd::OpenEditor() {
  // An unknown text stays in kind_, and the first panel has received it unchanged; only the editor
  // gets the replacement.
  const YORString kind = kind_ == Editor::kRuleKind || kind_ == kLawKind ? kind_ : Editor::kCheckKind;
  YORApplicationFrame::SetBusyCursor();
  auto* editor = new Editor(nullptr, Editor::kName, nullptr, /*appends=*/true, kind, firstPanel_->GetFieldName(),
                            firstPanel_->GetFieldComment());
  // destination_ is null unless a pick was accepted.
  editor->SetAgregationContext(destination_);
  return true;
}
