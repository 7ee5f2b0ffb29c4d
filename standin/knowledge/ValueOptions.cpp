#include "standin/knowledge/ValueOptions.h"

#include <algorithm>
#include <cmath>

#include "standin/knowledge/Parameter.h"

namespace standin {
namespace {

constexpr int kRemembered = 10;

// A value that went to internal units and back may be off in its last digits.
bool AreSame(double a, double b) {
  constexpr double kRoundOff = 1e-12;
  return std::abs(a - b) <= kRoundOff * std::max(std::abs(a), std::abs(b));
}

bool Breaks(const YORBound& bound, double value, bool isBeyond) {
  return bound.Exists() && (AreSame(value, bound.value) ? !bound.IsInclusive() : isBeyond);
}

void Remember(YORRawColldouble& latest, double value) {
  latest.RemoveIf([&](double other) { return AreSame(other, value); });
  latest.Append(value);
  if (latest.Size() > kRemembered) latest.RemovePosition(1);
}

void SaveBound(Properties& state, const std::string& name, const YORBound& bound) {
  if (!bound.Exists()) return;
  state.Set(name, bound.value);
  state.Set(name + "Kind", static_cast<int>(bound.kind));
}

YORBound LoadBound(const Properties& state, const std::string& name) {
  if (!state.Find(name)) return {};
  const auto kind = static_cast<YORBoundKind>(state.Require<int>(name + "Kind"));
  if (kind < YORBoundKind::None || kind > YORBoundKind::FixedExclusive) throw YORError("a bound is of no known kind");
  return {state.Require<double>(name), kind};
}

}  // namespace

YORLimitCode ValueOptions::Check(const YORRymValue& value) const {
  if (value.GetKind() == YORRymValue::Kind::Text) {
    const bool isAuthorized = AuthorizedTexts().IsEmpty() || AuthorizedTexts().Contains(value.AsText());
    return isAuthorized ? YORLimitCode::None : YORLimitCode::NotAuthorized;
  }
  if (!value.IsNumber()) return YORLimitCode::None;

  const double number = YORVudServices::MKSToModel(value.AsReal(), owner_.Type());
  if (const YORLimitCode broken = CheckRange(number); broken != YORLimitCode::None) return broken;

  const bool isInteger = value.GetKind() == YORRymValue::Kind::Integer;
  const auto allowsIt = [&](double allowed) { return AreSame(isInteger ? std::trunc(allowed) : allowed, number); };
  const bool isAuthorized = AuthorizedNumbers().IsEmpty() || std::ranges::any_of(AuthorizedNumbers(), allowsIt);
  return isAuthorized ? YORLimitCode::None : YORLimitCode::NotAuthorized;
}

YORLimitCode ValueOptions::CheckRange(double value) const {
  const auto& [lower, upper] = content_.range;
  if (Breaks(lower, value, value < lower.value)) return YORLimitCode::UnderMinimum;
  return Breaks(upper, value, value > upper.value) ? YORLimitCode::OverMaximum : YORLimitCode::None;
}

void ValueOptions::RemoveAuthorizedValues() {
  SetAuthorizedNumbers({});
  SetAuthorizedTexts({});
}

void ValueOptions::SetStep(double step) {
  if (step <= 0 || !std::isfinite(step) || AreSame(step, Step())) return;
  Remember(content_.steps, Step());
  Remember(content_.steps, step);
  owner_.Touch();
}

void ValueOptions::RecordPreviousValue(double value) { Remember(previousValues_, value); }

void ValueOptions::TellOwner() { owner_.NoteStateChange(); }

void ValueOptions::Save(Properties& state) const {
  SaveBound(state, "minimum", content_.range.lower);
  SaveBound(state, "maximum", content_.range.upper);
  if (!AuthorizedNumbers().IsEmpty()) state.Set("authorizedNumbers", AuthorizedNumbers());
  if (!AuthorizedTexts().IsEmpty()) state.Set("authorizedTexts", AuthorizedTexts());
  if (HasOwnStep()) state.Set("steps", Steps());
  if (content_.tolerance) {
    state.Set("minimumTolerance", content_.tolerance->minimum);
    state.Set("maximumTolerance", content_.tolerance->maximum);
  }
}

ValueOptions::Content ValueOptions::Load(const Properties& state) {
  Content content = {.range = {LoadBound(state, "minimum"), LoadBound(state, "maximum")},
                     .authorizedNumbers = state.Get<YORRawColldouble>("authorizedNumbers"),
                     .authorizedTexts = state.Get<YORListValYORUnicodeString>("authorizedTexts"),
                     .steps = state.Get<YORRawColldouble>("steps")};
  if (std::ranges::any_of(content.steps, [](double step) { return step <= 0; }))
    throw YORError("a step is not positive");
  if (state.Find("minimumTolerance")) {
    content.tolerance = {state.Require<double>("minimumTolerance"), state.Require<double>("maximumTolerance")};
  }
  return content;
}

}  // namespace standin
