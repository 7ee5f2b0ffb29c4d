/*
 * Finds what gives a parameter its value by testing candidates in a fixed order and stopping at
 * the first that fits. Checks and design tables are looked for around the parameter itself, the
 * other kinds through its driving relation. The result pairs a kind with one untyped object, which
 * IsEditable reads back through the typed accessors. Two free functions cover equivalent
 * dimensions, where a change is written to another parameter.
 */
#include "Quillbook/parameter-frames/YORRymParmDriver.h"

#include <utility>

#include "Quillbook/host/features/Instance.h"

namespace {

using Kind = YORRymParmDriver::Kind;

// The father must be a check and name this parameter as its result; another parameter under the
// same check gets null.
YORIRymRelation_var CheckWithResult(const YORIRymParm_var& parameter) {
  const YORIRymRelation_var father = YORRym_GetFather(parameter);
  if (!father || father->Type() != YORRymContext::RelationExpCtrType()) return nullptr;
  return YORIRymCheck_var(father)->ResultParameter() == parameter ? father : nullptr;
}

// Whatever drives a table's configuration parameter comes before the table.
YORIDesignTable_var FirstActiveTable(const YORIRymParm_var& parameter) {
  for (const YORIDesignTable_var& table : YOROnly<YORIDesignTable>(parameter->Relations(YORIRymParm::Role::Any))) {
    const bool isDrivenConfiguration = table->ConfigurationParameter() == parameter && parameter->DrivingRelation();
    // An inactive table does not end the search, so an active one further on is still found.
    if (table->IsActive() && !isDrivenConfiguration) return table;
  }
  return nullptr;
}

Kind KindOf(const YORIRymRelation_var& relation) {
  if (!relation) return Kind::None;
  const std::pair<YORIRymType_var, Kind> kinds[] = {
      {YORRymContext::RelationExpFctType(), Kind::Formula},
      {YORRymContext::RelationExpPgType(), Kind::Rule},
      {YORRymContext::RelationExpEquType(), Kind::SetOfEquations},
      {YORRymContext::DesignTableType(), Kind::DesignTable},
      {YORRymContext::EquivalentDimensionsType(), Kind::EquivalentDimensions},
  };
  // IsKindOf also accepts derived types, so the first matching row decides.
  for (const auto& [type, kind] : kinds) {
    if (relation->Type()->IsKindOf(type)) return kind;
  }
  return Kind::None;
}

}  // namespace

YORRymParmDriver YORRymParmDriver::Of(const YORIRymParm_var& parameter, bool seesFormulas) {
  const YORIParmValuator_var valuator = parameter->DrivingRelation();
  // A volatile parameter skips these tests and can only come out as measured or undriven.
  if (!YORRym_IsVolatile(parameter)) {
    if (const YORIRymRelation_var check = CheckWithResult(parameter)) return {Kind::Check, check};
    if (const YORIDesignTable_var table = FirstActiveTable(parameter)) return {Kind::DesignTable, table};

    const Kind kind = KindOf(valuator);
    // With seesFormulas false, a formula falls through to the measure test and may end as no
    // driver.
    if (kind != Kind::None && (kind != Kind::Formula || seesFormulas)) return {kind, valuator};
  }
  if (valuator.Answers<YORIMeasure>()) return {Kind::Measure, valuator};
  return {};
}

bool YORRymParmDriver::IsEditable() const {
  using State = YORIRymNaming::State;
  if (const YORIRymRelationExp_var relation = RelationExp()) {
    const YORISpecVisible_var visible = relation;
    if ((visible && visible->GetVisibleOwner()) || YORRymServices::IsSpecUnderUdF(relation)) return false;
  } else if (!DesignTable()) {
    // Neither an expression relation nor a table, which includes no driver at all: nothing here
    // forbids editing.
    return true;
  }
  const State state = Relation()->GetState();
  return state != State::NotSeen && state != State::Internal;
}

YORIRymRelation_var YORDrivingEquivalentDimensions(const YORIRymParm_var& parameter) {
  const YORIRymRelation_var relation = parameter->DrivingRelation();
  return relation && relation->Type()->IsKindOf(YORRymContext::EquivalentDimensionsType()) ? relation : nullptr;
}

YORIRymParm_var YORParameterToWrite(const YORIRymParm_var& parameter) {
  const YORIRymRelation_var relation = YORDrivingEquivalentDimensions(parameter);
  const YORListValYORBaseUnknown_var parameters = relation ? relation->Parameters() : YORListValYORBaseUnknown_var();
  // No relation and a relation without parameters both give an empty list, so both fall back to
  // the parameter itself.
  return parameters.IsEmpty() ? parameter : YORIRymParm_var(parameters.First());
}
