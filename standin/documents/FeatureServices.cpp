#include "Quillbook/host/knowledge/Names.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Names.h"

using standin::Feature;

YORISpecObject_var YORRym_GetFather(const YORBaseUnknown_var& object) {
  const Feature* feature = Feature::Of(object);
  return feature ? feature->GetFather() : nullptr;
}

YORIContainer_var YORRym_GetFeatContainer(const YORBaseUnknown_var& object) {
  const Feature* feature = Feature::Of(object);
  return feature ? feature->GetFeatContainer() : nullptr;
}

void YORRedraw(const YORBaseUnknown_var& object) {
  if (const YORIRedrawEvent_var drawn = object) drawn->Redraw();
}

YORUnicodeString YOROsmGetNextName(const YORUnicodeString& base, const YORBaseUnknown_var& root) {
  const YORIContainer_var container = YORRym_GetFeatContainer(root);
  return container ? container->GetNextName(base) : standin::NameIndex().Next(base.Characters());
}

namespace {

void TakeName(Feature& feature, const YORUnicodeString& name) {
  feature.UserName().IsEmpty() ? feature.SetName(name) : feature.SetAlias(name);
}

}  // namespace

// Most names have no back-quote, and are read where they are; most are free, and are taken without a copy.
void UpdatePastedObjectName(const YORISpecObject_var& object, const YORUnicodeString& name) {
  Feature* feature = Feature::Of(object);
  if (!feature) return;
  const std::u32string_view wanted = name.Characters();
  if (wanted.find(standin::kBackQuote) != std::u32string_view::npos) {
    return UpdatePastedObjectName(object, YORRymValueServices::SuppressBackQuote(name));
  }
  const bool isName = !wanted.empty() && wanted.find(standin::kPathSeparatorCharacter) == std::u32string_view::npos;
  if (!isName) return TakeName(*feature, feature->UniqueAmongSiblings(feature->DisplayName()));
  if (feature->IsTakenAmongSiblings(name)) return TakeName(*feature, feature->UniqueAmongSiblings(name));
  TakeName(*feature, name);
}

bool YORVudServices::Update(const YORISpecObject_var& feature) { return feature && feature->Update(); }

YORISpecObject_var YORRymParmServices::IsUnder(const YORISpecObject_var& ancestor, const YORISpecObject_var& object) {
  return ancestor && object && Feature::Of(object)->IsUnder(*Feature::Of(ancestor)) ? ancestor : nullptr;
}

bool YORRymServices::IsSpecUnderUdF(const YORBaseUnknown_var& object) {
  for (const Feature* feature = Feature::Of(object); feature; feature = feature->Father()) {
    if (feature->IsAKindOf("UdfFeature")) return true;
  }
  return false;
}

YORDocument* YORRymParmServices::GetDocument(const YORBaseUnknown_var& object) {
  const YORILinkableObject_var linkable = object;
  return linkable ? linkable->GetDocument() : nullptr;
}
