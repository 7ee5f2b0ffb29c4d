#include "Quillbook/parameter-frames/YORCreateParamButton.h"

#include <algorithm>

#include "Quillbook/host/knowledge/Signature.h"
#include "Quillbook/host/knowledge/TypeNames.h"
#include "Quillbook/host/settings.h"

using namespace YORParmDictionary;

namespace {

constexpr YORMsgCatalog kTexts("YORCreateParamButton");
constexpr const char* kPreviousTypeKey = "PreviousParamType";
constexpr const char* kNeverOffered[] = {YORRYM_SPEC_Parameter, YORRYM_SPEC_Enumere, YORRYM_SPEC_Dimension,
                                         "ValidEntitiesTypes"};
constexpr int kComboWidth = 11;
constexpr int kComboHeight = 40;

bool IsOffered(const YORIRymType_var& type, bool withFeatureTypes) {
  if (std::ranges::any_of(kNeverOffered, [&](const char* name) { return type->Name() == name; })) return false;
  if (type->IsKindOf(YORRymContext::EnumType())) return type == BooleanType();
  return withFeatureTypes || !type->IsKindOf(FeatureType()) || type->IsKindOf(ListType());
}

int DropDownWidth(int longestName) {
  constexpr int kLongestUnscaled = 19;
  constexpr double kScale = 0.6;
  const bool isUnscaled = longestName >= kComboWidth && longestName <= kLongestUnscaled;
  return isUnscaled ? longestName : static_cast<int>(longestName * kScale);
}

}  // namespace

YORCreateParamButton::YORCreateParamButton(YORDialog* father, const YORString& name, YORDlgStyle style,
                                           bool withFeatureTypes)
    : YORDlgFrame(father, name, style),
      button_(Add<YORDlgPushButton>("bnew")),
      combo_(Add<YORDlgCombo>("combo", YORDlgCmbDropDown)),
      settings_(YORSettingRepository::GetRepository("Knowledge")) {
  button_->SetTitle(kTexts("YORCreateParamButton.button_.Title"));
  combo_->SetVisibleTextWidth(kComboWidth);
  combo_->SetVisibleTextHeight(kComboHeight);
  combo_->SetLongHelp(kTexts("YORCreateParamButton.combo_.LongHelp"));

  OfferTypes(withFeatureTypes);
  RestorePreviousChoice(withFeatureTypes);
  On(combo_, &YORCreateParamButton::SelectType);
}

YORIRymType_var YORCreateParamButton::TypeSelected() const {
  const int position = combo_->GetSelect() + 1;
  return types_.HasPosition(position) ? types_[position] : nullptr;
}

void YORCreateParamButton::OfferTypes(bool withFeatureTypes) {
  for (const YORIRymType_var& listed : YORRymEquationContext::LiteralTypes(withFeatureTypes)) {
    const YORIRymType_var& type = listed == YORRymContext::ListType() ? ListType() : listed;
    if (IsOffered(type, withFeatureTypes)) types_.Append(type);
  }
  types_.RemoveDuplicates();

  int longestName = 0;
  for (const YORIRymType_var& type : types_) {
    const YORUnicodeString name = type->UserName();
    combo_->AddLine(name);
    longestName = std::max(longestName, name.Length());
  }
  if (longestName > 0) combo_->SetDropDownTextWidth(DropDownWidth(longestName));
}

void YORCreateParamButton::RestorePreviousChoice(bool withFeatureTypes) {
  const auto name = settings_ ? settings_->Read<YORUnicodeString>(kPreviousTypeKey) : std::nullopt;
  const YORIRymType_var type = name ? FindType(*name) : nullptr;
  const bool isRestored = type && (withFeatureTypes || !type->IsKindOf(FeatureType()));
  const int line = isRestored ? combo_->FindLine(type->UserName()) : YORNoLine;
  combo_->SetSelect(line == YORNoLine ? 0 : line);
}

void YORCreateParamButton::SelectType() {
  const YORIRymType_var type = TypeSelected();
  if (!type) return;
  SetEditorHelps(type->UserName());
  if (settings_) settings_->Write(kPreviousTypeKey, type->Name());
}

void YORCreateParamButton::SetEditorHelps(const YORUnicodeString& typeName) {
  button_->SetShortHelp(kTexts("YORCreateParamButton.button_.ShortHelp", typeName));
  button_->SetHelp(kTexts("YORCreateParamButton.button_.Help", typeName));
  button_->SetLongHelp(kTexts("YORCreateParamButton.button_.LongHelp", typeName));
  combo_->SetShortHelp(typeName);
}
