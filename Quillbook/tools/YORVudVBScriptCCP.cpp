#include "Quillbook/tools/YORVudVBScriptCCP.h"

#include "Quillbook/host/knowledge/Sets.h"

namespace {

bool CarriesScripts(const YORFormat* format) { return YORIsFormat(format, YORFormat::kPart, YORFormat::kResult); }

// Answers the name that the copy then has.
YORUnicodeString NameAfter(const YORIAlias_var& source, const YORISpecObject_var& copy) {
  const YORIAlias_var alias = copy;
  if (!source || !alias) return copy->GetDisplayName();
  alias->SetAlias(source->GetAlias());
  return source->GetAlias();
}

}  // namespace

bool YORVudVBScriptCCP::BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) {
  return CarriesScripts(format) && ObjectCCP_SPEC::BoundaryExtract(objects, others, format);
}

bool YORVudVBScriptCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  ObjectCCP_SPEC::Update(associations, format, targets);
  if (!CarriesScripts(format)) return true;
  const YORISpecObject_var script = this;
  if (!script) return false;
  const YORIContainer_var container = script->GetFeatContainer();
  if (!container) return true;

  const YORUnicodeString name = NameAfter(associations.WasAssociatedTo(script), script);
  if (YORSpecIsClipSource(container)) return true;

  using namespace YORRymParmServices;
  if (!script->GetFather()) AddToCurrentMacrosSet(script, GetLocalLiteralsRoot(nullptr, container));
  UpdatePastedObjectName(script, name);
  return true;
}
