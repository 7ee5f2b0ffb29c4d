// Design in context, imported parameters, and the creation of a parameter where the user works.
#include <algorithm>
#include <ranges>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/documents/ExternalReference.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Placement = YORPuxHybridBodyServices;

constexpr std::string_view kDrawingDocumentType = "YORDrawing";
constexpr std::string_view kProcessDocumentType = "YORProcess";
constexpr std::string_view kAnalysisDocumentType = "YORAnalysis";

// Where two paths meet at an object of this kind, a publication makes no difference.
constexpr std::string_view kKindWithoutPublications = "YOR3DDCOL";

YORIUIActivate_var ActivatedThrough(const YORBaseUnknown_var& element) {
  if (!element.Answers<YORIRymRelationSet>()) return element;
  if (YOROmbClusterPublicService::IsAClusterContainer(YORRym_GetFeatContainer(element))) return nullptr;
  return YORRymParmServices::GetLiteralsRoot(element);
}

YORBaseUnknown_var LowestCommonElement(const YORPathElement& picked, const YORPathElement& active) {
  for (const YORBaseUnknown_var& element : picked.Objects() | std::views::reverse) {
    if (active.Objects().Contains(element)) return element;
  }
  return nullptr;
}

bool IsReachedThroughPublication(YORPathElement& picked, const YORPathElement& active) {
  const YORBaseUnknown_var common = LowestCommonElement(picked, active);
  return common && !common->IsAKindOf(kKindWithoutPublications) && YORPuxServices::IsSelectionPublished(picked);
}

YORPuxServices::ContextKind KindOfContext(YORPathElement& picked, const YORDocument* pickedDocument,
                                          const YORPathElement& active, std::string_view rootType) {
  using enum YORPuxServices::ContextKind;
  const bool isPartOrProduct = rootType == YORPartDocumentType || rootType == YORProductDocumentType;
  if (IsReachedThroughPublication(picked, active) && isPartOrProduct) return Published;
  if (pickedDocument && pickedDocument->IsA() == kAnalysisDocumentType) return Other;
  return isPartOrProduct || rootType == kDrawingDocumentType ? Ordinary : Other;
}

// The first of the set that points to the parameter.
YORIRymParm_var ImportOf(const YORIRymParm_var& parameter, const YORIDescendants_var& set) {
  if (!set) return nullptr;
  const YORErrorScope brokenLinksDoNotMatter(YORErrorDisposal::Drop);
  auto imports =
      YOROnly<YORIRymParm>(YORDocumentServices::GetPointingCandidates(YORRym_GetFeatContainer(set), parameter));
  imports.RemoveIf([&](const YORIExternalLink_var& link) {
    return !link || YORRym_GetFather(link) != set || link->PointedElement() != parameter;
  });
  const auto positionOf = [&](const YORIRymParm_var& imported) { return set->GetPosition(imported); };
  return imports.IsEmpty() ? nullptr : std::ranges::min(imports, {}, positionOf);
}

// The product in whose context the parameter was imported, or null.
YORISpecObject_var ImportContextOf(const YORISpecAttrAccess_var& imported) {
  const YORISpecAttrAccess_var link = imported ? imported->GetSpecObject(YORRYM_SPECATTR_ContextualLink) : nullptr;
  return link ? link->GetSpecObject(YORRYM_SPECATTR_LinkContext) : nullptr;
}

bool IsAtomOrList(const YORIRymType_var& type) {
  return type->IsKindOf(YORRymContext::AtomType()) || type->IsKindOf(YORParmDictionary::ListType());
}

// The part at whose in-work object the user wants a new parameter, or null.
YORIPrtPart_var AskForPlacement(const YORIParmPublisher_var& publisher) {
  const auto answer = Placement::AskIfAppendObjectInHybridBody(publisher, Placement::kTexts("Parameter"));
  return answer.yes ? answer.part : nullptr;
}

YORIRymParm_var CreateUserParameter(const YORIRymType_var& type, const YORIParmPublisher_var& destination) {
  const YORIRymParm_var parameter = YORVudServices::CreateParmFromSelectedFeature(type, destination);
  if (!parameter) return nullptr;
  parameter->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
  YORVudServices::BindToLiteralsRoot(parameter, YORVudServices::GetLocalLiteralsRoot(destination));
  if (const YORISpecObject_var father = YORRym_GetFather(parameter); father && IsAtomOrList(type)) {
    UpdatePastedObjectName(parameter, parameter->RelativeName(father));
  }
  return parameter;
}

HRESULT MoveToInWorkObject(const YORIRymParm_var& parameter, const YORISpecObject_var& inWork) {
  using enum Placement::ReorderPosition;
  return Placement::MoveObject(parameter, inWork, Placement::IsAShapeBody(inWork) ? End : After,
                               {.check = true, .makeInWork = true});
}

}  // namespace

YORISpecObject_var YORPuxServices::GetRootUIActivate(const YORPathElement& path) {
  for (const YORBaseUnknown_var& element : path.Objects() | std::views::reverse) {
    const YORIUIActivate_var activated = ActivatedThrough(element);
    if (const OrvelProduct_var product = activated) return product->GetReferenceProduct();
    if (activated) return activated;
  }
  return nullptr;
}

YORPuxServices::UnderRootProduct YORPuxServices::IsElementUnderTheRootProduct(const YORPathElement& picked,
                                                                              const YORPathElement& active) {
  OrvelProduct_var root = GetRootUIActivate(active);
  if (!root) root = active.Find<OrvelProduct>();
  if (!picked || !root) return UnderRootProduct::Unknown;

  const bool isUnder = std::ranges::any_of(picked.Objects(), [&root](const OrvelProduct_var& product) {
    return product && product->GetReferenceProduct() == root;
  });
  return isUnder ? UnderRootProduct::Yes : UnderRootProduct::No;
}

YORPuxServices::ContextAnswer YORPuxServices::DesignInContext(YORPathElement& picked, const YORPathElement& active) {
  const YORDocument* rootDocument = YORRymParmServices::GetDocument(GetRootUIActivate(active));
  const YORDocument* pickedDocument = YORRymParmServices::GetDocument(picked.Find<YORISpecObject>());
  if (!picked || !rootDocument || pickedDocument == rootDocument) return {};

  const YORString& rootType = rootDocument->IsA();
  if (rootType == kProcessDocumentType || rootType == kAnalysisDocumentType) return {};
  if (rootType == YORProductDocumentType && IsElementUnderTheRootProduct(picked, active) == UnderRootProduct::Yes) {
    return {};
  }
  return {.inOtherContext = true, .kind = KindOfContext(picked, pickedDocument, active, rootType)};
}

YORIRymParm_var YORPuxServices::IsAlreadyImported(const YORIRymParm_var& parameter, const YORPathElement& path) {
  if (!parameter) return nullptr;
  const YORIRymParm_var imported = ImportOf(parameter, YOREditorContext::current_.ExternalParameterSet());
  const YORISpecObject_var context = path ? ImportContextOf(imported) : nullptr;
  return !context || path.Objects().Contains(context) ? imported : nullptr;
}

YORIRymParm_var YORPuxServices::IsAlreadyImportedFromYORPathElement(const YORIRymParm_var& parameter,
                                                                    const YORPathElement& path) {
  return parameter ? ImportOf(parameter, path.Find<YORIRymParameterSet>()) : nullptr;
}

YORPuxServices::CreatedParameter YORPuxServices::CreateParmFromSelectedFeature(const YORIRymType_var& type,
                                                                               const YORIParmPublisher_var& publisher,
                                                                               bool offerPlacement) {
  if (!type || !publisher) return {};
  const bool asks = offerPlacement && YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() && IsAtomOrList(type);
  const YORIPrtPart_var part = asks ? AskForPlacement(publisher) : nullptr;
  const YORISpecObject_var inWork = part ? part->GetCurrentFeature() : nullptr;

  const YORIRymParm_var parameter = CreateUserParameter(type, part ? Placement::DestinationAt(inWork) : publisher);
  if (!parameter) return {};
  if (!inWork) return {S_OK, parameter};

  const HRESULT moved = MoveToInWorkObject(parameter, inWork);
  part->SetCurrentFeature(parameter);
  return {FAILED(moved) ? moved : S_OK, parameter};
}
