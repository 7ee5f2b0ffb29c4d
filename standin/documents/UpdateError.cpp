/*
 * Lets a feature keep components under attribute names, and puts together the text of an update
 * error. The component map belongs to the extension, while the feature itself decides whether a
 * name counts as an attribute.
 */
#include "Quillbook/host/documents/UpdateError.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Feature.h"

using standin::Feature;

namespace {

class ComponentAttributes : public YORIComponentAttributes {
 public:
  YORBaseUnknown_var GetComponent(std::string_view name) const override {
    const auto found = components_.find(name);
    // A component stays hidden while the feature has no attribute of that name.
    return found != components_.end() && YORQuery<Feature>(this)->HasAttribute(name) ? found->second : nullptr;
  }

  void SetComponent(std::string_view name, const YORBaseUnknown_var& component) override {
    YORQuery<Feature>(this)->UnsetAttribute(name);
    components_[YORString(name)] = component;
  }

 private:
  // The transparent comparison lets a string_view be looked up without making a YORString.
  std::map<YORString, YORBaseUnknown_var, std::less<>> components_;
};

}  // namespace

YOR_REGISTER_CLASS(ComponentAttributes, DataExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(ComponentAttributes, YORIComponentAttributes);

YORUnicodeString YORMfErrUpdate::GetFullDiagnostic(int level) const {
  YORListValYORUnicodeString shown;
  // Level 0 shows the first line, and each level adds one: with three lines, level 1 shows two and
  // level 9 all three. Clamping comes before the addition, so a negative level still shows a line
  // and the largest int cannot overflow.
  for (const YORUnicodeString& line : lines_ | std::views::take(std::clamp(level, 0, lines_.Size()) + 1)) {
    shown.Append(line);
  }
  const YORUnicodeString text = YORUnicodeString::Join(shown, "\n");
  return feature_ ? feature_->GetDisplayName() + ": " + text : text;
}
