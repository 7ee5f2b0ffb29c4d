// A part and its features. None has any geometry.
#pragma once

#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "standin/documents/Container.h"

namespace standin {

class Part : public Feature, public YORIPrtPart, public YORIUIActivate {
 public:
  static constexpr const char* kLateType = "MechanicalPart";

  using Feature::Feature;

  // Makes it, with its reference product, the root of an empty container.
  static void CreateRoot(Container& container, const YORUnicodeString& name);

  YORISpecObject_var GetProduct() const override;
  YORISpecObject_var GetCurrentFeature() const override;
  void SetCurrentFeature(const YORISpecObject_var& feature) override;
  YORString GetWorkshopName() const override { return "PartWorkshop"; }

  void SaveState(Properties& state) const override;
  void LoadState(const Properties& state) override;

 private:
  int currentFeature_ = 0;  // its identifier, since working in a feature is no use of it
};

// A body, a geometric set or a shape.
class MechanicalFeature : public Feature, public YORIRymFeature {
 public:
  static constexpr const char* kLateType = "MechanicalFeature";

  using Feature::Feature;

  YORIRymType_var GetFeatureType() const override;
};

class Sketch : public MechanicalFeature, public YORISketch, public YORIUIActivate {
 public:
  static constexpr const char* kLateType = "PRTSketch";

  using MechanicalFeature::MechanicalFeature;

  YORString GetWorkshopName() const override { return "SketchWorkshop"; }
};

// Its first child holds its value.
class DimensionConstraint : public Feature, public YORIDimCst, public YORIParmSelector, public YORIVudPerfo {
 public:
  static constexpr const char* kLateType = "DimensionConstraint";

  using Feature::Feature;

  YORIRymParm_var GetSelectedParameter() override { return GetChildAtPosition(1); }
  bool AllowsUserAppend() const override { return false; }
};

// Each appends a new feature to `father`. AddFeature takes any late type of features that needs no setting up.
Feature_var AddFeature(Feature& father, std::string_view lateType, const YORUnicodeString& name);
Feature_var AddBody(Feature& father, const YORUnicodeString& name);
Feature_var AddGeometricalSet(Feature& father, const YORUnicodeString& name, bool ordered);

// The constraint's parameter is named after its type: "Offset.1\Length".
Feature_var AddDimension(Feature& father, const YORUnicodeString& name, const YORIRymType_var& type);

}  // namespace standin
