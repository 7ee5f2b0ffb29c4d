// What a copy takes along, the making of a linked result, and what may be deleted.
#include "Quillbook/document-integration/YORRymParmCCP.h"

#include <ranges>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

using ContextKind = YORPuxServices::ContextKind;
using YORRymParmServices::GetDocument;
using YORRymServices::IsSpecUnderUdF;

constexpr YORMsgCatalog kSelectionTexts("YORRymSelectionAgent");
constexpr YORMsgCatalog kPasteTexts("YORCCPNotify");

bool LinksOnlyPublished() {
  const YORIMmiPartInfrastructureSettingAtt_var settings = YORGetPartInfrastructureSettings();
  // Without settings there is no restriction.
  return settings && settings->LinksOnlyPublished();
}

// A linked result is held back only while the settings demand published links and the parameter is
// not published. The formats listed last do not take a parameter at all; any other format does.
bool CanBeCopiedAs(const YORIRymParm_var& parameter, const YORFormat* format) {
  if (YORIsFormat(format, YORFormat::kResult)) {
    return !LinksOnlyPublished() || YORVudServices::IsParameterPublished(parameter);
  }
  return !YORIsFormat(format, YORFormat::kMaterial, YORFormat::kResultFlat, YORFormat::kResultAllViews,
                      YORFormat::kResultWithLinkAllViews);
}

// A result stands for its parameter's value alone, so no relation goes with it.
bool IsResultFormat(const YORFormat* format) {
  return YORIsFormat(format, YORFormat::kResult, YORFormat::kResultWithoutLink);
}

// Null when it has none, or that is to stay behind.
YORIRymRelation_var FormulaToTakeAlong(const YORIRymParm_var& parameter, const YORFormat* format) {
  if (IsResultFormat(format)) return nullptr;
  const YORIRymRelation_var formula = parameter->DrivingRelation();
  // The formula stays behind if either end lies under a UdF, since the pair could not be copied as
  // a whole from outside it.
  if (!YORPasteSupport::IsFormula(formula) || IsSpecUnderUdF(parameter) || IsSpecUnderUdF(formula)) return nullptr;
  if (YORRym_IsNewLitt(parameter) && YORRym_GetFather(parameter).Answers<OrvelProduct>()) return nullptr;
  // A formula that lives in another document than its parameter is not taken along.
  return GetDocument(YORRym_GetFeatContainer(formula)) == GetDocument(parameter) ? formula : nullptr;
}

YORPathElement OwnPathOf(const YORIBuildPath_var& object) { return object ? object->BuildPath() : YORPathElement(); }

// The last selected path that holds a part, or else the UI-active one if that does.
YORPathElement TargetPartPath() {
  YORFrmEditor* const editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return {};
  for (const YORPathElement& path : editor->GetCSO()->Elements() | std::views::reverse) {
    if (path.Find<YORIPrtPart>()) return path;
  }
  return editor->GetUIActivePath().Find<YORIPrtPart>() ? editor->GetUIActivePath() : YORPathElement();
}

// The user's selection goes before the part that the paste was given. The path can be empty, and
// the import of a published parameter is then left out.
YORPathElement TargetPath(const YORIPrtPart_var& part) {
  if (YORPathElement path = TargetPartPath()) return path;
  const OrvelProduct_var product = part ? part->GetProduct() : nullptr;
  return OwnPathOf(product ? product->GetReferenceProduct() : nullptr);
}

// How the source is to be linked to; none, once the user has been told, when it may not be.
std::optional<ContextKind> PrepareImport(const YORISpecImportManager_var& manager, YORPathElement& source,
                                         const YORPathElement& target) {
  // Stays the answer when there is no manager, a path is empty or the source is not importable;
  // none of these is an error here.
  ContextKind kind = ContextKind::Published;
  if (manager && source && target && manager->IsImportable(source, target)) {
    kind = YORPuxServices::DesignInContext(source, target).kind;
    if (YORUnicodeString objection; FAILED(manager->CheckImport(source, target, objection))) {
      YORShowError(objection, {});
      return std::nullopt;
    }
  }
  // Also reached when the block above was skipped, so the demand for published links holds for
  // every kind of context.
  if (LinksOnlyPublished() && !YORPuxServices::IsSelectionPublished(source)) {
    YORShowError(kSelectionTexts("PubOnly"), kPasteTexts("Paste"));
    return std::nullopt;
  }
  return kind;
}

// The parameter that a result on the clipboard stands for; null once that is gone.
YORIRymParm_var ReferencedBy(const YORISpecAttrAccess_var& result) {
  const YORISpecObject_var referenced = result ? result->GetSpecObject(YORRYM_SPECATTR_Reference) : nullptr;
  const YORIRymParm_var resolved = YORRymResolveLiteralReference(referenced);
  // The resolved parameter counts only if it is of the new kind. Otherwise the stored reference is
  // used as it is, and comes out null if it is no parameter.
  return YORRym_IsNewLitt(resolved) ? resolved : YORIRymParm_var(referenced);
}

bool IsExternal(const YORISpecObject_var& parameter) {
  const YORISpecObject_var father = parameter->GetFather();
  return parameter.Answers<YORIExternalLink>() || (father && father->GetName() == YORRYM_SPEC_ExternalParameterSet);
}

bool BelongsToAFeature(const YORISpecObject_var& parameter) {
  const YORISpecObject_var father = parameter->GetFather();
  // The second half runs only for a father that is a parameter set, so the father can be used
  // there without another test. A parameter in such a set is free unless the set's own father lies
  // under a UdF.
  return !father.Answers<YORIRymParameterSet>() || IsSpecUnderUdF(father->GetFather());
}

void AnnounceDeletion(const YORIRymParm_var& parameter) {
  if (const YORIRymHaldenObjectFinder_var finder = YORRym_GetFeatContainer(parameter)) {
    finder->FindManagedObject(parameter, YORIRymHaldenObjectFinder::kForDeletion, "Delete interactif d'un parametre");
  }
}

}  // namespace

bool YORRymParmCCP::BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) {
  const YORIRymParm_var parm = this;
  YOR_ASSERT(NULL_var != parm);
  if (!CanBeCopiedAs(parm, format)) {
    // Answering true after taking the parameter out lets the rest of the selection be copied
    // without it.
    objects.RemoveValue(parm);
    return true;
  }
  // The formula may already be listed, through the selection or another parameter, and must not be
  // added twice.
  if (const YORIRymRelation_var formula = FormulaToTakeAlong(parm, format); formula && !objects.Contains(formula)) {
    objects.Append(formula);
  }
  // A parameter of the new kind ends here; the base class adds its boundary only for the others.
  return YORRym_IsNewLitt(parm) || ObjectCCP_SPEC::BoundaryExtract(objects, others, format);
}

bool YORRymParmCCP::Create(Associations& associations, const YORFormat* format) {
  const YORISpecObject_var feature = this;
  // Only a linked result is made here. Any other format goes to the base class, except for a
  // parameter of the new kind, for which the answer is false.
  if (!feature || !YORIsFormat(format, YORFormat::kResult)) {
    return !YORRym_IsNewLitt(this) && ObjectCCP_SPEC::Create(associations, format);
  }
  // The container that this stage has paired with the source's own is where the result goes;
  // without one, nothing can be made.
  const YORIVudInternalFactory_var factory = associations.IsAssociatedTo(feature->GetFeatContainer());
  if (!factory) return false;
  const YORIRymParm_var result =
      YORSpecIsClipSource(factory) ? CreateResultOnClipboard(factory) : CreateResultInDocument(factory);
  if (!result) return false;
  YORPuxServices::CopyUserInfo(feature, result);
  // Comes last, so a result that could not be made leaves no association behind.
  associations.AddAssociation(feature, result);
  return true;
}

YORIRymParm_var YORRymParmCCP::CreateResultOnClipboard(const YORIVudInternalFactory_var& factory) const {
  const YORIRymParm_var source = this;
  const YORIRymParm_var result = factory->ImportParameter(source, /*keepLink=*/true);
  // A name given by renaming is carried over as a renaming, any other as a local name, so the
  // result counts as renamed only if its source does.
  if (result) source->IsRenamed() ? result->Rename(source->Name()) : result->SetLocalName(source->LocalName());
  return result;
}

YORIRymParm_var YORRymParmCCP::CreateResultInDocument(const YORIVudInternalFactory_var& factory) const {
  const YORIPrtContainer_var container = factory;
  // Null when the factory belongs to no part. No import check is made then, but the rule on
  // published links still applies.
  const YORIPrtPart_var part = container ? container->GetPart() : nullptr;
  YORPathElement source = SourcePath();
  const YORPathElement target = TargetPath(part);
  // The source goes in by reference, and the import below uses it as this call leaves it.
  const std::optional<ContextKind> kind = PrepareImport(part, source, target);
  if (!kind) return nullptr;

  if (kind == ContextKind::Published && source && target) {
    // If this gives nothing, the paste goes on to a direct link to the referenced parameter.
    if (YORIRymParm_var result = factory->ImportPublished(source, target)) return result;
  }
  const YORIRymParm_var referenced = ReferencedBy(this);
  return referenced ? factory->ImportParameter(referenced, /*keepLink=*/true) : nullptr;
}

YORPathElement YORRymParmCCP::SourcePath() const {
  // Without a recorded path, the path of the object's prototype has to do.
  return sourcePath_ ? sourcePath_ : OwnPathOf(YORSpecObjServices::GetPrototype(this));
}

bool YORRymParmCCP::BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) {
  if (YORRym_IsNewLitt(this)) return true;
  // The base class goes first, so what is taken out below stays out. Its answer is not used: a
  // refusal shows in the list of objects, and this method answers true in every case.
  ObjectCCP_SPEC::BoundaryRemove(objects, others, format);
  const YORIRymParm_var parameter = this;
  if (!parameter) return true;

  // The order of the cases matters. A parameter in user access mode is deleted normally, even if
  // it is external. An external one is kept when dragged, and otherwise has its link broken. Only
  // what is left is tested for belonging to a feature, and then refused.
  if (parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User) {
    AnnounceDeletion(parameter);
  } else if (IsExternal(parameter) && YORCCP_Actor::IsDragAndDrop()) {
    // Taken off the list, so that dragging an external parameter away does not delete it at its
    // source.
    objects.RemoveValue(parameter);
  } else if (IsExternal(parameter)) {
    YORRymParmFeatureSimple::Break(parameter);
  } else if (BelongsToAFeature(parameter)) {
    YORPasteSupport::RefuseDeletion(objects, parameter, "YORParamInspectorFrame.FormatWarning_.Text");
  }
  return true;
}
