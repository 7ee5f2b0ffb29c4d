#include "Quillbook/host/documents/Import.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Part.h"
#include "standin/documents/Product.h"
#include "standin/host/Answers.h"
#include "standin/host/Host.h"

namespace standin {
namespace {

constexpr const char* kImportsSet = "External references";
constexpr const char* kImportedFrom = "ImportedFrom";

const Answers::PartInfrastructure& Options() { return TheAnswers().partInfrastructure; }

Feature* RootOf(const YORPathElement& path) {
  return Feature::Of(YORRymParmServices::GetLocalLiteralsRoot(path.Leaf()));
}

Feature_var ImportsSetOf(Feature& root) {
  const auto found = std::ranges::find(root.Children(), YORUnicodeString(kImportsSet), &Feature::OwnName);
  return found != root.Children().end() ? *found : AddGeometricalSet(root, kImportsSet, /*ordered=*/false);
}

Feature_var ImportInto(Feature& set, Feature& source, bool keepLink) {
  const auto isItsImport = [&](const Feature* child) {
    return Feature::Of(child->GetSpecObject(kImportedFrom)) == &source;
  };
  const auto earlier = std::ranges::find_if(set.Children(), isItsImport);
  if (keepLink && earlier != set.Children().end()) return *earlier;

  const Feature_var imported = AddFeature(set, MechanicalFeature::kLateType, source.DisplayName());
  UpdatePastedObjectName(imported, {});
  if (keepLink) imported->SetSpecObject(kImportedFrom, &source);
  YORRedraw(set.Father());
  return imported;
}

template <class Interface>
class ImportManager : public Interface {
 public:
  bool IsImportable(const YORPathElement& source, const YORPathElement& target) const override {
    return Options().hasImports && RootOf(source) && RootOf(target) && RootOf(source) != RootOf(target);
  }

  HRESULT CheckImport(const YORPathElement&, const YORPathElement&, YORUnicodeString& message) const override {
    message = Options().importRefusal;
    return message.IsEmpty() ? S_OK : E_FAIL;
  }

  YORPathElement Import(const YORPathElement& source, const YORPathElement& target, bool keepLink) override {
    if (!IsImportable(source, target) || IsRefused(source, target) || !source.Leaf().Answers<YORIRymFeature>())
      return {};
    return ImportInto(*ImportsSetOf(*RootOf(target)), *Feature::Of(source.Leaf()), keepLink)->BuildPath(target);
  }

 protected:
  bool IsRefused(const YORPathElement& source, const YORPathElement& target) const {
    YORUnicodeString message;
    return IsImportable(source, target) && FAILED(CheckImport(source, target, message));
  }
};

class PartImportManager : public ImportManager<YORISpecImportManager> {
 public:
  // Nothing is imported before the pick is used.
  YORPathElement GetPathToDecode(const YORPathElement& picked, const YORPathElement& uiActivePath,
                                 const YORPathElement&) const override {
    return IsRefused(picked, uiActivePath) ? YORPathElement() : picked;
  }
};

class ProductImportManager : public ImportManager<YORIVudImportManager> {};

class YORMmuPartInfrastructureSettingCtrl : public YORIMmiPartInfrastructureSettingAtt {
 public:
  bool KeepsLinks() const override { return Options().keepsLinks; }
  bool ConfirmsLinks() const override { return Options().confirmsLinks; }
  bool LinksOnlyPublished() const override { return Options().publishedOnly; }
};

}  // namespace

YOR_REGISTER_CLASS(PartImportManager, CodeExtension, YORBaseUnknown, Part::kLateType);
YOR_REGISTER_TIE(PartImportManager, YORIImportManager);
YOR_REGISTER_TIE(PartImportManager, YORISpecImportManager);

YOR_REGISTER_CLASS(ProductImportManager, CodeExtension, YORBaseUnknown, Product::kLateType);
YOR_REGISTER_TIE(ProductImportManager, YORIImportManager);
YOR_REGISTER_TIE(ProductImportManager, YORIVudImportManager);

YOR_REGISTER_CLASS(YORMmuPartInfrastructureSettingCtrl, Component, YORBaseUnknown, YORNoLateType);

// The controller reads the answers at each call, so one serves all callers: a copy of thousands asks at each object.
struct SettingsController : HostState {
  const YORIMmiPartInfrastructureSettingAtt_var controller =
      YORInstantiateComponent("YORMmuPartInfrastructureSettingCtrl");
};

}  // namespace standin

YORIMmiPartInfrastructureSettingAtt_var YORGetPartInfrastructureSettings() {
  return standin::Options().hasSettings ? standin::Host::State<standin::SettingsController>().controller : nullptr;
}
