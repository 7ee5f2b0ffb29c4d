/*
 * Answers the host's questions about where a feature stands among tools and which features are
 * chained to it by an attribute. Fathers are climbed with ToolAbove; attribute links are read
 * forward from the feature that holds them, or backward by searching a feature's users. Tool and
 * PasteManagement are registered as extensions on late types, whereas the absorption and set
 * services come from the two factory functions, which depend on the answers about the modeler.
 * Nothing is cached, so each question walks the features as they are at that moment.
 */
#include "standin/mechanical/Tools.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "standin/documents/Container.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

using Features = YORListValYORISpecObject_var;

// The first user that holds the feature in that attribute, or null.
Feature_var UserThrough(const char* attribute, const Feature_var& feature) {
  // A user may refer to the feature through some other attribute, so the attribute is read back
  // and compared. With several matches, the order of GetUsingFeatures decides.
  for (const Feature_var user : feature->GetUsingFeatures()) {
    if (user->GetSpecObject(attribute) == feature) return user;
  }
  return nullptr;
}

template <class Step>
Features ChainFrom(const Feature_var& start, Step next) {
  Features chain;
  YORIdentitySet met(Features{start});
  // The start counts as met but is not part of the answer, and a link met twice ends the walk, so
  // a cycle cannot loop for ever. With A leading to B, B to C and C back to A, the chain from A is
  // B, C.
  for (Feature_var link = next(start); link && met.Insert(link); link = next(link)) chain.Append(link);
  return chain;
}

class Tool : public YORIBasicTool, public YORIMechanicalTool {
 public:
  YORISpecObject_var GetHolder() const override { return UserThrough(kOperandAttribute, this); }
};

class AbsorptionServices : public YORIMmiAbsorptionServices {
 public:
  Features GetAbsorbingFeatures(const YORISpecObject_var& feature) const override {
    // The link is stored on the absorbing feature, so this direction needs the search through
    // users. Where two features absorb the same one, only the first is followed.
    return ChainFrom(feature, [](const Feature_var& at) { return UserThrough(kAbsorbedAttribute, at); });
  }

  Features GetAbsorbedFeatures(const YORISpecObject_var& feature) const override {
    return ChainFrom(feature, [](const Feature_var& at) { return at->GetSpecObject(kAbsorbedAttribute); });
  }
};

class SetServices : public YORIMmiSetServices {
 public:
  YORISpecObject_var GetOrderedSet(const YORISpecObject_var& feature) const override {
    YORISpecObject_var outermost;
    // The walk goes on after a match and overwrites it, so the highest ordered operation wins. For
    // a feature in ordered tool A, itself in ordered tool B, within a tool C that is not ordered,
    // the answer is B.
    for (YORISpecObject_var tool = ToolAbove(feature); tool; tool = ToolAbove(tool)) {
      if (tool.Answers<YORIOrderedOperation>()) outermost = tool;
    }
    return outermost;
  }
};

class PasteManagement : public YORIPrtContCCPManagement {
 public:
  YORISpecObject_var GetCurrentFeature() const override {
    const YORIPrtPart_var part = Container::Of(this)->Root();
    return part ? part->GetCurrentFeature() : nullptr;
  }

  YORISpecObject_var GetCurrentTool() const override {
    const YORISpecObject_var current = GetCurrentFeature();
    // ToolAbove starts at the father and would pass over a current feature that is itself a tool,
    // so that case is tested first.
    return current.Answers<YORIBasicTool>() ? current : ToolAbove(current);
  }

  void OnFeatureAppended(const YORISpecObject_var& feature) override { YORRedraw(feature->GetFather()); }
};

}  // namespace

YOR_REGISTER_CLASS(Tool, CodeExtension, YORBaseUnknown, YORBodyLateType, YORGeometricSetLateType);
YOR_REGISTER_TIE(Tool, YORIBasicTool);
YOR_REGISTER_TIE(Tool, YORIMechanicalTool);

YOR_REGISTER_CLASS(PasteManagement, CodeExtension, YORBaseUnknown, Container::kPartLateType);
YOR_REGISTER_TIE(PasteManagement, YORIPrtContCCPManagement);

YORISpecObject_var ToolAbove(const YORBaseUnknown_var& feature) {
  // Starting at the father means that a tool never answers itself, which lets callers climb by
  // passing the last answer in again.
  YORISpecObject_var father = YORRym_GetFather(feature);
  while (father && !father.Answers<YORIBasicTool>()) father = father->GetFather();
  return father;
}

}  // namespace standin

YORIMmiAbsorptionServices_var YORMmiImplementServicesAccess::CreateMmiAbsorptionServices() {
  if (!standin::TheAnswers().modeler.hasAbsorptionServices) return nullptr;
  return YORMake<standin::AbsorptionServices>();
}

YORIMmiSetServices_var YORMmiImplementServicesAccess::CreateMmiSetServices() {
  if (!standin::TheAnswers().modeler.hasSetServices) return nullptr;
  return YORMake<standin::SetServices>();
}
