#include "Quillbook/core/YORRymSelectionAgent.h"

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr YORMsgCatalog kTexts("YORRymSelectionAgent");

// A product that is under data management in this mode takes no link to another component.
constexpr int kPDMModeWithoutLinks = 5;

bool DataManagementAllowsLinks(const OrvelProduct_var& product) {
  const OrvelProduct_var reference = product ? product->GetReferenceProduct() : nullptr;
  if (!reference) return true;
  const std::optional<YORPDMContext> context = YORVudServices::GetPDMContext(reference);
  return context && !(context->inContext && context->mode == kPDMModeWithoutLinks);
}

bool LinksOnlyPublished() {
  const YORIMmiPartInfrastructureSettingAtt_var settings = YORGetPartInfrastructureSettings();
  return settings && settings->LinksOnlyPublished();
}

}  // namespace

YORRymSelectionAgent::YORRymSelectionAgent(YORString name) : YORPathElementAgent(std::move(name)) { CopyEditorPaths(); }

void YORRymSelectionAgent::SetSelectionMode(SelectionMode mode, const YORIRymRelation_var& relation) {
  mode_ = mode;
  if (mode == SelectionMode::Free) {
    CopyEditorPaths();
  } else if (const YORIBuildPath_var builder = relation) {
    uiActivePath_ = referencePath_ = builder->BuildPath();
  }
}

void YORRymSelectionAgent::CopyEditorPaths() {
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  uiActivePath_ = editor->GetUIActivePath();
  referencePath_ = editor->GetReferencePath();
}

YORPathElement YORRymSelectionAgent::DecodePath(const YORPathElement& picked) {
  if (!picked) return {};
  SetMessage({});
  if (!IsPlacedUsably(picked.Leaf())) return {};

  YORPathElement path = picked;  // the services may lengthen it
  const YORPathElement uiActivePath = YORCurrentUIActivePath();
  const bool inOtherContext = YORPuxServices::DesignInContext(path, uiActivePath).inOtherContext;
  if (inOtherContext && !AllowsContextualLink(path, uiActivePath)) return {};

  // The published-only setting takes the place of the selection mode.
  if (!LinksOnlyPublished()) {
    return mode_ == SelectionMode::Free ? YORPathElementAgent::DecodePath(path) : DecodeInParameterMode(path);
  }
  YORPathElement decoded = YORPathElementAgent::DecodePath(path);
  if (!inOtherContext || !decoded || YORPuxServices::IsSelectionPublished(decoded)) return decoded;
  SetMessage(kTexts("PubOnly"));
  return {};
}

bool YORRymSelectionAgent::IsPlacedUsably(const YORISpecObject_var& feature) const {
  using Placement = YORPuxHybridBodyServices;
  const bool isRestricted = YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() && objectContext_ &&
                            Placement::FilterShouldBeApplied(objectContext_);
  if (!isRestricted || !feature) return true;
  return Placement::IsSpecUsableInContext(Placement::GetIWOFromSpecReference(objectContext_), feature,
                                          Placement::UsableFeatures::UpToInWorkObject);
}

bool YORRymSelectionAgent::AllowsContextualLink(const YORPathElement& picked, const YORPathElement& uiActivePath) {
  const OrvelProduct_var designed = uiActivePath.Find<OrvelProduct>();
  if (!DataManagementAllowsLinks(designed)) return false;

  const YORContextualLinkVerdict verdict = YORPuxServices::CheckContextualLink(picked.Find<OrvelProduct>(), designed);
  if (verdict.IsRefusal()) SetMessage(verdict.message);
  return !verdict.IsRefusal();
}

YORPathElement YORRymSelectionAgent::DecodeInParameterMode(const YORPathElement& picked) {
  if (const YORIRymParm_var parameter = picked.Leaf()) {
    const YORIRymType_var& type = parameter->Type();
    return type && type->IsKindOf(YORRymContext::AtomType()) ? picked : YORPathElement();
  }
  const YORISpecImportManager_var manager = picked.Find<YORISpecImportManager>();
  const YORPathElement path = manager ? manager->GetPathToDecode(picked, uiActivePath_, referencePath_) : picked;
  return path ? YORPathElementAgent::DecodePath(path) : YORPathElement();
}
