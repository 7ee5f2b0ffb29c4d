/*
 * A relation that gives one value to a list of parameters. The value is held by a parameter that
 * the relation creates under itself and keeps as its input; Compute assigns it to each output. A
 * new dimension type replaces that parameter, while new outputs leave it alone. The services at
 * the end tell which parameters may be chosen as outputs.
 */
#include "Quillbook/host/knowledge/EquivalentDimensions.h"

#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Relation.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("EquivalentDimensions");
constexpr const char* kValueName = "Value";

class EquivalentDimensions : public Relation, public YORIEquivalentDimensions {
 public:
  static constexpr const char* kLateType = "EquivalentDimensions";

  using Relation::Relation;

  // The first input is the value parameter. It is null until CreateOwnParameters has run.
  YORIRymParm_var ValueParameter() const override { return InputList().empty() ? nullptr : InputList().front(); }
  YORIRymType_var DimensionType() const override { return ValueParameter() ? ValueParameter()->Type() : nullptr; }

  YORListValYORBaseUnknown_var Parameters() const override {
    YORListValYORBaseUnknown_var parameters;
    parameters.AppendAll(InputList());
    parameters.AppendAll(OutputList());
    return parameters;
  }

  void SetDimensionType(const YORIRymType_var& type) override {
    // Setting the present type again changes nothing, so the value parameter and its value stay.
    if (IsRemoved() || !type || type == DimensionType()) return;
    const Parameter_var former = ValueParameter();
    // The new parameter is connected before the former is removed, so that the relation never has
    // a removed one as its input.
    Connect({Parameter::CreateUnder(*this, type, kValueName)}, OutputList());
    if (former) former->Remove();
    NoteModification();
  }

  void SetOutputs(const YORListValYORBaseUnknown_var& parameters) override {
    if (IsRemoved()) return;
    // Whatever is no Parameter, has been removed or comes twice is dropped: from A, B, A with B
    // removed, only A is connected.
    YORListVal<Parameter_var> outputs = YOROnly<Parameter>(parameters);
    outputs.RemoveIf([](const Parameter_var& output) { return output->IsRemoved(); });
    outputs.RemoveDuplicates();
    Connect(InputList(), {outputs.begin(), outputs.end()});
    NoteModification();
  }

 protected:
  void CreateOwnParameters() override {
    Relation::CreateOwnParameters();
    // No input exists yet, so DimensionType is null and this call does create the value parameter.
    SetDimensionType(YORParmDictionary::LengthType());
  }

  // Compute uses the value parameter without a test, so it needs an input.
  bool CanCompute() const override { return !InputList().empty(); }

  void Compute() override {
    const YORIRymParm_var value = ValueParameter();
    for (const Parameter_var& output : ParameterList(OutputList())) {
      // Each output is tested just before its turn. With a length value and the outputs length,
      // angle, the first is assigned before the second raises the error.
      if (!output->Type()->IsKindOf(value->Type())) {
        throw YORError(kTexts("WrongType", output->RelativeName(Publisher()), value->Type()->UserName()).Utf8());
      }
      Assign(*output, value->Value());
    }
  }
};

const FeatureClass kEquivalentDimensions(EquivalentDimensions::kLateType, FeatureClass::Blank<EquivalentDimensions>);

bool IsLengthOrAngle(const YORIRymType_var& type) {
  return type->IsKindOf(YORParmDictionary::LengthType()) || type->IsKindOf(YORParmDictionary::AngleType());
}

}  // namespace
}  // namespace standin

YORIEquivalentDimensions_var YORRymRelationFactory::CreateEquivalentDimensions(const YORIContainer_var& container,
                                                                               const YORUnicodeString& name) {
  using standin::EquivalentDimensions;
  // The container must be one of this host's own, as the result is used without a test.
  standin::Container& owner = *YORHandle<standin::Container>(container);
  const auto relation = YORMake<EquivalentDimensions>(EquivalentDimensions::kLateType);
  relation->Initialize(owner, name.IsEmpty() ? owner.GetNextName(EquivalentDimensions::kLateType) : name);
  return relation;
}

bool YORVudServices::ParameterWithGoodTypeAndNotValuated(const YORBaseUnknown_var& object, const YORIRymType_var& type,
                                                         const YORIRymRelation_var& relation) {
  const YORIRymParm_var parameter = object;
  const YORIEquivalentDimensions_var dimensions = relation;
  // The value parameter feeds the relation, so it cannot also be one of its outputs.
  if (!parameter || (dimensions && parameter == dimensions->ValueParameter())) return false;
  // One that this relation already drives is accepted; one driven by another is not.
  if (parameter->DrivingRelation() && parameter->DrivingRelation() != relation) return false;

  YORIRymType_var wanted = type;
  // The void type leaves the choice to the relation: if its type is length, an angle is refused.
  // Without such a relation, both lengths and angles pass.
  if (type == YORRymContext::VoidType()) wanted = dimensions ? dimensions->DimensionType() : nullptr;
  return standin::IsLengthOrAngle(parameter->Type()) && (!wanted || parameter->Type()->IsKindOf(wanted));
}

bool YORVudServices::ParameterAvailableForEquiDim(const YORIRymParm_var& parameter) {
  // Access modes are compared by rank, so Write and anything above it will do. The last test keeps
  // out a parameter that sits under such a relation, as its value parameter does.
  return parameter && standin::IsLengthOrAngle(parameter->Type()) &&
         parameter->GetUserAccessMode() >= YORIRymParm::UserAccessMode::Write &&
         !YORRym_GetFather(parameter).Answers<YORIEquivalentDimensions>();
}
