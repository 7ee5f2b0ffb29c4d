/*
 * Supplies the text, visibility, icon and link mask of a parameter's tree node. The label is built
 * in a fixed order: name, source, value, formula. Source and mask read the same link attributes,
 * and in both a contextual link goes before a publication link. Nothing is cached: the settings
 * are read again for each label.
 */
#include "Quillbook/document-integration/YORParmGraphNavig.h"

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/document-integration/YORNodeStatus.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/settings.h"

namespace {

constexpr YORMsgCatalog kMaterialTexts("YORMatMaterial");
constexpr const char* kMaskLinkUnknown = "I_MaskMMLUnknown";

struct ViewSettings {
  bool withValue = false;
  bool withFormula = false;
};

ViewSettings ReadViewSettings() {
  YORSettingRepository* const repository = YORSettingRepository::GetRepository("Knowledge");
  if (!repository) return {};
  // A missing setting counts as 0, which is off; any other number switches the part on.
  const ViewSettings settings = {repository->Read<int>("ParametersViewWithValue").value_or(0) != 0,
                                 repository->Read<int>("ParametersViewWithFormula").value_or(0) != 0};
  repository->SaveRepository();
  return settings;
}

// Null unless the parameter's link goes from document to document through a publication.
YORIXDLInput_var PublicationInputOf(const YORISpecAttrAccess_var& parameter) {
  // If both attributes are present, the contextual link hides the other one, and callers see no
  // publication input.
  if (parameter->HasAttribute(YORRYM_SPECATTR_ContextualLink)) return nullptr;
  return parameter->GetSpecObject(YORRYM_SPECATTR_RefRefLink);
}

// Where an external parameter comes from, if its link has a name for that.
std::optional<YORUnicodeString> SourceOf(const YORISpecAttrAccess_var& parameter) {
  if (!parameter || !parameter.Answers<YORISynchronize>()) return std::nullopt;
  if (const YORISpecAttrAccess_var link = parameter->GetSpecObject(YORRYM_SPECATTR_ContextualLink)) {
    // A contextual link without a container name ends the search: the publication path is not
    // tried instead.
    return link->IsValuated(YORRYM_SPECATTR_ContainerName)
               ? std::optional(link->GetString(YORRYM_SPECATTR_ContainerName))
               : std::nullopt;
  }

  const YORIXDLInput_var input = PublicationInputOf(parameter);
  const std::optional<YORUnicodeString> path = input ? input->GetPublicationPath() : std::nullopt;
  if (!path) return std::nullopt;
  const YORDocument* const document = input->GetPointedDocument();
  const YORIAlias_var root = document ? document->Root() : nullptr;
  // With root alias "Part1" and path "Length" this gives "Part1!Length". If the pointed document
  // or its alias cannot be had, the path stands alone.
  return root ? root->GetAlias() + "!" + *path : *path;
}

// Empty unless one of the user's formulas drives it.
YORUnicodeString FormulaOf(const YORIRymParm_var& parameter) {
  const YORIRymRelationExp_var relation = parameter->DrivingRelation();
  // A parameter can be driven by another kind of relation, or by one that is not in the user
  // state; its label then shows no formula.
  const bool isUserFormula = relation && relation->GetState() == YORIRymNaming::State::User &&
                             relation->Type()->IsKindOf(YORRymContext::RelationExpFctType());
  return isUserFormula ? relation->Body() : YORUnicodeString();
}

// Thousands of labels are made when a set opens: each is written in place.
void AppendShown(YORUnicodeString& label, const YORUnicodeString& shown) {
  label += U'=';
  label += shown;
}

bool IsLinked(const YORISpecAttrAccess_var& parameter) {
  // A plain reference is enough to be linked, although it has neither a contextual link nor a
  // publication. LinkMaskOf then uses the I_MaskRef masks for it.
  return parameter->HasAttribute(YORRYM_SPECATTR_ContextualLink) ||
         parameter->HasAttribute(YORRYM_SPECATTR_RefRefLink) || parameter->HasAttribute(YORRYM_SPECATTR_Reference);
}

const char* LinkMaskOf(const YORISpecAttrAccess_var& parameter) {
  const YORIActivateInternal_var activation = parameter;
  // Activation is tested first, so an inactive parameter shows that mask whatever the state of its
  // link. An object without the activation interface is treated the same way.
  if (!activation || activation->GetActivationStatus() != YORIActivateInternal::Status::Active) {
    return YORNodeMasks::kInactive;
  }

  const YORIXDLInput_var input = PublicationInputOf(parameter);
  // The link's status is not asked for when a publication input has no pointed document.
  if (input && !input->GetPointedDocument()) return kMaskLinkUnknown;
  // A contextual link counts as published by itself, a publication input only if it has a path.
  const bool isPublished =
      parameter->HasAttribute(YORRYM_SPECATTR_ContextualLink) || (input && input->GetPublicationPath());

  switch (YORRymParmServices::GetLinkStatus(parameter)) {
    case YORLinkStatus::Synchronized: return isPublished ? "I_VudMaskPublishedOK" : "I_MaskRefSync";
    case YORLinkStatus::Stale:
      if (!isPublished) return "I_MaskRefDesync";
      // Of the stale links, only a published one is checked for a wrong element type, which shows
      // as unresolved instead of out of date.
      return parameter->HasAttribute(YORRYM_SPECATTR_BadPointedElementType) ? YORNodeMasks::kUnresolved
                                                                            : "I_VudMaskPublishedKO";
    case YORLinkStatus::ElementNotFound:
    case YORLinkStatus::DocumentNotFound: return "I_MaskMMLBroken";
    default: return kMaskLinkUnknown;
  }
}

}  // namespace

bool YORParmGraphNavig::IsMaterial(const YORIRymParm_var& parameter) {
  // The name is compared with a catalogue text, so this half of the test depends on what the
  // catalogue returns; the type test does not.
  return parameter->RelativeName(YORRym_GetFather(parameter)) == kMaterialTexts("MaterialParameterName") ||
         parameter->IsA() == "Material";
}

YORListValYORUnicodeString YORParmGraphNavig::GetNodeLabels() {
  const YORIRymParm_var parameter = this;
  if (!parameter) return {};

  const YORUnicodeString name = parameter->RelativeName(YORRym_GetFather(parameter));
  YORUnicodeString label = YORPuxServices::GetNLSUdfParameterRelativeName(parameter, name);
  if (const auto source = SourceOf(parameter)) label += " (" + *source + ") ";

  const ViewSettings settings = ReadViewSettings();
  // For name "Length", value "10mm" and formula "Width*2", with both settings on, the label
  // becomes "Length=10mm=Width*2".
  if (settings.withValue) AppendShown(label, YORPuxServices::Show(parameter));
  if (settings.withFormula) {
    // An empty formula is left out together with its equals sign, so that the label does not end
    // in a bare "=".
    if (const YORUnicodeString formula = FormulaOf(parameter); !formula.IsEmpty()) AppendShown(label, formula);
  }
  YORListValYORUnicodeString labels;
  labels.Append(std::move(label));
  return labels;
}

bool YORParmGraphNavig::IsShownUnder(const YORINavigateObject_var&) {
  const YORIRymParm_var parameter = this;
  if (!parameter || parameter->IsHidden()) return false;
  const YORIRymParm::UserAccessMode mode = parameter->GetUserAccessMode();
  // Write access alone does not show a parameter: it must also be a material. Read-only parameters
  // stay out of the tree, even materials.
  return mode == YORIRymParm::UserAccessMode::User ||
         (mode == YORIRymParm::UserAccessMode::Write && IsMaterial(parameter));
}

std::optional<YORString> YORParmGraphNavig::GetIconName() const {
  const YORIIcon_var icon = this;
  return icon ? std::optional(icon->GetIconName()) : std::nullopt;
}

std::optional<YORString> YORParmGraphNavig::GetMaskName() const {
  const YORISpecAttrAccess_var parameter = this;
  // No mask at all for an unlinked parameter, so it is not marked inactive either.
  if (!parameter || !IsLinked(parameter)) return std::nullopt;
  const char* const mask = LinkMaskOf(parameter);
  // A mask whose pixmap name is not valid is dropped, and YORParmGraphModify then adds none.
  return YORGraphNode::isPixmapNameValid(mask) ? std::optional<YORString>(mask) : std::nullopt;
}

// An object that is not a feature counts as up to date, since IsOutOfDate is false for it.
bool YORParmGraphNavig::IsUpToDate() const { return !YORNodeStatus::IsOutOfDate(this); }
