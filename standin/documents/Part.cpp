#include "standin/documents/Part.h"

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Product.h"
#include "standin/knowledge/Parameter.h"

namespace standin {
namespace {

constexpr const char* kProduct = "Product";
constexpr const char* kCurrentFeature = "currentFeature";

const FeatureClass kParts(Part::kLateType, FeatureClass::Blank<Part>);
const FeatureClass kMechanicalFeatures(MechanicalFeature::kLateType, FeatureClass::Blank<MechanicalFeature>);
const FeatureClass kSketches(Sketch::kLateType, FeatureClass::Blank<Sketch>);
const FeatureClass kDimensions(DimensionConstraint::kLateType, FeatureClass::Blank<DimensionConstraint>);

class PartContainer : public YORIPrtContainer {
 public:
  YORISpecObject_var GetPart() const override { return Container::Of(this)->Root(); }
};

}  // namespace

YOR_REGISTER_CLASS(PartContainer, CodeExtension, YORBaseUnknown, Container::kPartLateType);
YOR_REGISTER_TIE(PartContainer, YORIPrtContainer);

void Part::CreateRoot(Container& container, const YORUnicodeString& name) {
  const auto part = container.Create<Part>(kLateType, name);
  part->SetSpecObject(kProduct, container.Create<Product>(Product::kLateType, name));
  container.SetRoot(*part);
}

YORISpecObject_var Part::GetProduct() const { return GetSpecObject(kProduct); }

YORISpecObject_var Part::GetCurrentFeature() const {
  const Feature* current = GetContainer() ? GetContainer()->Find(currentFeature_) : nullptr;
  return current ? current : this;
}

void Part::SetCurrentFeature(const YORISpecObject_var& feature) {
  const Feature* current = Of(feature);
  currentFeature_ = current && current->GetContainer() == GetContainer() ? current->Identifier() : 0;
  Redraw();
}

void Part::SaveState(Properties& state) const {
  if (currentFeature_) state.Set(kCurrentFeature, currentFeature_);
}

void Part::LoadState(const Properties& state) { currentFeature_ = state.Get<int>(kCurrentFeature); }

YORIRymType_var MechanicalFeature::GetFeatureType() const {
  for (const YORMetaClass* lateType = &GetMetaObject(); lateType; lateType = lateType->base) {
    const YORIRymType_var type = YORParmDictionary::FindType(lateType->name);
    if (type && type->IsKindOf(YORParmDictionary::FeatureType())) return type;
  }
  return YORParmDictionary::FeatureType();
}

Feature_var AddFeature(Feature& father, std::string_view lateType, const YORUnicodeString& name) {
  const Feature_var feature = FeatureClass::New(lateType);
  feature->SetInitialName(name);
  father.AddChild(*feature);
  return feature;
}

Feature_var AddBody(Feature& father, const YORUnicodeString& name) { return AddFeature(father, "HybridBody", name); }

Feature_var AddGeometricalSet(Feature& father, const YORUnicodeString& name, bool ordered) {
  const Feature_var set = AddFeature(father, "PLXTool", name);
  set->SetInteger("_Type", ordered ? 1 : 0);
  return set;
}

Feature_var AddDimension(Feature& father, const YORUnicodeString& name, const YORIRymType_var& type) {
  const Feature_var constraint = AddFeature(father, DimensionConstraint::kLateType, name);
  Parameter::CreateUnder(*constraint, type, type->UserName());
  return constraint;
}

}  // namespace standin
