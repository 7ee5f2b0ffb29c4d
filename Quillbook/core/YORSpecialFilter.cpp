/*
 * Puts each parameter through a set of optional tests and keeps it only if every requested one
 * holds. When locality to a reference feature is asked for, the constructor gathers that feature's
 * local parameters and the sources of its publications. Keeps consults both sets through IsLocal,
 * so one filter can be asked about many parameters without gathering them again.
 */
#include "Quillbook/core/YORSpecialFilter.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/Publications.h"

namespace {

bool IsReal(const YORIRymParm_var& parameter) { return parameter->Type()->IsKindOf(YORParmDictionary::RealType()); }

bool IsInteger(const YORIRymParm_var& parameter) { return parameter->Type() == YORParmDictionary::IntegerType(); }

bool HasAuthorizedValues(const YORIRymParm_var& parameter) {
  const YORValueOptions* options = parameter->Options();
  return options && options->AuthorizedCount() > 0;
}

// Without infos the parameter's own driving relation decides; with them, only that of its source
// does.
bool IsDriven(const YORIRymParm_var& parameter, const YORBaseUnknown_var& publicationOrigin) {
  const auto infos = YORVudServices::GetInfosFromParmTechno(parameter, publicationOrigin);
  return (infos ? infos->source : parameter)->DrivingRelation() != nullptr;
}

}  // namespace

YORSpecialFilter::YORSpecialFilter(const Tests& tests, YORISpecObject_var referenceFeature)
    : tests_(tests), referenceFeature_(std::move(referenceFeature)) {
  if (tests_.localToReference && referenceFeature_) CollectLocalParameters();
}

void YORSpecialFilter::CollectLocalParameters() {
  const YORIParmPublisher_var root = YORRymParmServices::GetLocalLiteralsRoot(referenceFeature_);
  if (!root) return;
  localParameters_ = YOREditorContext::current_.VisibleParameterSet(root);

  // Sources are gathered rather than the publications themselves, because IsLocal looks a
  // technological parameter up by its source.
  YORListValYORBaseUnknown_var published;
  YORPuxServices::AddPublications(referenceFeature_, root, published);
  for (const YORBaseUnknown_var& parameter : published) {
    const auto infos = YORVudServices::GetInfosFromParmTechno(parameter, referenceFeature_);
    if (infos) publishedSources_.Insert(infos->source);
  }
}

bool YORSpecialFilter::Keeps(const YORIRymParm_var& parameter, const YORBaseUnknown_var& publicationOrigin) const {
  if (tests_.writable && parameter->IsReadOnly()) return false;
  if (tests_.readOnly && !parameter->IsReadOnly()) return false;
  if (tests_.real && !IsReal(parameter)) return false;
  // A parameter of exactly the integer type fails here even if it passes as real.
  if (tests_.realButNoInteger && (!IsReal(parameter) || IsInteger(parameter))) return false;
  if (tests_.withoutAuthorizedValues && HasAuthorizedValues(parameter)) return false;
  if (tests_.driven && !IsDriven(parameter, publicationOrigin)) return false;
  // Without a reference feature there is nothing to be local to, so the locality test lets the
  // parameter through.
  return !tests_.localToReference || !referenceFeature_ || IsLocal(parameter);
}

bool YORSpecialFilter::IsLocal(const YORIRymParm_var& parameter) const {
  // The set stays null when the feature has no root, and then no ordinary parameter is local.
  if (!YORRym_IsTechno(parameter)) return localParameters_ && localParameters_->Contains(parameter);
  const auto infos = YORVudServices::GetInfosFromParmTechno(parameter, referenceFeature_);
  // A technological parameter for which no infos are found counts as local.
  return !infos || publishedSources_.Contains(infos->source);
}
