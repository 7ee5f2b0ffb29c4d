/*
 * Creates user features and supplies the extensions through which the host asks for a feature's
 * type, reference, visible owner and attribute names. A user feature is a pair of features of one
 * type: the one placed under the father, and a reference named after the definition. The
 * Definition attribute ties them, written by AddUserFeature and read by GetReference.
 */
#include "standin/mechanical/UserFeatures.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Part.h"

namespace standin {
namespace {

constexpr const char* kUserFeature = "UdfFeature";
constexpr const char* kDefinition = "Definition";

class Instance : public YORIInstance {
 public:
  YORIRymType_var GetInstanceType() const override {
    // A relation answers with its own relation type, so it is asked for first; the feature type is
    // the fallback.
    const YORIRymRelation* relation = YORQuery<YORIRymRelation>(this);
    return relation ? relation->Type() : YORQuery<YORIRymFeature>(this)->GetFeatureType();
  }

  YORISpecObject_var GetReference() const override { return YORQuery<Feature>(this)->GetSpecObject(kDefinition); }
};

class Visibility : public YORISpecVisible {
 public:
  YORISpecObject_var GetVisibleOwner() const override {
    const Feature* owner = nullptr;
    // The loop does not stop at the first user feature, so the outermost one is the owner. With
    // user feature A holding B, a feature in B gets A, while A itself gets null if no user feature
    // is above it.
    for (const Feature* father = YORQuery<Feature>(this)->Father(); father; father = father->Father()) {
      if (father->IsAKindOf(kUserFeature)) owner = father;
    }
    return owner;
  }
};

class AttributesDescription : public YORIAttributesDescription {
 public:
  std::optional<YORAttributeInfos> DescribeAttribute(const YORUnicodeString& name) const override {
    // The catalog follows the name of the feature that is asked: one named Hole reads the catalog
    // YORTypeHole. A name without an entry gives no description rather than the untranslated name.
    const YORString catalog = "YORType" + YORQuery<Feature>(this)->GetName().Utf8();
    const std::optional<YORUnicodeString> translation = YORMsgCatalog(catalog).Find(name.Utf8());
    if (!translation) return std::nullopt;
    return YORAttributeInfos{*translation};
  }
};

}  // namespace

YOR_REGISTER_CLASS(Instance, CodeExtension, YORBaseUnknown, "Relation", MechanicalFeature::kLateType);
YOR_REGISTER_TIE(Instance, YORIInstance);

YOR_REGISTER_CLASS(Visibility, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(Visibility, YORISpecVisible);

YOR_REGISTER_CLASS(AttributesDescription, CodeExtension, YORBaseUnknown, kUserFeature);
YOR_REGISTER_TIE(AttributesDescription, YORIAttributesDescription);

Feature_var AddUserFeature(Feature& father, const YORUnicodeString& name, const YORUnicodeString& definition) {
  const Feature_var feature = AddFeature(father, kUserFeature, name);
  // The reference is created in the father's container but is not added to the father, so walks
  // over the father's children do not meet it.
  feature->SetSpecObject(kDefinition, father.GetContainer()->Create<MechanicalFeature>(kUserFeature, definition));
  return feature;
}

}  // namespace standin
