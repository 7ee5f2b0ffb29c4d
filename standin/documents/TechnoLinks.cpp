/*
 * Supports links between products in an assembly. One extension finds the chain of products from a
 * root down to a product, picks a publication out of a path and rules on contextual links. Another
 * turns such a chain into the text of a link. Connectors are features that hold a reference to a
 * target and hand it out through YORIConnector.
 */
#include "standin/documents/TechnoLinks.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/TechnoLinks.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

// The target is kept as an ordinary attribute of the feature, so CreateConnector has to set it
// before GetTarget can give it.
class Connector : public Feature, public YORIConnector {
 public:
  static constexpr const char* kLateType = "Connector";
  static constexpr const char* kTarget = "Target";

  using Feature::Feature;

  YORBaseUnknown_var GetTarget() const override { return GetSpecObject(kTarget); }
};

const FeatureClass kConnectors(DeclareLateType(Connector::kLateType, Feature::kLateType).name,
                               FeatureClass::Blank<Connector>);

class TechnoLinks : public YORIPrdTechnoLinksObject {
 public:
  // Climbs from the product to the root, putting each step in front: for C in B in A with root A,
  // the chain becomes C, then B C, then A B C. If the climb runs out of fathers without meeting
  // the root, the chain is empty.
  YORTechnoChain GetChain(const OrvelProduct_var& root, const OrvelProduct_var& product,
                          const YORUnicodeString& publicationName) const override {
    YORTechnoChain chain{.publicationName = publicationName};
    for (OrvelProduct_var step = product; step; step = YORRym_GetFather(step)) {
      chain.products.InsertAt(1, step);
      if (step == root) return chain;
    }
    return {};
  }

  std::optional<YORPickedPublication> FindPublication(const YORPathElement& path) const override {
    const YORIPrdPublication_var publication = path.Find<YORIPrdPublication>();
    if (!publication) return std::nullopt;
    // The product is looked for only in the part of the path that leads to the publication. When
    // there is none, the publication's father stands in.
    const OrvelProduct_var instance = path.SubPathTo(publication).Find<OrvelProduct>();
    return YORPickedPublication{publication, instance ? instance : OrvelProduct_var(YORRym_GetFather(publication))};
  }

  // The two ends play no part: the verdict depends only on whether the host's answers hold a
  // refusal, which then becomes its text.
  YORContextualLinkVerdict CheckContextualLink(const YORBaseUnknown_var&, const YORBaseUnknown_var&) const override {
    const std::optional<std::string>& refusal = TheAnswers().contextualLinks.refusal;
    return refusal ? YORContextualLinkVerdict{S_FALSE, *refusal} : YORContextualLinkVerdict();
  }
};

class TechnoLinkable : public YORITechnoLinkableVudRelToProd {
 public:
  std::optional<YORUnicodeString> GetLinkText(const YORTechnoChain& chain) const override {
    // Only a chain whose topmost product lies in this feature's own container has a text.
    if (chain.IsEmpty() || YORRym_GetFeatContainer(chain.products.First()) != YORRym_GetFeatContainer(this)) {
      return std::nullopt;
    }
    YORUnicodeString text;
    // Identifiers 3 and 7 with the publication name Hole give 3/7/Hole.
    for (const Feature_var product : chain.products) text += YORUnicodeString::FromNumber(product->Identifier()) + "/";
    return text + chain.publicationName;
  }
};

}  // namespace

YOR_REGISTER_CLASS(TechnoLinks, CodeExtension, YORBaseUnknown, YORPrdTLObject::ClassName());
YOR_REGISTER_TIE(TechnoLinks, YORIPrdTechnoLinksObject);

YOR_REGISTER_CLASS(TechnoLinkable, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(TechnoLinkable, YORITechnoLinkableVudRelToProd);

Feature_var CreateConnector(Feature& target) {
  const Feature_var connector = target.GetContainer()->Create<Connector>(Connector::kLateType, target.DisplayName());
  connector->SetSpecObject(Connector::kTarget, &target);
  return connector;
}

}  // namespace standin
