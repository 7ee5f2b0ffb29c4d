/*
 * Carries one change from a frame's value control into the parameter and reports the outcome.
 * Handle sorts the change: a combo choice or typed text goes to Valuate, while a shortcut makes a
 * formula or swaps the frame's parameter instead. Valuate checks the value, finds the parameter
 * that may be written, applies the value there, and ends in an announcement or a refresh. text_
 * has to be set before Valuate, because the limit messages quote it. OnComboSelectionChanged is a
 * second entry, which writes directly without that check.
 */
#include "Quillbook/parameter-frames/YORRymValueChange.h"

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "Quillbook/parameter-frames/YORRymValueCombo.h"
#include "Quillbook/relation-editors/YORQuickReplaceCmd.h"

namespace {

constexpr const YORMsgCatalog& kTexts = YORRymParamFrame::NlsFile_;
constexpr YORMsgCatalog kErrors("YORRymErrors");

// The name may be relative to the direct father or to the root, so a short and a longer form both
// match. A parameter without a father matches nothing.
bool IsNamed(const YORIRymParm_var& parameter, const YORUnicodeString& name, const YORIParmPublisher_var& root) {
  const YORISpecObject_var father = YORRym_GetFather(parameter);
  return father && (parameter->RelativeName(father) == name || parameter->RelativeName(root) == name);
}

}  // namespace

bool YORRymValueChange::Handle() {
  if (!frame_.parm_ && YORDevelopmentStage()) YORShowError("You are editing a deleted parameter. Please fix", "Error");
  if (!frame_.type_) return false;

  const YORErrorScope errors;
  // A declined change counts as handled: true comes back although nothing was written.
  if (!AcceptsChange()) return true;
  // The combo branch comes before the text is read, because reading a combo's text clears the
  // selection that HandleChoice needs.
  if (frame_.GetControlKind() == YORRymParamFrame::ControlKind::Combo) {
    HandleChoice(static_cast<YORRymValueCombo&>(*frame_.control_));
    return true;
  }

  text_ = frame_.GetCurrentText();
  // An emptied field means zero for a real parameter; other kinds keep the empty text.
  if (text_.IsEmpty() && frame_.IsOfKind(YORParmDictionary::RealType())) text_ = "0";
  if (RunShortcut()) return false;
  Valuate(text_);
  return true;
}

bool YORRymValueChange::AcceptsChange() const {
  return !frame_.parm_->IsReadOnly() || frame_.IsDrivenByEquivalentDimensions() ||
         frame_.IsOfKind(YORParmDictionary::FeatureType()) || frame_.IsListOfValues();
}

void YORRymValueChange::HandleChoice(YORRymValueCombo& combo) {
  // The choice is looked up first: GetCurrentText clears the selection, and the chosen line could
  // not be found after it.
  const std::optional<YORRymValue> value = combo.ValueAt(combo.GetSelect());
  text_ = frame_.GetCurrentText();
  if (value) Valuate(*value);

  // Reading has cleared the selection, and a value that stays the same sends no event.
  if (frame_.GetTheChildDialog() == &combo && combo.GetSelect() == YORNoLine) combo.Refresh();
}

void YORRymValueChange::OnComboSelectionChanged(const YORRymValueCombo& combo) {
  // This handle stays on the same parameter for the write, the event and the journal, even if the
  // frame turns to another one meanwhile.
  const YORIRymParm_var parameter = frame_.parm_;
  const std::optional<YORRymValue> value = combo.ValueAt(combo.GetSelect());
  if (!value) return parameter->Unset();
  if (parameter->IsReadOnly()) return;

  const YORErrorScope errors;
  parameter->Valuate(*value);
  YORRymParamFrame::DispatchModifyEvent(parameter);
  if (frame_.IsOfKind(YORParmDictionary::BooleanType()) && frame_.IsJournaled()) frame_.SaveInMacro(parameter);
}

bool YORRymValueChange::RunShortcut() {
  // For a string parameter "=abc" is an ordinary value and not a shortcut.
  if (frame_.IsOfKind(YORParmDictionary::StringType())) return false;
  if (text_.StartsWith("=")) return RunFormulaShortcut();
  return text_.StartsWith("&") && RunReferenceShortcut();
}

bool YORRymValueChange::RunFormulaShortcut() {
  if (frame_.isVolatile_) {
    YORShowWarning(kTexts("NoFormulaForVolatile"), {});
    frame_.UpdateFrameFromValue();
    return true;
  }
  // Where quick formulas are not allowed, a lone "=" goes on to the search below with an empty
  // name, finds nothing, and is valuated like other text.
  if (text_ == "=" && AllowsQuickFormula()) {
    new YORQuickFormulaCmd(frame_.parm_, frame_.uiActivePath_);
    return true;
  }
  // "= Width" searches for "Width". An unknown name returns false, and Handle then valuates the
  // whole text, "=" included.
  const YORIRymParm_var input = FindInCurrentSet(text_.SubString(1).Trimmed(U" "));
  if (!input) return false;
  CreateNameFormula(input);
  frame_.UpdateParameterValue();
  return true;
}

bool YORRymValueChange::RunReferenceShortcut() {
  // Outside a shared frame that is not volatile, "&" has no special meaning and the text goes on
  // to Valuate.
  if (frame_.isVolatile_ || !frame_.TestFrameStyle(YORRymLiteralShared)) return false;
  if (text_ == "&") {
    new YORQuickReplaceCmd(&frame_, frame_.parm_);
    return true;
  }
  const YORIRymParm_var reference = YORParmDictionary::FindParm(frame_.publisher_, text_.SubString(1), true);
  if (reference) frame_.ReplaceForReference(reference, /*asReference=*/true);
  return true;
}

bool YORRymValueChange::AllowsQuickFormula() const {
  return frame_.DoManageFormulas() || frame_.TestFrameStyle(YORRymForceQuickFormula);
}

YORIRymParm_var YORRymValueChange::FindInCurrentSet(const YORUnicodeString& name) const {
  const YORIParmPublisher_var set = YORRymServices::GetCurrentParameterSet(frame_.publisher_);
  if (!set || name.IsEmpty()) return nullptr;
  for (const YORIRymParm_var& parameter : set->DirectChildren<YORIRymParm>()) {
    // The frame's own parameter is skipped so that it cannot become the input of its own formula.
    // The first match wins.
    if (parameter != frame_.parm_ && IsNamed(parameter, name, frame_.publisher_)) return parameter;
  }
  return nullptr;
}

void YORRymValueChange::CreateNameFormula(const YORIRymParm_var& input) {
  const YORIRymRelationFactory_var factory =
      YORRym_GetFeatContainer(YORRymParmServices::GetParameterSet(frame_.publisher_));
  if (!factory) return;
  // a1 refers to the only entry of parameters, so the text need not contain the input's name.
  const YORRymBody body = {.text = "a1", .parameters = {input}, .publisher = nullptr, .isPositional = true};
  const YORIRymRelationExp_var formula = factory->CreateFormula({}, frame_.parm_, body);
  if (!formula) return;
  formula->SetSynchronous(YORVudServices::GetRelationSynchronizationSetting());
  YORRymServices::AddToCurrentRelationSet(formula, nullptr);
}

void YORRymValueChange::Valuate(const YORRymValue& value) {
  using enum YORRymValuation;
  // The check comes first because GetParmToModify can create a parameter and move the frame to it,
  // which a refused value must not cause.
  YORRymVRC result = YORRymValuateParameter(frame_.parm_, value, value.IsNumber() ? CheckNumber : CheckText);
  const YORIRymParm_var target = IsClear(result) ? GetParmToModify() : nullptr;
  // The result of the write replaces that of the check, so the messages report the later step.
  if (target) result = YORRymValuateParameter(target, value, value.IsNumber() ? ApplyNumber : ApplyText);

  ShowMessages(result);
  if (target && IsClear(result)) return Announce(target);
  frame_.control_->Refresh();
}

bool YORRymValueChange::IsClear(const YORRymVRC& result) const {
  // noChange does not hold back a volatile frame, so the same value typed again is still written
  // and announced there. underEpsilon is not tested, so on its own it only leads to a warning.
  const bool isHeldBack = result.refused || result.overflow || (result.noChange && !frame_.isVolatile_);
  return SUCCEEDED(result.status) && result.limitCode == YORLimitCode::None && !isHeldBack;
}

// A shared reference is never written: the frame goes over to a parameter of its own, and null means it has none.
YORIRymParm_var YORRymValueChange::GetParmToModify() {
  if (!frame_.ShowsReference()) return frame_.parm_;

  YORIRymParm_var own = frame_.originalParm_;
  // A user parameter is not written in place either: a new one of the frame's type is created
  // through its container and takes over.
  if (own->GetUserAccessMode() == YORIRymParm::UserAccessMode::User) {
    const YORIRymParmFactory_var factory = YORRym_GetFeatContainer(own);
    if (!factory) return nullptr;
    own = frame_.replacingParm_ = factory->CreateParameter(frame_.type_, {});
  }
  return frame_.ReplaceForReference(own, /*asReference=*/false) ? frame_.parm_ : nullptr;
}

void YORRymValueChange::Announce(const YORIRymParm_var& written) {
  if (frame_.IsJournaled()) YORRymParamFrame::SaveInMacro(written);
  YORRymParamFrame::DispatchModifyEvent(written);
  if (const YORIParmAsStored_var number = written; number && written->Options()) {
    written->Options()->RecordPreviousValue(number->ValueAsStored());
  }
}

void YORRymValueChange::ShowMessages(const YORRymVRC& result) {
  if (result.overflow) OpenFormatWarning(kTexts("YORRymParamFrame.OverflowWg"));
  if (result.noChange && YORMainWindow()) {
    const YORUnicodeString text = kTexts("YORRymParamFrame.NoChangeWg", frame_.parm_->Name());
    YORShowBox(YORMainWindow(), "YORRymParamFrameInfo", YORDlgNfyTip, text, text);
  }

  // Both findings share one warning: a value under epsilon that also breaks the minimum gives two
  // lines in one box.
  YORListValYORUnicodeString lines;
  if (result.underEpsilon) lines.Append(kTexts("YORRymParamFrame.UnderEpsilonWg"));
  if (result.limitCode != YORLimitCode::None) lines.Append(LimitMessage(result));
  if (!lines.IsEmpty()) OpenFormatWarning(YORUnicodeString::Join(lines, "\n"));
}

YORUnicodeString YORRymValueChange::LimitMessage(const YORRymVRC& result) const {
  const YORValueOptions* options = frame_.parm_->Options();
  const YORRange range = options ? options->Range() : YORRange();
  const bool isUnder = result.limitCode == YORLimitCode::UnderMinimum;
  // Codes other than UnderMinimum take the upper bound. Without options the range is a default
  // one, and the wording below is then the inclusive one.
  const YORBound bound = isUnder ? range.lower : range.upper;

  const auto message = [&](const YORMsgCatalog& catalog, const YORString& key) {
    return catalog(key, result.underEpsilon ? "0" : text_, frame_.ShowModelNumber(bound.value),
                   frame_.parm_->HasValue() ? frame_.ShowParamIntelligently() : kTexts("Unset"));
  };
  if (result.limitCode == YORLimitCode::NotInEnumeration) return message(kErrors, "YORRymValueNotInEnum");
  if (result.limitCode == YORLimitCode::NotAuthorized) return message(kErrors, "YORRymValueNotAuthorized");

  const bool isInclusive = bound.IsInclusive() || !options;
  if (isUnder) {
    return message(kTexts, isInclusive ? "YORRymParamFrame.YORRymValueOutOfRangeGTInclusive"
                                       : "YORRymParamFrame.YORRymValueOutOfRangeGT");
  }
  return message(kTexts, isInclusive ? "YORRymParamFrame.YORRymValueOutOfRangeLWInclusive"
                                     : "YORRymParamFrame.YORRymValueOutOfRangeLW");
}

void YORRymValueChange::OpenFormatWarning(const YORUnicodeString& text) {
  YORShowWarning(text, kTexts("YORRymParamFrame.Warning_.Title"));
  frame_.UpdateFrameFromValue();
}
