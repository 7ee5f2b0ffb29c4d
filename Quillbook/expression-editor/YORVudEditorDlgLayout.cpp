/*
 * Builds the editor's widgets, lays them out and connects them to their handlers. Build fixes the
 * order: the splitter comes first because the text area and the wizard become its children, then
 * the mode frame with its buttons, and attachments and callbacks follow once the widgets exist.
 * Which widgets are made depends on the relation type, the button bar and the layout, so optional
 * ones stay null and the later steps skip them. The legacy layout uses vertical tabulations and
 * reveals its wizard on demand, while the other one uses grid cells.
 */
#include "Quillbook/expression-editor/YORVudEditorDlg.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/expression-editor/YORVudWizard.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"

namespace {

constexpr int kTextWidth = 50;
constexpr int kLineNumberWidth = 3;

// The splitter takes the wizard's row.
enum Row { kModeRow, kSubclassRow, kTextRow, kWizardRow };

enum ModeColumn { kIncrementalColumn, kAutoParseColumn, kAutoformatColumn, kButtonsColumn };

// The values are grid columns, so the order here sets the order on screen, whatever the order of
// creation. The clear button is made first, for instance, yet lands in column 7, between the
// comment button in 6 and undo in 8.
enum ButtonColumn {
  kLineLabelColumn,
  kLineColumn,
  kSpacerColumn,
  kFindColumn,
  kTypeWizardColumn,
  kShowLineColumn,
  kCommentColumn,
  kClearColumn,
  kUndoColumn,
  kRedoColumn,
};

// The two vertical tabulations of the legacy layout.
constexpr int kLeftTab = 0;
constexpr int kRightTab = 2;

// Accepts null so that PutAttachments can list optional widgets without testing each one.
void Place(YORDialog* widget, const YORGridCell& cell) {
  if (widget) widget->SetGridConstraints(cell);
}

YORDlgPushButton* AddTool(YORDialog& frame, ButtonColumn column, const YORString& name, const YORString& icon) {
  auto* button = frame.Add<YORDlgPushButton>({.column = column}, name);
  button->SetIconName(icon);
  return button;
}

void ShowIcon(YORDlgCheckButton* check, const char* whenOn, const char* whenOff) {
  if (check) check->SetIconName(check->IsChecked() ? whenOn : whenOff);
}

}  // namespace

void YORVudEditorDlg::Build() {
  CreateSplitter();
  CreateButtonMode();
  CreateTextArea();
  if (parser_) ShowText(parser_->Body());
  // Connected after ShowText, so loading the initial body does not reach OnInput through this
  // callback.
  textArea_->SetInputCallback([this](const YORUnicodeString& text) { OnInput(text); });
  auto* menu = textArea_->Add<YORDlgContextualMenu>("ContextualEdit", YORDlgMenuPopUp);
  On(menu, [this, menu] { BuildContextualMenu(*menu); });

  if (modeFrame_) {
    // Has to precede CreateParseButtons, which adds its show-line button to the buttonFrame_ made
    // here.
    CreateToolButtons();
    if (hasFullButtonBar_) CreateParseButtons();
    if (autoformatAvailable_) CreateAutoformatButton();
    ShowSwitchIcons();
  }
  if (legacyLayout_) displayWizardButton_ = Add<YORDlgPushButton>("pbwizard");
  CreateWizard();
  // Stays hidden until OnDisplayWizardNotification shows it and fills its type list.
  if (legacyLayout_ && wizard_) wizard_->Hide();
  PutAttachments();
  PutCallbacks();

  YORVudServices::EnableParseForced();
  if (IsPreferred(TypeWizardPreference())) ToggleTypeWizard();
  if (relation_ && RelationType() != YORRymContext::RelationExpFctType()) SetDefaultButton(kNoDefaultButton);
  YORRymSelectionDlg::Build();
}

void YORVudEditorDlg::CreateSplitter() {
  SetGridRowResizable(kWizardRow);
  const YORIRymType_var type = RelationType();
  // Without a relation type the class name decides, and the environment variable can turn the
  // splitter off. With a type, function expressions and laws count as short texts.
  const bool hasLongText = type ? type != YORRymContext::RelationExpFctType() && type != YORRymContext::LawType()
                                : IsA() == "YORPuxExpressionEditorDlg" && !YORGetEnv("EXPRESSION_EDITOR_NO_SPLITTER");
  if (!hasLongText || ReplaysOldRecord()) return;
  // These two types have long texts but get no splitter; their text row is made resizable instead,
  // in addition to the wizard row.
  if (type == YORRymContext::RelationExpEquType() || type == YORRymContext::ConstraintSatisfactionType()) {
    return SetGridRowResizable(kTextRow);
  }
  splitter_ = Add<YORDlgSplitter>("splitter", YORDlgVertical | YORDlgSplLiveSash);
  // The new splitter's own sash position serves as the fallback when no preference is stored.
  splitter_->SetSashPosition(YORPuxServices::DialogPreferenceOr(SashPreference(), splitter_->GetSashPosition()));
}

// Gives the parent for the text area and the wizard. It is meaningful only after CreateSplitter
// has run, since before that it returns the dialog even if a splitter is to come.
YORDialog* YORVudEditorDlg::SplitterOrDialog() {
  if (splitter_) return splitter_;
  return this;
}

void YORVudEditorDlg::CreateButtonMode() {
  modeFrame_ = Add<YORDlgFrame>("frMode", legacyLayout_ ? YORDlgFraBare : YORBareGridFrame);
  incrementalCheck_ = modeFrame_->Add<YORDlgCheckButton>("cbincremental");
  incrementalCheck_->SetChecked(IsIncremental());
  // The user can switch the mode only when it follows the preference; otherwise the check button
  // just displays the imposed mode.
  incrementalCheck_->SetSensitive(incrementalMode_ == IncrementalMode::AsPreferred);
  if (!legacyLayout_) return;
  modeFrame_->Add<YORDlgRadioButton>("rbmode_select");
  modeFrame_->Add<YORDlgRadioButton>("rbmode_filter")->SetChecked(true);
}

void YORVudEditorDlg::CreateTextArea() { AddTextArea(SplitterOrDialog(), 0, kTextWidth); }

void YORVudEditorDlg::AddTextArea(YORDialog* parent, YORDlgStyle style, int width, int height) {
  editorFrame_ = parent->Add<YORDlgFrame>("frEditor", YORDlgFraBare);
  editorFrame_->SetSensitive(IsEditable());
  textArea_ = editorFrame_->Add<YORVudWithParserEditor>("text_editor", parser_, style);
  textArea_->SetVisibleTextWidth(width);
  textArea_->SetVisibleTextHeight(height);
  // Asked of the finished widget, so a single-line editor built through this method shows no line
  // numbers.
  textArea_->SetShowLineNumbers(textArea_->IsMultiline());
  editorFrame_->Attach4Sides(textArea_);
}

void YORVudEditorDlg::CreateWizard() {
  wizard_ = new YORVudWizard(SplitterOrDialog(), WizardEditionContext::Formula);
  // The legacy wizard is still hidden at this point, so filling its type list is put off until it
  // is displayed.
  if (!legacyLayout_) FillTypeListOfWizardDependingOnPublisher(knownParameters_);
}

void YORVudEditorDlg::CreateToolButtons() {
  YORDlgFrame& frame = *(buttonFrame_ = modeFrame_->Add<YORDlgFrame>("ButtonsFrame", YORBareGridFrame));
  clearButton_ = AddTool(frame, kClearColumn, "pbclear", YORNewKD3Advanced() ? "I_Show3DHidePanel" : "I_Erase");
  if (YORNewKD3Advanced()) clearButton_->SetShortHelp(kTexts("StepAside.ShortHelp"));
  typeWizardButton_ = AddTool(frame, kTypeWizardColumn, "TypeWizardButton", "I_TypeWizard");
  // Without the full bar findButton_ and gotoLineField_ stay null. PutCallbacks and
  // SelectErrorLine test for that, and other users of these fields must do so too.
  if (hasFullButtonBar_) {
    findButton_ = AddTool(frame, kFindColumn, "FindAndReplace", "I_ScriptEditorFindText");
    frame.Add<YORDlgLabel>({.column = kLineLabelColumn}, "GotoLineLabel")->SetTitle(kTexts("GotoLine"));
    gotoLineField_ = frame.Add<YORDlgEditor>({.column = kLineColumn}, "GotoLine", YORDlgEdtInteger);
    gotoLineField_->SetVisibleTextWidth(kLineNumberWidth);
    frame.Add<YORDlgLabel>({.column = kSpacerColumn}, "Empty1")->SetTitle("    ");
    ShowCurrentLine();
  }
  undoButton_ = AddTool(frame, kUndoColumn, "UndoButton", "I_Undo");
  redoButton_ = AddTool(frame, kRedoColumn, "RedoButton", "I_Redo");
  // There is nothing to undo or redo yet; OnUndoRedoAvailability is registered in PutCallbacks to
  // hear of changes.
  undoButton_->SetSensitive(false);
  redoButton_->SetSensitive(false);
  if (YORRymVersion12()) {
    auto* comment = frame.Add<YORPuxCommentURLButton>({.column = kCommentColumn, .attachment = YORGridRight}, "Knowl");
    comment->SetAllowUserInfo(relation_);
  }
}

void YORVudEditorDlg::CreateParseButtons() {
  autoParseActive_ = IsPreferred(kAutoParsePreference);
  autoParseCheck_ = modeFrame_->Add<YORDlgCheckButton>("ErrorButton");
  autoParseCheck_->SetIconName("I_ParseError");  // until the state of the switch is shown
  autoParseCheck_->SetChecked(autoParseActive_);
  showLineButton_ = AddTool(*buttonFrame_, kShowLineColumn, "ShowLineButton", "I_ShowLine");
  // The button is for parsing on request, so it starts out usable only while auto-parse is off.
  // Later parses adjust it to their result.
  showLineButton_->SetSensitive(!autoParseActive_);

  // A relation that already has a syntax error opens with the error pointed out. This must stay at
  // the end of the method, because the parse and the handler can both change showLineButton_, and
  // ShowParseResult runs only if autoParseCheck_ exists.
  if (!relation_ || !relation_->HasSyntaxError()) return;
  ParseOnce();
  OnShowErrorLineButtonPushed();
}

void YORVudEditorDlg::CreateAutoformatButton() {
  autoformatCheck_ = modeFrame_->Add<YORDlgCheckButton>("AutoformatButton");
  autoformatCheck_->SetChecked(autoformatActive_);
}

void YORVudEditorDlg::ShowSwitchIcons() {
  ShowIcon(incrementalCheck_, "I_IncrementalMode", "I_IncrementalModeOff");
  ShowIcon(autoParseCheck_, "I_ShowError", "I_ShowErrorOff");
  ShowIcon(autoformatCheck_, "I_Autoformat", "I_AutoformatOff");
}

void YORVudEditorDlg::PutAttachments() {
  if (legacyLayout_) return PutLegacyAttachments();
  Place(incrementalCheck_, {.column = kIncrementalColumn});
  Place(autoParseCheck_, {.column = kAutoParseColumn});
  Place(autoformatCheck_, {.column = kAutoformatColumn});
  Place(buttonFrame_, {.column = kButtonsColumn, .attachment = YORGridRight});
  if (modeFrame_) modeFrame_->SetGridColumnResizable(kButtonsColumn);

  SetGridColumnResizable(0);
  Place(modeFrame_, {.row = kModeRow});
  // The rows count from 0: mode frame, subclass frame, text, wizard. With a splitter, the text and
  // the wizard sit inside it, and the dialog itself gives the splitter row 3, the row
  // CreateSplitter made resizable.
  Place(splitter_, {.row = kWizardRow});
  Place(editorFrame_, {.row = kTextRow});
  Place(wizard_, {.row = kWizardRow});
}

void YORVudEditorDlg::PutLegacyAttachments() {
  SetVerticalAttachment(kLeftTab, YORAttachment::Start, {modeFrame_, editorFrame_, displayWizardButton_});
  SetVerticalAttachment(kRightTab, YORAttachment::StretchingEnd, {modeFrame_, editorFrame_, displayWizardButton_});
}

// In the grid, row 1 is kept free for this frame between the mode frame and the text. The legacy
// layout has no such gap, so the frame is inserted into both tabulations with modeFrame_ as the
// reference.
void YORVudEditorDlg::PlaceAboveText(YORDialog* frame) {
  frameAboveText_ = frame;
  if (!legacyLayout_) return Place(frame, {.row = kSubclassRow});
  for (const int tab : {kLeftTab, kRightTab}) InsertAlongVerticalTab(tab, frame, modeFrame_);
}

// Works in one direction: the button gives way to the wizard, and nothing here brings the button
// back. The wizard joins the tabulations only now because PutLegacyAttachments leaves it out.
void YORVudEditorDlg::OnDisplayWizardNotification() {
  if (!displayWizardButton_ || !wizard_) return;
  displayWizardButton_->Hide();
  wizard_->Show();
  for (const int tab : {kLeftTab, kRightTab}) InsertAlongVerticalTab(tab, wizard_, editorFrame_);
  FillTypeListOfWizardDependingOnPublisher(knownParameters_);
}

void YORVudEditorDlg::PutCallbacks() {
  // A generic lambda, so it takes member functions and lambdas alike, and a widget that was not
  // created is passed over.
  const auto bind = [this](auto* widget, auto handler) {
    if (widget) On(widget, handler);
  };
  bind(incrementalCheck_, &YORVudEditorDlg::OnIncrementalSwitched);
  bind(autoParseCheck_, &YORVudEditorDlg::OnAutoParseSwitched);
  bind(autoformatCheck_, &YORVudEditorDlg::OnAutoformatSwitched);
  bind(gotoLineField_, &YORVudEditorDlg::OnGotoLine);
  bind(findButton_, &YORVudEditorDlg::OnFindAndReplace);
  bind(typeWizardButton_, &YORVudEditorDlg::ToggleTypeWizard);
  bind(showLineButton_, &YORVudEditorDlg::OnShowErrorLineButtonPushed);
  bind(clearButton_, &YORVudEditorDlg::OnClear);
  bind(undoButton_, [this] { OnUndoRedo(&YORQZEditorDlg::Undo); });
  bind(redoButton_, [this] { OnUndoRedo(&YORQZEditorDlg::Redo); });
  bind(displayWizardButton_, &YORVudEditorDlg::OnDisplayWizardNotification);
  if (wizard_) {
    On(wizard_, wizard_->GetParameterSelectNotification(), &YORVudEditorDlg::OnParameterSelectInWizardNotification);
  }

  // Keeps body_ in step with the widget, which matters on OK because FillFeature stores body_ when
  // an invalid text is kept.
  On(textArea_, [this] { body_ = textArea_->GetText(); });
  On(textArea_, YORDlgEditor::GetCaretNotification(), &YORVudEditorDlg::OnSelectionNotification);
  AddAnalyseNotificationCB(textArea_, YORVudUndoRedoAvailabilityChanged::ClassName(),
                           Bound<YORCommand*, YORNotification*, void*>(&YORVudEditorDlg::OnUndoRedoAvailability));

  okCallback_ = On(this, GetDiaOKNotification(), &YORVudEditorDlg::OnOKNotification);
  On(this, GetDiaCANCELNotification(), &YORVudEditorDlg::OnCancelNotification);
  // Closing the window counts as Cancel, so it also goes through the question about unsaved
  // changes.
  On(this, GetWindCloseNotification(), &YORVudEditorDlg::OnCancelNotification);
}
