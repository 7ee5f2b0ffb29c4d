// The family tree of the late types of containers and features.
#include <string>

#include "Quillbook/host/knowledge/Sets.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/host/Forever.h"

namespace standin {
namespace {

void DeclareFeatures(const std::string& base, std::initializer_list<std::string> lateTypes) {
  for (const std::string& lateType : lateTypes) DeclareLateType(lateType, base);
}

bool DeclareAll() {
  DeclareLateType(Container::kPartLateType, Container::kLateType);
  DeclareLateType(Container::kProductLateType, Container::kLateType);
  DeclareLateType(Container::kClipboardLateType, Container::kLateType);

  DeclareFeatures(Feature::kLateType, {"MechanicalPart", "ASMPRODUCT", "PUBLISHING", "MechanicalFeature",
                                       "DimensionConstraint", "Measure"});
  DeclareFeatures("MechanicalFeature",
                  {"HybridBody", "PLXTool", "PRTSketch", "PLXExtract", "UdfFeature", "FeatureResult"});

  DeclareFeatures(Feature::kLateType, {"ParameterSet", "RelationSet", "OptOptimizationSet", "VudMacrosSet"});
  DeclareFeatures("ParameterSet", {YORRYM_SPEC_ExternalParameterSet, "LocalParameterSet"});

  DeclareFeatures(Feature::kLateType, {"YORRymParm", "Relation"});
  DeclareFeatures("YORRymParm", {"Literal", "YORSpecNewLitt"});
  DeclareFeatures("Literal", {"RymObjectRef", "ListType", "Material"});

  DeclareFeatures("Relation", {"RelationExp", "DesignTable", "EquivalentDimensions", "ConstraintSatisfaction", "Loop"});
  DeclareFeatures("RelationExp", {"RelationExpFct", "RelationExpPg", "RelationExpCtr", "RelationExpEqu", "vudAction"});
  DeclareFeatures("RelationExpPg", {"RymLaw"});
  DeclareFeatures("RelationExpCtr", {"OptimizationConstraint"});
  DeclareFeatures("vudAction", {"vudPattern"});

  DeclareFeatures(Feature::kLateType, {"DTSheet", "Expression", "Behaviour", "OptOptimization", "vudReaction",
                                       "vudVBScript", "dteDocTemplate", "UdfGenericSet", "RuleBase", "UserFunction"});
  DeclareFeatures(Feature::kLateType, {"YOROleSite"});
  return true;
}

[[maybe_unused]] const bool kDeclared = DeclareAll();

using Makers = std::unordered_map<const YORMetaClass*, FeatureClass::Maker>;

const FeatureClass kPlainFeatures(Feature::kLateType, FeatureClass::Blank<Feature>);

}  // namespace

FeatureClass::FeatureClass(std::string_view lateType, Maker maker) {
  Forever<Makers>()[&fct_FindMetaObject(lateType)] = maker;
}

Feature_var FeatureClass::New(std::string_view lateType) {
  const Maker maker = MakerOf(lateType);
  return maker ? maker(lateType) : nullptr;
}

FeatureClass::Maker FeatureClass::MakerOf(std::string_view lateType) {
  const Makers& makers = Forever<Makers>();
  for (const YORMetaClass* type = &fct_FindMetaObject(lateType); type; type = type->base) {
    if (const auto found = makers.find(type); found != makers.end()) return found->second;
  }
  return nullptr;
}

}  // namespace standin
