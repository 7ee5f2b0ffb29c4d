#include "Quillbook/host/knowledge/ParameterServices.h"

#include <cmath>
#include <limits>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/Parameter.h"

using standin::Container;
using standin::Feature;
using standin::Parameter;

namespace {

// Extends a container, and the volatile factory.
class ParameterFactory : public YORIRymParmFactory {
 public:
  YORIRymParm_var CreateParameter(const YORIRymType_var& type, const YORUnicodeString& name) override {
    return Parameter::Create(Container::Of(this), type, name);
  }

  YORIRymParm_var CreateString(const YORUnicodeString& name, const YORUnicodeString& value) override {
    const YORIRymParm_var parameter = CreateParameter(YORParmDictionary::StringType(), name);
    parameter->Valuate(value);
    return parameter;
  }

  YORIRymParm_var CreateObjectReference(const YORBaseUnknown_var& object) override {
    Feature* feature = Feature::Of(object);
    return feature ? Parameter::ReferenceTo(Container::Of(this), *feature) : nullptr;
  }
};

class VolatileFactory : public virtual YORBaseUnknown {
  YOR_CLASS(VolatileFactory, YORBaseUnknown)
};

bool Overflows(const YORRymValue& value, const YORIRymType_var& type) {
  const double number = value.IsNumber() ? value.AsReal() : value.AsText().ToReal().value_or(0);
  if (type->IsKindOf(YORParmDictionary::IntegerType())) return std::abs(number) > std::numeric_limits<int>::max();
  return type->IsKindOf(YORParmDictionary::RealType()) && std::isinf(number);
}

bool CountsAsZero(const YORRymValue& value, const YORIRymType_var& type) {
  const YORIRymMagnitude_var magnitude = type;
  const double size = std::abs(YORVudServices::MKSToModel(value.AsReal(), type));
  return magnitude && size > 0 && size < magnitude->ZeroThreshold();
}

bool IsClear(const YORRymVRC& result, const Parameter& parameter) {
  const bool isHeldBack = result.refused || result.overflow || (result.noChange && !parameter.IsVolatile());
  return SUCCEEDED(result.status) && result.limitCode == YORLimitCode::None && !isHeldBack;
}

}  // namespace

YOR_REGISTER_CLASS(ParameterFactory, CodeExtension, YORBaseUnknown, Container::kLateType, VolatileFactory::ClassName());
YOR_REGISTER_TIE(ParameterFactory, YORIRymParmFactory);

YORIRymParmFactory_var YORParmDictionary::GetVolatileFactory() {
  static const YORIRymParmFactory_var factory = YORMake<VolatileFactory>();
  return factory;
}

bool YORRym_IsVolatile(const YORBaseUnknown_var& object) {
  const Feature* feature = Feature::Of(object);
  return feature && feature->IsVolatile();
}

YORRymVRC YORRymValuateParameter(const YORIRymParm_var& target, const YORRymValue& value, YORRymValuation mode) {
  Parameter& parameter = *standin::Parameter_var(target);
  const auto& imposed = standin::TheAnswers().valuation;
  YORRymVRC result = {.overflow = imposed.overflow || Overflows(value, parameter.Type()),
                      .underEpsilon = imposed.underEpsilon,
                      .noChange = imposed.noChange,
                      .refused = imposed.refused || parameter.IsReadOnly()};
  if (result.overflow) return result;

  std::optional<YORRymValue> interpreted = parameter.Interpret(value);
  if (!interpreted && parameter.Type().Answers<YORIEnumere>()) {
    result.limitCode = YORLimitCode::NotInEnumeration;
    return result;
  }
  if (!interpreted) {
    parameter.ReportWrongFormat(value);
    result.status = E_INVALIDARG;
    return result;
  }
  if (CountsAsZero(*interpreted, parameter.Type())) {
    result.underEpsilon = true;
    interpreted = 0.0;
  }

  result.limitCode = parameter.BrokenLimit(*interpreted);
  const bool applies = mode == YORRymValuation::ApplyNumber || mode == YORRymValuation::ApplyText;
  if (applies && IsClear(result, parameter)) parameter.Store(std::move(*interpreted));
  return result;
}

HRESULT YORVudServices::CopyContentOfParm(const YORIRymParm_var& from, const YORIRymParm_var& to, bool withValue) {
  const standin::Parameter_var source = from;
  const standin::Parameter_var target = to;
  if (!source || !target || source->Type() != target->Type()) return E_INVALIDARG;

  // Each step signals, and a listener may write back to the source; so all is read first.
  const YORRymValue value = source->Value();
  const auto options = source->OptionsContent();
  const bool locked = source->IsLocked();
  const bool hidden = source->IsHidden();
  target->SetComment(source->GetComment());
  target->SetURLs(source->GetURLs());
  target->SetOptionsContent(options);
  if (withValue) target->Store(value);
  target->SetLocked(locked);
  target->SetHidden(hidden);
  return S_OK;
}

bool YORVudServices::CompareContentOfParm(const YORIRymParm_var& a, const YORIRymParm_var& b, bool withValue) {
  const auto content = [&](const standin::Parameter_var& parameter) {
    return std::tuple(parameter->Type(), withValue ? parameter->Value() : YORRymValue(), parameter->OptionsContent(),
                      parameter->IsLocked(), parameter->IsHidden(), parameter->GetComment(), parameter->GetURLs());
  };
  return content(a) != content(b);
}

bool YORVudServices::IsUnitConsistentWithParm(const YORIRymParm_var& parameter, const YORIRymUnit_var& unit) {
  return parameter && unit && parameter->Type()->IsKindOf(unit->Magnitude());
}

YORUnicodeString YORVudServices::ShowParameterWithGivenUnit(const YORIRymParm_var& parameter,
                                                            const YORIRymUnit_var& unit) {
  if (!IsUnitConsistentWithParm(parameter, unit)) return {};
  return parameter->Value().Show(parameter->Type(), unit);
}

YORUnicodeString YORRymValueServices::GetUnitSymbolOfParm(const YORIRymParm_var& parameter) {
  const YORIRymMagnitude_var magnitude = parameter ? parameter->Type() : nullptr;
  return magnitude ? magnitude->ReferenceUnit()->Symbol() : YORUnicodeString();
}

bool YORRymParmServices::CanHideParameter(const YORIRymParm_var& parameter) {
  return parameter && parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User;
}
