// The least that a relation editor adds to the expression editor, so that the dialog can be tried on its own.
#pragma once

#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "tests/support/UserTest.h"

// The derived class reaches the editor through overridden virtuals and inherited members;
// RelationCommand below supplies what surrounds it, that is the parser, the call to Build and the
// handling of OK.
class RelationDialog : public YORVudEditorDlg {
 public:
  RelationDialog(const YORIRymRelationExp_var& relation, YORRymParser* parser, IncrementalMode mode)
      : YORVudEditorDlg(YORMainWindow(), "Relation", parser, relation->Publisher(), YORDlgWndOKCancel | YORDlgWndApply,
                        mode) {
    // A relation of the function type loses the full button bar and autoformat. The flags are set
    // here because CreateTextArea reads hasFullButtonBar_ later, so setting them after Build would
    // be too late.
    if (relation->Type() == YORRymContext::RelationExpFctType()) {
      hasFullButtonBar_ = autoformatAvailable_ = autoformatActive_ = false;
    }
    SetRelation(relation);
    // Apply goes to the same handler as OK, so both take one path through the editor's checks.
    On(this, GetDiaAPPLYNotification(), &RelationDialog::OnOKNotification);
  }

  // Set to false by a test that wants the editor's behaviour when the derived dialog turns a
  // relation down.
  bool postTreatmentAccepts = true;

 private:
  void CreateTextArea() override {
    if (!hasFullButtonBar_) return YORVudEditorDlg::CreateTextArea();
    AddTextArea(SplitterOrDialog(), YORDlgEdtMultiline, /*width=*/50, /*height=*/10);
  }

  bool OnOKPostTreatment(const YORIRymType_var&, YORParseStatus, bool) override { return postTreatmentAccepts; }
};

class RelationCommand : public YORRymSelectionCmd {
 public:
  explicit RelationCommand(const YORIRymRelationExp_var& relation, RelationDialog::IncrementalMode mode = {})
      : relation_(relation), parser_(YORRymParser::Create(relation, relation->Publisher())) {
    // The dialog gets a bare pointer while this command owns the parser, so the parser must be
    // made first, as the initializer list does.
    AdoptDialog(new RelationDialog(relation, parser_.get(), mode));
    dialog_->Build();
  }

 private:
  void OnOKButtonPressed() override {
    // A relation without a father joins the current relation set before it is updated. An invalid
    // one is still added, but not updated.
    if (!YORRym_GetFather(relation_)) YORRymParmServices::AddToCurrentRelationSet(relation_, nullptr);
    if (relation_->IsValid()) YORVudServices::Update(relation_);
  }

  YORIRymRelationExp_var relation_;
  std::unique_ptr<YORRymParser> parser_;
};

inline constexpr const char* kText = "text_editor";
inline constexpr const char* kTexts = "YORVudEditorDlg";

class ExpressionEditorTest : public UserTest {
 protected:
  // With the caret at the end of the text.
  DialogDriver Edit(const YORIRymRelationExp_var& relation, RelationDialog::IncrementalMode mode = {}) {
    user.Do([&] { new RelationCommand(relation, mode); });
    const int end = Area().GetText().Length();
    // A selection present on opening is left alone, since setting the caret would lose it.
    if (Area().GetSelectedText().IsEmpty()) Area().SetCaret(end);
    return user.Dialog("Relation");
  }
  DialogDriver EditRule(const YORUnicodeString& body) { return Edit(rule = part.AddRule("Rule.1", body)); }

  YORIRymRelationExp_var NewFormula(const TestParameter& output) {
    return YORIRymRelationFactory_var(YORRymParmServices::GetFactory(part))->CreateFormula({}, output);
  }

  RelationDialog& Editor() { return user.Dialog("Relation").As<RelationDialog>(); }
  YORVudWithParserEditor& Area() { return user.Dialog("Relation").Widget<YORVudWithParserEditor>(kText); }
  std::string Text() { return Area().GetText().Utf8(); }

  static void Prefer(const YORString& key, int value) { YORPuxServices::SetDialogPreference(key, value); }
  // Here -1 means that no value is stored under the key.
  static int Preference(const YORString& key) { return YORPuxServices::DialogPreferenceOr(key, -1); }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height", "5mm");
  TestRelation rule;
};
