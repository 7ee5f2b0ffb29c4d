/*
 * Copies a parameter into the container that a destination path leads to, and files the copy
 * there. Import first looks for an earlier import, then has MakeCopy create one and FileUnder put
 * it into a parameter set. On the way the shared editor context is given the destination's root,
 * and keeps it afterwards.
 */
#include "Quillbook/document-integration/YORRymParmImport.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/documents/Import.h"

namespace {

bool PrefersPublication(YORISpecImport::Mode mode) {
  // Each mode but Direct prefers a publication. If the choice is left to the user and there are no
  // settings, publications are preferred too.
  if (mode != YORISpecImport::Mode::AsUserPrefers) return mode != YORISpecImport::Mode::Direct;
  const YORIMmiPartInfrastructureSettingAtt_var settings = YORGetPartInfrastructureSettings();
  return !settings || settings->LinksOnlyPublished();
}

YORIRymParm_var MakeCopy(const YORIVudInternalFactory_var& factory, const YORPathElement& source,
                         const YORPathElement& destination, YORISpecImport::Mode mode) {
  if (PrefersPublication(mode)) {
    // A preference, not a demand: when this yields nothing, the parameter itself is imported.
    if (const YORIRymParm_var published = factory->ImportPublished(source, destination)) return published;
  }
  const YORIRymParm_var parameter = source.Find<YORIRymParm>();
  return parameter ? factory->ImportParameter(parameter, /*keepLink=*/true) : nullptr;
}

void FileUnder(const YORIParmPublisher_var& root, const YORISpecObject_var& imported) {
  const bool isExternal = imported.Answers<YORIExternalLink>();
  // Has to come first, since AddToCurrentExternalParamSet is handed no root and goes by the
  // context.
  YOREditorContext::current_.SetRoot(root);
  if (isExternal) {
    YOREditorContext::current_.AddToCurrentExternalParamSet(imported);
  } else {
    YORRymParmServices::AddToCurrentParameterSet(imported, root);
  }
  UpdatePastedObjectName(imported, imported->GetName());
  if (isExternal) YORIRymParm_var(imported)->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
}

}  // namespace

YORISpecObject_var YORRymParmImport::Import(const YORPathElement& source, const YORPathElement& destination,
                                            Mode mode) {
  if (!source || !destination) return nullptr;
  if (const auto earlier = YORPuxServices::IsAlreadyImportedFromYORPathElement(this, destination)) return earlier;

  const YORIContainer_var container = YORRym_GetFeatContainer(destination.Find<YORISpecObject>());
  const YORIVudInternalFactory_var factory = container;
  const YORILiteralsRoot_var literals = container;
  const YORIParmPublisher_var root = literals ? literals->GetRoot() : nullptr;
  // Factory and root are both required before copying, so no copy is made that could not be filed.
  const YORISpecObject_var imported = factory && root ? MakeCopy(factory, source, destination, mode) : nullptr;
  if (!imported) return nullptr;

  FileUnder(root, imported);
  YORPuxServices::CopyUserInfo(this, imported);
  return imported;
}
