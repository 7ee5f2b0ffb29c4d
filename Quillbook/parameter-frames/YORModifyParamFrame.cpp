#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/parameter-frames/YORPlaceholder.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr YORMsgCatalog kTexts("YORModifyParamFrame");
constexpr int kValueWidth = 12;

// Up to and including the last backslash. A leading one makes no path.
YORUnicodeString PathOf(const YORUnicodeString& name) {
  const int separator = name.FindLast("\\");
  return separator > 0 ? name.SubString(0, separator + 1) : YORUnicodeString();
}

void ReportRefusal(YORPuxServices::NameError error) {
  using enum YORPuxServices::NameError;
  if (error == None) return;
  YORShowError(kTexts(error == Taken ? "YORModifyParamFrame.Warning.Text" : "YORModifyParamFrame.BackSlash.Text"),
               kTexts("YORModifyParamFrame.Error.Title"));
}

void Rename(const YORIRymParm_var& parameter, const YORUnicodeString& name, bool locally) {
  YORIExecLogEnv::LogCall(parameter, "OrvelParameter", "Rename", {name});
  locally ? parameter->SetLocalName(name) : parameter->Rename(name);
  if (const YORIRedrawEvent_var node = parameter) node->Redraw();
}

}  // namespace

YORModifyParamFrame::YORModifyParamFrame(YORDialog* father, const YORIRymParm_var& parameter,
                                         const YORIParmPublisher_var& publisher, YORRymStyle parameterFrameStyle,
                                         const YORString& name, YORDlgStyle frameStyle, int nameWidth,
                                         YORDlgStyle editorStyle)
    : YORDlgFrame(father, name, frameStyle),
      parameterFrameStyle_(parameterFrameStyle),
      initialParameter_(parameter),
      placeholder_(YORNewPlaceholder()),
      publisher_(publisher),
      nameWidth_(nameWidth),
      editorStyle_(editorStyle) {}

void YORModifyParamFrame::Build() {
  auto* nameFrame = Add<YORDlgFrame>({0, 0}, "FrameName", YORDlgFraBare);
  nameEditor_ = nameFrame->Add<YORDlgEditor>("Name", editorStyle_);
  nameEditor_->SetVisibleTextWidth(nameWidth_);
  nameFrame->Attach4Sides(nameEditor_);
  SetGridColumnResizable(0);
  On(nameEditor_, &YORModifyParamFrame::EditName);

  ChangeParm(initialParameter_ ? initialParameter_ : placeholder_, /*updateDisplay=*/false);
}

void YORModifyParamFrame::ChangeParm(const YORIRymParm_var& parameter, bool updateDisplay) {
  if (parameter == currentParameter_) return;
  currentParameter_ = parameter;
  UpdateParamName();
  if (YORApplication* application = YORApplication::MainApplication(); application && updateDisplay) {
    application->UpdateDisplay();
  }
  ShowValueOf(currentParameter_ ? currentParameter_ : placeholder_);
}

void YORModifyParamFrame::ShowValueOf(const YORIRymParm_var& parameter) {
  if (parameterFrame_) return parameterFrame_->ChangeParameter(parameter, YORRymKeepStyle);
  parameterFrame_ = new YORRymParamFrame(publisher_, this, parameter, "ParamFrame", parameterFrameStyle_);
  parameterFrame_->SetGridConstraints({0, 1});
  parameterFrame_->SetVisibleTextWidth(kValueWidth);
}

void YORModifyParamFrame::UpdateParamName() {
  if (!nameEditor_) return;
  nameEditor_->SetText(ShownName());
  nameEditor_->SetShortHelp(HelpName() + kTexts("YORModifyParamFrame.editor.ShortHelp"));
}

YORUnicodeString YORModifyParamFrame::ShownName() const {
  if (!currentParameter_) return {};
  return YORVudServices::SuppressBackQuote(currentParameter_->RelativeName(publisher_));
}

// A parameter of a feature is told by its place, which renaming hides.
YORUnicodeString YORModifyParamFrame::HelpName() const {
  if (!currentParameter_) return {};
  if (currentParameter_->GetUserAccessMode() == YORIRymParm::UserAccessMode::User) {
    return currentParameter_->RelativeName(publisher_);
  }
  return YORRymParmServices::GetObjectPathname(currentParameter_, publisher_);
}

void YORModifyParamFrame::EditName(YORCommand*, YORNotification*, void*) {
  const YORIRymParm_var parameter = currentParameter_;
  if (!parameter) return;

  const YORUnicodeString text = nameEditor_->GetText();
  const YORUnicodeString path = PathOf(text);
  const bool isLocal = !path.IsEmpty() && path == PathOf(ShownName());
  const YORUnicodeString name = isLocal ? text.SubString(path.Length()) : text;
  const YORPuxServices::NameCheck check = isLocal ? YORPuxServices::CanIChangeLocalNameOfParm(name, parameter)
                                                  : YORPuxServices::CanIChangeNameOfParm(name, parameter, publisher_);
  if (check) {
    Rename(parameter, name, isLocal);
  } else {
    ReportRefusal(check.error);
  }
  UpdateParamName();
}
