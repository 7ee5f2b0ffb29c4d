/*
 * Edits the body of a law together with its formal parameters. The list formals_ mirrors those of
 * the law, and each addition or removal is made in the law, in the editor's known parameters, in
 * formals_ and in the visible list. Lines of the visible list count from 0 and positions in
 * formals_ from 1, so the code converts between them. A selection made with YORNotify::Yes runs
 * OnListSelection, which brings the name field into line; elsewhere ChangeParameter is called
 * directly.
 */
#include "Quillbook/relation-editors/YORVudLawEditorDlg.h"

#include <algorithm>

#include "Quillbook/expression-editor/YORVudRuleCheckWizard.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"

namespace {

constexpr int kTextWidth = 50;
constexpr int kTextHeight = 9;
constexpr int kListHeight = 3;
constexpr int kFirstEnumeratedValue = 1;

enum FormalRow { kListRow, kNameRow, kNewRow, kRemoveRow };

// Null for a type that no formal parameter can have.
YORIRymParm_var NewParameter(YORIRymParmFactory& factory, const YORIRymType_var& type) {
  const bool isEnumeration = type->IsKindOf(YORRymContext::EnumType());
  const bool isPlain = type->IsKindOf(YORParmDictionary::RealType()) || type->IsKindOf(YORParmDictionary::StringType());
  // Other types give null, and NewFormalParam then returns before it has touched the law.
  const YORIRymParm_var parameter = isEnumeration || isPlain ? factory.CreateParameter(type, {}) : nullptr;
  // An enumeration starts out with a value, whereas real and string parameters are left as the
  // factory made them.
  if (parameter && isEnumeration) parameter->Valuate(YORRymValue::Enumerated(kFirstEnumeratedValue));
  return parameter;
}

}  // namespace

YORVudLawEditorDlg::YORVudLawEditorDlg(YORDialog* parent, YORString name, const YORIRymRelationExp_var& law,
                                       YORUnicodeString initialText, YORRymParser* parser,
                                       const YORIParmPublisher_var& publisher, YORDlgStyle style)
    : YORVudEditorDlg(parent, std::move(name), parser, publisher, style | YORDlgWndApply),
      initialText_(std::move(initialText)) {
  SetRelation(law);
}

void YORVudLawEditorDlg::Build() {
  if (const YORIRymLaw_var law = relation_) formals_ = law->FormalParameters();
  // Before the base class builds, so that the law's existing formals are already known to the
  // editor by then.
  for (const YORIRymParm_var& formal : formals_) AddParameter(formal);

  YORVudEditorDlg::Build();
  BuildEditorTitle();
  textArea_->SetLongHelp(kTexts("LawEditorDlg.text_editor.LongHelp"));
  textArea_->SetHelp(kTexts("LawEditorDlg.text_editor.Help"));
  CreateFormalParametersFrame();

  if (IsBodyEmpty()) {
    textArea_->SetText(initialText_);  // it becomes the body only once the user types
    textArea_->SetCaret(initialText_.Length());
  }
  if (legacyLayout_) OnDisplayWizardNotification();
  // Apply shares the handler of OK.
  On(this, GetDiaAPPLYNotification(), &YORVudLawEditorDlg::OnOKNotification);
  // Bound only after the frame has been filled, so that setting up the list and its selection does
  // not run the handlers.
  BindFormalParametersFrame();
}

void YORVudLawEditorDlg::CreateTextArea() { AddTextArea(this, YORDlgEdtMultiline, kTextWidth, kTextHeight); }

void YORVudLawEditorDlg::CreateWizard() {
  wizard_ = new YORVudRuleCheckWizard(this, relation_->Type());
  FillTypeListOfWizardDependingOnPublisher(knownParameters_);
}

void YORVudLawEditorDlg::BuildEditorTitle() {
  SetTitle(
      kTexts(relation_->IsActive() ? "LawEditorDlg.Active.Title" : "LawEditorDlg.Inactive.Title", relation_->Name()));
}

bool YORVudLawEditorDlg::OnOKPostTreatment(const YORIRymType_var&, YORParseStatus, bool) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  const YORIBuildPath_var law = relation_;
  // Needs a current editor and a law that can build its path; without either, nothing is selected,
  // and OK still succeeds.
  if (addsToSelection_ && editor && law) editor->GetCSO()->AddElement(law->BuildPath());
  return true;
}

// The formal parameters

void YORVudLawEditorDlg::CreateFormalParametersFrame() {
  // The text area gives up its attachment for cell 0,0 of a grid, and the new frame goes beneath
  // it in row 1. Only row 0 is resizable, so extra height goes to the text.
  editorFrame_->ResetAttachment(textArea_);
  textArea_->SetGridConstraints({0, 0});
  auto* frame = editorFrame_->Add<YORDlgFrame>({1, 0}, "FormalFrame", YORDlgFraBare);
  editorFrame_->SetGridColumnResizable(0);
  editorFrame_->SetGridRowResizable(0);

  parameterList_ = frame->Add<YORDlgMultiList>({.row = kListRow}, "ParameterMultiList");
  parameterList_->SetVisibleTextHeight(kListHeight);
  parameterList_->SetColumnTitles(
      {kTexts("LawEditorDlg.MultiListTitleParameters"), kTexts("LawEditorDlg.MultiListTitleType")});
  nameField_ = frame->Add<YORDlgEditor>({.row = kNameRow}, "NameEditor");
  newButton_ = frame->Add<YORCreateParamButton>({.row = kNewRow}, "NewParameter", YORDlgFraBare,
                                                /*withFeatureTypes=*/false);
  removeButton_ = frame->Add<YORDlgPushButton>({.row = kRemoveRow, .attachment = YORGridLeft}, "Remove");
  removeButton_->SetTitle(kTexts("LawEditorDlg.RemoveButtonTitle"));

  FillMultiList();
  parameterList_->SetSelect(LastLine());
}

void YORVudLawEditorDlg::BindFormalParametersFrame() {
  On(newButton_->Button(), &YORVudLawEditorDlg::NewFormalParam);
  On(parameterList_, &YORVudLawEditorDlg::OnListSelection);
  On(parameterList_, YORDlgMultiList::GetActivateNotification(), &YORVudLawEditorDlg::OnListDoubleClick);
  On(nameField_, &YORVudLawEditorDlg::OnNameEditorChanged);
  On(removeButton_, &YORVudLawEditorDlg::OnRemoveParameter);
}

void YORVudLawEditorDlg::FillMultiList() {
  // Rebuilding the lines loses the selection, so each caller selects a line again afterwards.
  parameterList_->ClearLines();
  for (const YORIRymParm_var& formal : formals_) parameterList_->AddLine({NameOf(formal), formal->Type()->UserName()});
  removeButton_->SetSensitive(!formals_.IsEmpty());
  nameField_->SetSensitive(!formals_.IsEmpty());
}

void YORVudLawEditorDlg::ChangeParameter(const YORIRymParm_var& parameter) {
  // Set before the field's text. Should the field report that text as a change,
  // OnNameEditorChanged then gives the name to the parameter it belongs to, and not to the one
  // shown before.
  currentParameter_ = parameter;
  nameField_->SetText(parameter ? NameOf(parameter) : YORUnicodeString());
}

YORIRymParm_var YORVudLawEditorDlg::SelectedFormal() const {
  const int position = parameterList_->GetSelect() + 1;
  return formals_.HasPosition(position) ? formals_[position] : nullptr;
}

void YORVudLawEditorDlg::GiveDefaultName(const YORIRymParm_var& formal) const {
  formal->Rename(kTexts("LawEditorDlg.Formal") + NameOf(formal));
}

void YORVudLawEditorDlg::NewFormalParam() {
  const YORIRymType_var type = newButton_->TypeSelected();
  YOR_ASSERT(!!type);
  const YORIRymParmFactory_var fact = YORRymParmServices::GetFactory(publisher_);
  YOR_ASSERT(!!fact);
  const YORIRymLaw_var law = relation_;
  const YORIRymParm_var formal = law ? NewParameter(*fact, type) : nullptr;
  if (!formal) return;

  // Added to the law before it is named, as the default name is built from its name relative to
  // the law. The editor learns of it only after that, under its final name.
  law->AddFormalParameter(formal);
  GiveDefaultName(formal);
  AddParameter(formal);
  formals_.Append(formal);
  FillMultiList();
  parameterList_->SetSelect(LastLine(), YORNotify::Yes);
}

// One line stays selected for as long as there are any.
void YORVudLawEditorDlg::OnListSelection() {
  // Selects without notification, so that this handler does not call itself, and then reads the
  // selection again.
  if (!SelectedFormal()) parameterList_->SetSelect(LastLine());
  ChangeParameter(SelectedFormal());
}

void YORVudLawEditorDlg::OnListDoubleClick() {
  const YORIRymParm_var formal = SelectedFormal();
  if (!formal) return;
  ChangeParameter(formal);
  AddToBody(NameOf(formal));
  SetFocusOnTextArea();
}

void YORVudLawEditorDlg::OnNameEditorChanged() {
  if (!currentParameter_) return;
  currentParameter_->Rename(nameField_->GetText());
  // An emptied field does not leave the formal nameless: it gets a default name, which the
  // notification below brings into the field.
  if (nameField_->GetText().IsEmpty()) GiveDefaultName(currentParameter_);
  FillMultiList();
  parameterList_->SetSelect(formals_.Locate(currentParameter_) - 1, YORNotify::Yes);
}

void YORVudLawEditorDlg::OnRemoveParameter() {
  const YORIRymParm_var formal = SelectedFormal();
  if (!formal) return;
  RemoveParameter(formal);
  YORIRymLaw_var(relation_)->RemoveFormalParameter(formal);

  const int line = formals_.RemoveValue(formal) - 1;
  FillMultiList();
  parameterList_->SetSelect(std::min(line, LastLine()));
  ChangeParameter(SelectedFormal());
}
