/*
 * Runs the editor on an existing law or on one it creates. BuildGraph checks the root, finds the
 * relation and sets up the states; BuildDialog creates a law if there is none yet, and shows the
 * dialog. The headers for laws and design tables go off in BuildGraph and come back in Cancel.
 * Settings made before the dialog exists are held in members and handed over when it is built.
 */
#include "Quillbook/relation-editors/YORVudLawEditorCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/relation-editors/YORVudLawEditorDlg.h"

namespace {

constexpr YORMsgCatalog kRuleCheckTexts("YORVudRuleCheckEditorCmd");
constexpr YORDlgStyle kDialogStyle = YORDlgWndButtonsBelow | YORDlgWndPlainBorder | YORDlgWndHelp | YORDlgWndOKCancel;

void SetHeadersAvailable(bool available) {
  for (const char* header : {"DesignTable", "YORAfrLawHdr"}) YORCommandHeader::SetAvailability(header, available);
}

}  // namespace

YORVudLawEditorCmd::YORVudLawEditorCmd(YORVudEditorDlg* dialog, YORString commandName, YORIRymRelationExp_var law,
                                       bool appends, YORUnicodeString name, YORUnicodeString comment,
                                       YORBehavior behavior, YORCommandMode mode)
    : YORVudNamedRelationEditorCmd(dialog, std::move(commandName), std::move(law), appends, std::move(name),
                                   std::move(comment), behavior, mode) {}

// Null before the dialog is adopted, and also when the adopted one is of another class.
YORVudLawEditorDlg* YORVudLawEditorCmd::LawDialog() const { return dynamic_cast<YORVudLawEditorDlg*>(dialog_.get()); }

void YORVudLawEditorCmd::AddToCSOOnceCreated() {
  addsToSelection_ = true;
  if (YORVudLawEditorDlg* dialog = LawDialog()) dialog->AddToCSO(true);
}

void YORVudLawEditorCmd::NoUpdate() {
  relationExists_ = false;
  if (YORVudEditorDlg* dialog = EditorDialog()) dialog->SetUpdateMode(false);
}

bool YORVudLawEditorCmd::CheckRoot() {
  if (YOREditorContext::current_.ResetRoot()) return true;
  // Kept apart from SetHeadersAvailable, so that opening a law's editor does not affect this
  // header; only a missing root does.
  YORCommandHeader::SetAvailability("Calculator", false);
  SetHeadersAvailable(false);
  return false;
}

void YORVudLawEditorCmd::BuildGraph() {
  // Both checks come before the headers are switched off for editing, so a law that is not found
  // leaves them as they were.
  if (!CheckRoot() || !FindRelation()) return RequestDelayedDestruction();
  SetHeadersAvailable(false);
  SetInitialStateString(kRuleCheckTexts("YORVudRelationEditorCmd.Law.InitialStateMessage"));
  BuildGraphFor(kKind);
}

void YORVudLawEditorCmd::BuildDialog() {
  if (!relation_) CreateLaw();
  // CreateLaw returns without a law when the publisher has no factory, hence the second test.
  if (!relation_) return RequestDelayedDestruction();
  CreateParser(publisher_);  // without one, the dialog refuses every text

  auto* dialog = new YORVudLawEditorDlg(YORMainWindow(), "LawEditorDlg", relation_, comment_, parser_.get(), publisher_,
                                        kDialogStyle);
  AdoptDialog(dialog);
  dialog->SetBehaviourOnEmptyText(true);
  dialog->Build();
  // False for a new law and after NoUpdate, so that the geometry is updated only for a law that
  // already existed.
  dialog->SetUpdateMode(relationExists_);
  dialog->AddToCSO(addsToSelection_);
  dialog->Show();
  YORVudRelationEditorCmd::BuildDialog();
}

void YORVudLawEditorCmd::CreateLaw() {
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(publisher_);
  if (!factory) return;
  AdoptAndDescribe(factory->CreateLaw({}));
  AppendUnder(aggregationContext_);
}

YORStatusChange YORVudLawEditorCmd::Cancel(YORCommand* from, YORNotification* notification) {
  SetHeadersAvailable(true);
  return YORVudRelationEditorCmd::Cancel(from, notification);
}

YORCommand* YORLawEdit::Activate(const YORPathElement& path) {
  const YORIRymRelationExp_var law = path.Leaf();
  // The handle is null when the leaf is no relation. A null command means that the double click
  // opens nothing.
  if (!law || YORVudServices::IsTemporarilyBroken(law)) return nullptr;
  return new YORVudLawEditorCmd(nullptr, YORVudLawEditorCmd::kName, law, /*appends=*/true);
}
