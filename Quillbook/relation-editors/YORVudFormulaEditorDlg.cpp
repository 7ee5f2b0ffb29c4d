/*
 * Puts a field with the output's name and an equals sign above the text of the base editor, and
 * keeps field and parameter in step. Build needs an output and lets the base class build first,
 * since the title, the text area's help and the new frame are added to what that creates. A change
 * in the field goes through OnRenameNotification, which either renames the output or refuses, and
 * then writes the parameter's actual name back.
 */
#include "Quillbook/relation-editors/YORVudFormulaEditorDlg.h"

#include <algorithm>

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/Names.h"

namespace {

constexpr int kNameWidth = 40;

}  // namespace

YORVudFormulaEditorDlg::YORVudFormulaEditorDlg(YORDialog* parent, YORString name, YORIRymParm_var output,
                                               YORRymParser* parser, const YORIParmPublisher_var& publisher,
                                               YORDlgStyle style, IncrementalMode incrementalMode)
    : YORVudEditorDlg(parent, std::move(name), parser, publisher, style, incrementalMode), output_(std::move(output)) {
  hasFullButtonBar_ = false;
  autoformatAvailable_ = false;
  autoformatActive_ = false;
}

void YORVudFormulaEditorDlg::Build() {
  // Tested before anything is built, because the title and the name field below both read the
  // output's name.
  if (!output_) return SendToFather(GetDiaCANCELNotification());
  YORVudEditorDlg::Build();
  SetTitle(kTexts("FormulaEditorDlg.Title", output_->RelativeName(publisher_)));
  SetLongHelp(kTexts("FormulaEditorDlg.LongHelp"));
  textArea_->SetLongHelp(kTexts("FormulaEditorDlg.text_editor.LongHelp"));
  CreateOutputFrame();
}

void YORVudFormulaEditorDlg::CreateOutputFrame() {
  auto* frame = Add<YORDlgFrame>("frParam", YORDlgFraBare);
  frame->SetDefaultOrientation(YOROrientation::Horizontal);
  nameField_ = frame->Add<YORDlgEditor>("param_editor");
  nameField_->SetLongHelp(kTexts("param_editor_.LongHelp"));
  nameField_->SetVisibleTextHeight(1);
  nameField_->SetVisibleTextWidth(kNameWidth);
  nameField_->SetText(PlainNameOf(output_));
  frame->Add<YORDlgLabel>("equal_label_")->SetTitle(" =");
  PlaceAboveText(frame);
  // Bound last, so that filling the field above does not set off a rename.
  On(nameField_, &YORVudFormulaEditorDlg::OnRenameNotification);
}

YORUnicodeString YORVudFormulaEditorDlg::PlainNameOf(const YORIRymParm_var& parameter) const {
  return YORVudServices::SuppressBackQuote(parameter->RelativeName(publisher_));
}

bool YORVudFormulaEditorDlg::IsNamePreexisting(const YORUnicodeString& name) const {
  // Both sides lose their back quotes, so a quoted and an unquoted spelling of one name count as
  // equal. The output itself is skipped; otherwise entering its present name again would be
  // reported as a clash.
  const YORUnicodeString plainName = YORVudServices::SuppressBackQuote(name);
  // Through no handle, as there may be thousands.
  return std::ranges::any_of(knownParameters_, [&](const YORBaseUnknown_var& known) {
    const YORIRymParm* parameter = YORQuery<YORIRymParm>(known.Object());
    return parameter && known != output_ &&
           YORVudServices::SuppressBackQuote(parameter->RelativeName(publisher_)) == plainName;
  });
}

void YORVudFormulaEditorDlg::OnRenameNotification() {
  const YORUnicodeString name = nameField_->GetText();
  if (IsNamePreexisting(name)) {
    YORShowError(kTexts("param_name.error.Text"), kTexts("param_name.error.Title"));
  } else {
    // Logged before the call, while the output still has its old name.
    YORIExecLogEnv::LogCall(output_, "OrvelParameter", "Rename", {name});
    output_->Rename(name);
  }
  // Runs in both cases: after a clash it restores the old name, and after a rename it shows the
  // name the parameter really has now.
  nameField_->SetText(PlainNameOf(output_));
}
