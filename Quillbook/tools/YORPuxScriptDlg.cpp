// The layout, and the way between the fields and the script.
#include "Quillbook/tools/YORPuxScriptDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/tools/YORPuxScriptSelectInputsCmd.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxScriptDlg");
constexpr DRECT kFirstPlace{1, 1, 600, 500};  // wide enough for the body
constexpr int kCommentLines = 3;
constexpr int kBodyLines = 16;
constexpr int kBodyWidth = 60;
constexpr int kNumberWidth = 4;

// The rows of the name frame; the script frame stands between two spacers.
constexpr int kNameRow = 0;
constexpr int kCommentRow = 1;
constexpr int kSpacerAboveScriptRow = 2;
constexpr int kScriptRow = 3;
constexpr int kSpacerBelowScriptRow = 4;
constexpr int kTestSyntaxRow = 5;
constexpr int kRunRow = 6;
constexpr int kLabelColumn = 0;
constexpr int kFieldColumn = 1;

// The rows of the script frame.
constexpr int kProcedureRow = 0;
constexpr int kBodyRow = 1;
constexpr int kInsertRow = 2;
constexpr int kPositionColumn = 1;

// The columns of the procedure line: Sub name ( arguments ) count.
constexpr int kProcedureLabelColumn = 0;
constexpr int kProcedureNameColumn = 1;
constexpr int kOpeningParenthesisColumn = 2;
constexpr int kArgumentsColumn = 3;
constexpr int kClosingParenthesisColumn = 4;
constexpr int kArgumentCountColumn = 5;

// The columns of the caret's position.
constexpr int kLineLabelColumn = 0;
constexpr int kLineColumn = 1;
constexpr int kColumnLabelColumn = 2;
constexpr int kColumnColumn = 3;

constexpr const char* kMainProcedure = "main";

// The two differ slightly. The first edit of the body replaces the stored one with the shown one.
constexpr const char* kShownTemplate =
    "' Insert the code of your main procedure here\n\nEnd Sub\n\n"
    "' You can add procedures or functions here (with Sub...End Sub or Function...End Function structures)\n"
    "' and call them from your main)";
constexpr const char* kStoredTemplate =
    "\n' Insert the code of your main procedure here\n\nEnd Sub\n\n"
    " 'You can add procedures or functions here (with Sub...End Sub or Function...End Function structures)\n"
    "'and call them from your main)";

}  // namespace

YORPuxScriptDlg::YORPuxScriptDlg()
    : YORVudRememberSizePositionDlg(YORMainWindow(), "YORPuxScriptDlg", YORDlgWndStandard) {}

YORPuxScriptDlg::~YORPuxScriptDlg() {
  CancelDelayedFocus();
  YORDiscard(inputsCommand_);
}

void YORPuxScriptDlg::Build() {
  SetRectDimensions(kFirstPlace);
  SetGridRowResizable(0);
  SetGridColumnResizable(0);
  BuildNameFrame(*Add<YORDlgFrame>({0, 0}, "ScriptNameFrame", YORBorderlessGridFrame));

  On(this, GetDiaOKNotification(), &YORPuxScriptDlg::OnOK);
  On(this, GetDiaCANCELNotification(), &YORPuxScriptDlg::OnCancel);
  On(this, GetWindCloseNotification(), &YORPuxScriptDlg::OnClose);
  SetDefaultButton(kNoDefaultButton);
  YORVudRememberSizePositionDlg::Build();
}

void YORPuxScriptDlg::BuildNameFrame(YORDlgFrame& frame) {
  frame.SetGridRowResizable(kScriptRow);
  frame.SetGridColumnResizable(kFieldColumn);
  frame.Add<YORDlgLabel>({kNameRow, kLabelColumn}, "NameLabel");
  nameEditor_ = frame.Add<YORDlgEditor>({kNameRow, kFieldColumn}, "NameEditor");
  frame.Add<YORDlgLabel>({kCommentRow, kLabelColumn}, "CommentLabel");
  commentEditor_ = frame.Add<YORDlgEditor>({kCommentRow, kFieldColumn}, "CommentEditor", YORDlgEdtMultiline);
  commentEditor_->SetVisibleTextHeight(kCommentLines);
  frame.Add<YORDlgLabel>({kSpacerAboveScriptRow, kLabelColumn}, "Empty1");
  BuildScriptFrame(*frame.Add<YORDlgFrame>({.row = kScriptRow, .columnSpan = 2}, "ScriptFrame", YORDlgGridLayout));
  frame.Add<YORDlgLabel>({kSpacerBelowScriptRow, kLabelColumn}, "Empty2");
  auto* testSyntaxButton = frame.Add<YORDlgPushButton>({kTestSyntaxRow, kLabelColumn}, "TestSyntaxButton");
  testSyntaxButton->Hide();
  runButton_ = frame.Add<YORDlgPushButton>({kRunRow, kLabelColumn}, "RunButton");

  On(nameEditor_, &YORPuxScriptDlg::OnNameEditorChanged);
  On(commentEditor_, &YORPuxScriptDlg::OnCommentEditorChanged);
  On(testSyntaxButton, &YORPuxScriptDlg::OnTestSyntaxButtonPushed);
  On(runButton_, &YORPuxScriptDlg::OnRunButtonPushed);
}

void YORPuxScriptDlg::BuildScriptFrame(YORDlgFrame& frame) {
  frame.SetGridRowResizable(kBodyRow);
  frame.SetGridColumnResizable(0);
  BuildSubFrame(*frame.Add<YORDlgFrame>({.row = kProcedureRow, .columnSpan = 2}, "SubFrame", YORBorderlessGridFrame));
  bodyEditor_ = frame.Add<YORDlgEditor>({.row = kBodyRow, .columnSpan = 2}, "BodyEditor", YORDlgEdtMultiline);
  bodyEditor_->SetVisibleTextHeight(kBodyLines);
  bodyEditor_->SetVisibleTextWidth(kBodyWidth);
  auto* insertButton =
      frame.Add<YORDlgPushButton>({.row = kInsertRow, .attachment = YORGridLeft}, "InsertResolutionButton");
  BuildLineColumnFrame(
      *frame.Add<YORDlgFrame>({kInsertRow, kPositionColumn}, "LineColumnFrame", YORBorderlessGridFrame));

  On(bodyEditor_, &YORPuxScriptDlg::OnBodyEditorChanged);
  On(bodyEditor_, YORDlgEditor::GetCaretNotification(), &YORPuxScriptDlg::OnBodySelectionChanged);
  On(insertButton, &YORPuxScriptDlg::OnInsertResolutionButtonPushed);
}

void YORPuxScriptDlg::BuildSubFrame(YORDlgFrame& frame) {
  frame.SetGridColumnResizable(kArgumentsColumn);
  frame.Add<YORDlgLabel>({0, kProcedureLabelColumn}, "SubLabel");
  subEditor_ = frame.Add<YORDlgEditor>({0, kProcedureNameColumn}, "SubEditor");
  frame.Add<YORDlgLabel>({0, kOpeningParenthesisColumn}, "ParentheseLabel1");
  argumentsEditor_ = frame.Add<YORDlgEditor>({0, kArgumentsColumn}, "ArgumentsEditor");
  frame.Add<YORDlgLabel>({0, kClosingParenthesisColumn}, "ParentheseLabel2");
  argumentsLabel_ = frame.Add<YORDlgLabel>({0, kArgumentCountColumn}, "ArgumentsLabel");

  On(subEditor_, &YORPuxScriptDlg::OnSubEditorChanged);
  On(argumentsEditor_, &YORPuxScriptDlg::OnArgumentsEditorChanged);
}

void YORPuxScriptDlg::BuildLineColumnFrame(YORDlgFrame& frame) {
  frame.Add<YORDlgLabel>({0, kLineLabelColumn}, "LineLabel");
  lineEditor_ = frame.Add<YORDlgEditor>({0, kLineColumn}, "LineEditor", YORDlgEdtInteger);
  frame.Add<YORDlgLabel>({0, kColumnLabelColumn}, "ColumnLabel");
  columnEditor_ = frame.Add<YORDlgEditor>({0, kColumnColumn}, "ColumnEditor", YORDlgEdtInteger);
  for (YORDlgEditor* editor : {lineEditor_, columnEditor_}) {
    editor->SetVisibleTextWidth(kNumberWidth);
    editor->SetIntegerValue(1);
    On(editor, &YORPuxScriptDlg::OnLineColumnEditorChanged);
  }
}

void YORPuxScriptDlg::SetEditedScript(const YORIVudVBScript_var& script) {
  if (!script) return CreateScript();
  script_ = script;
  ShowScript();
}

void YORPuxScriptDlg::AppendToMacroSet(const YORIVudVBScript_var& script, const YORIParmPublisher_var& publisher) {
  YORRymParmServices::AddToCurrentMacrosSet(script, publisher);
}

void YORPuxScriptDlg::ShowScript() {
  ShowName();
  bodyEditor_->SetText(script_->GetBody());
  argumentsEditor_->SetText(script_->GetArguments());
  subEditor_->SetText(script_->GetProcedureName());
  SetNbArgumentsLabelTitle();
  if (const YORIAllowUserInfo_var info = script_) commentEditor_->SetText(info->GetComment());
}

void YORPuxScriptDlg::CreateScript() {
  const YORISpecObject_var root = YOREditorContext::current_.ResetRoot();
  YOR_ASSERT(root);
  const YORIVudScriptFactory_var factory = YORRymParmServices::GetFactory(root);
  if (!factory) return;
  script_ = factory->CreateScript();
  if (!script_) return;

  AppendToMacroSet(script_, root);
  GiveCreationComment();
  subEditor_->SetText(kMainProcedure);
  script_->SetProcedureName(kMainProcedure);
  bodyEditor_->SetText(kShownTemplate);
  script_->SetBody(kStoredTemplate);
  ShowName();
  SetSelectedLine(1);
  SetNbArgumentsLabelTitle();
}

void YORPuxScriptDlg::GiveCreationComment() {
  const YORIAllowUserInfo_var info = script_;
  if (!info || !info->GetComment().IsEmpty()) return;
  const auto [comment, type] = YORPuxServices::ComputeCreationComment(nullptr, "Macro");
  info->SetComment(comment);
  commentEditor_->SetText(comment);
}

void YORPuxScriptDlg::ShowName() {
  const YORIAlias_var alias = script_;
  nameEditor_->SetText(alias ? alias->GetAlias() : YORISpecObject_var(script_)->GetName());
}

void YORPuxScriptDlg::SetNbArgumentsLabelTitle() {
  if (!ExtractArguments(argumentsEditor_->GetText(), argumentNames_)) {
    return YORShowError(kTexts("EmptyArg", YORUnicodeString::FromNumber(argumentNames_.Size() + 1)), {});
  }
  argumentsLabel_->SetTitle(kTexts("ArgumentsLabelTitle", YORUnicodeString::FromNumber(argumentNames_.Size())));
}

void YORPuxScriptDlg::OnNameEditorChanged() {
  if (!script_) return;
  const YORIAlias_var spAlias = script_;
  YOR_ASSERT(spAlias);
  spAlias->SetAlias(nameEditor_->GetText());
  YORRedraw(script_);
}

void YORPuxScriptDlg::OnCommentEditorChanged() {
  if (const YORIAllowUserInfo_var info = script_) info->SetComment(commentEditor_->GetText());
}

void YORPuxScriptDlg::OnSubEditorChanged() {
  if (script_) script_->SetProcedureName(subEditor_->GetText());
}

void YORPuxScriptDlg::OnArgumentsEditorChanged() {
  if (!script_) return;
  script_->SetArguments(argumentsEditor_->GetText());
  SetNbArgumentsLabelTitle();
}

void YORPuxScriptDlg::OnBodyEditorChanged() {
  if (script_) script_->SetBody(bodyEditor_->GetText());
}

void YORPuxScriptDlg::OnOK() {
  Leave(GetDiaOKNotification());
  YOREditorContext::current_.GeometricUpdate();
  if (const YORIRedrawEvent_var node = script_) {
    node->Redraw();
    node->RedrawNode();
  }
}

void YORPuxScriptDlg::Leave(YORNotification* notification) {
  isClosed_ = true;
  CancelDelayedFocus();
  SendToFather(notification);
}
