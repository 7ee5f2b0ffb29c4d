/*
 * Builds the panel that collects the name, comment and destination of a relation, and proposes
 * defaults for them. The constructor only stores the kind and resets the root; Creation makes the
 * widgets and then fills them. It has to run before the field accessors, which use the widget
 * pointers unchecked. The panel does not act on its own ending: OK, cancel and close are passed on
 * to its father.
 */
#include "Quillbook/relation-editors/YORQoFirstPanel.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/Names.h"

namespace {

constexpr int kFieldWidth = 30;
constexpr int kCommentHeight = 2;

enum Row { kNameLabelRow, kNameRow, kCommentLabelRow, kCommentRow, kDestinationRow };

}  // namespace

YORQoFirstPanel::YORQoFirstPanel()
    : YORFrmDialog(YORMainWindow(), "firstpanel", YORDlgWndFitContents | YORDlgWndHelp | YORDlgWndOKCancel) {}

YORQoFirstPanel::YORQoFirstPanel(YORString kind) : YORQoFirstPanel() {
  // A constructor that delegates cannot initialise members in its list, hence the assignments in
  // the body.
  kind_ = std::move(kind);
  root_ = YOREditorContext::current_.ResetRoot();
}

void YORQoFirstPanel::Creation(const YORUnicodeString& destination) {
  SetDefaultButton(kNoDefaultButton);
  CreateWidgets();
  ShowDefaultDestination(destination);
  ShowDefaultTexts();

  // All three endings share one handler, which forwards the notification itself, so the father can
  // still tell them apart.
  for (YORNotification* end : {GetDiaOKNotification(), GetWindCloseNotification(), GetDiaCANCELNotification()}) {
    On(this, end, &YORQoFirstPanel::DoOk);
  }
  // Entering a text field clears the list's selection, after which picks no longer replace the
  // destination.
  for (YORDlgEditor* field : {commentField_, nameField_}) {
    On(field, YORDlgEditor::GetFocusInNotification(), &YORQoFirstPanel::OnEditorFocus);
  }
}

void YORQoFirstPanel::CreateWidgets() {
  SetGridColumnResizable(0);
  nameLabel_ = Add<YORDlgLabel>({.row = kNameLabelRow}, "lName");
  nameField_ = Add<YORDlgEditor>({.row = kNameRow}, "eName", YORDlgEdtEntry);
  nameField_->SetVisibleTextWidth(kFieldWidth);
  Add<YORDlgLabel>({.row = kCommentLabelRow}, "lComment");
  commentField_ = Add<YORDlgEditor>({.row = kCommentRow}, "eComment");
  commentField_->SetVisibleTextWidth(kFieldWidth);
  commentField_->SetVisibleTextHeight(kCommentHeight);

  auto* frame = Add<YORDlgFrame>({.row = kDestinationRow}, "destinationFrame", YORBareGridFrame);
  frame->Add<YORDlgLabel>({0, 0}, "destinationLabel")->SetTitle(kTexts("YORQoFirstPanel.Destination"));
  destinationList_ = frame->Add<YORDlgSelectorList>({.row = 1, .columnSpan = 2}, "destinationEditor");
  destinationList_->SetVisibleTextHeight(1);
  destinationList_->SetVisibleTextWidth(kFieldWidth);
}

void YORQoFirstPanel::ShowDefaultDestination(const YORUnicodeString& destination) {
  YOREditorContext& context = YOREditorContext::current_;
  const bool isOptimization = destination == kOptimizations;
  // A missing relation set is made first, so that the lookup below can find it. Without a root
  // nothing is made, and the list may stay empty.
  if (!isOptimization && !context.RelationSet() && root_) YORVudServices::AddToCurrentRelationSet(nullptr, root_);

  const YORBaseUnknown_var set =
      isOptimization ? YORBaseUnknown_var(context.OptimizationSet()) : YORBaseUnknown_var(context.RelationSet());
  if (set) destinationList_->AddLine(YORRymParmServices::GetObjectPathname(set));
  destinationList_->SetSensitive(!YORPuxHybridBodyServices::IsSpecInAShapeBodyContext(context.RelationSet()));
}

void YORQoFirstPanel::ShowDefaultTexts() {
  const auto [comment, type] = YORPuxServices::ComputeCreationComment(nullptr, kind_);
  const YORUnicodeString typeName = type ? type->UserName() : "Relation";
  SetTitle(kTexts("YORQoFirstPanel.Editor.Title", typeName));
  nameLabel_->SetTitle(kTexts("YORQoFirstPanel.Editor.Label", typeName));
  // With no type the titles say Relation, no default texts are entered and defaultName_ stays
  // empty.
  if (!type) return;

  defaultName_ = YOROsmGetNextName(typeName, root_);
  nameField_->SetText(defaultName_);
  commentField_->SetText(comment);
}

void YORQoFirstPanel::DoOk(YORCommand*, YORNotification* notification, void*) { SendToFather(notification); }

YORUnicodeString YORQoFirstPanel::GetFieldName() const {
  // If the proposal is Rule.2 and the user leaves it, the result is empty; if they type Width, it
  // is Width.
  return nameField_->GetText() == defaultName_ ? YORUnicodeString() : nameField_->GetText();
}

HRESULT YORQoFirstPanel::SetDestination(const YORUnicodeString& text, int line) {
  // With one line present, 0 replaces it, 1 appends and 2 fails.
  if (destinationList_->HasLine(line)) {
    destinationList_->SetLine(line, text);
  } else if (line == YORNoLine || line == destinationList_->GetLineCount()) {
    destinationList_->AddLine(text);
  } else {
    return E_FAIL;
  }
  return S_OK;
}

bool YORQoFirstPanel::PublisherSelection(const YORIParmPublisher_var& publisher) {
  // The list is null until Creation has run, and a pick before that is refused.
  const bool isArmed = destinationList_ && destinationList_->GetSelect() == 0;
  if (!isArmed || !publisher || !publisher->AllowsUserAppend()) return false;
  destinationList_->SetLine(0, YORRymParmServices::GetObjectPathname(publisher));
  // Selecting the line again lets a later pick replace this one.
  destinationList_->SetSelect(0);
  return true;
}
