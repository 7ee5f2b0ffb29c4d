#include "Quillbook/document-integration/YORPasteSupport.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/text/Catalog.h"

namespace YORPasteSupport {
namespace {

constexpr YORMsgCatalog kInspectorTexts("YORParamInspectorFrame");
constexpr YORMsgCatalog kErrorTexts("YORRymErrors");

// The digits are never converted, so there may be any number of them.
bool StartsWithNonZeroNumber(const YORUnicodeString& text) {
  const YORUnicodeString number = text.Trimmed();
  int offset = number[0] == U'+' || number[0] == U'-' ? 1 : 0;
  while (number[offset] == U'0') ++offset;
  return number[offset] >= U'1' && number[offset] <= U'9';
}

}  // namespace

YORPasteStage StageOf(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) {
  if (YORSpecIsClipSource(YORRym_GetFeatContainer(copy))) return YORPasteStage::IntoClipboard;
  const YORIContainer_var origin = YORRym_GetFeatContainer(source);
  return origin && !YORSpecIsClipSource(origin) ? YORPasteStage::Cross : YORPasteStage::OutOfClipboard;
}

bool IsOldMode() { return YORGetEnv("RYM_OLD_CCP").has_value(); }

YORUnicodeString StripNumericSuffix(const YORUnicodeString& name) {
  const int underscore = name.FindLast("_");
  if (underscore == YORUnicodeString::kNotFound) return name;
  return StartsWithNonZeroNumber(name.SubString(underscore + 1)) ? name.SubString(0, underscore) : name;
}

bool IsNamedApartFrom(const YORISpecObject_var& feature, const YORISpecObject_var& prototype) {
  return StripNumericSuffix(feature->GetName()) != StripNumericSuffix(prototype ? prototype->GetName() : "");
}

bool HasChosenAlias(const YORISpecObject_var& feature) {
  const YORISpecAttrAccess_var attributes = feature;
  return attributes && attributes->HasAttribute(YORRYM_SPECATTR_AliasName);
}

YORUnicodeString AliasOr(const YORBaseUnknown_var& object, const YORUnicodeString& otherwise) {
  const YORIAlias_var alias = object;
  return alias ? alias->GetAlias() : otherwise;
}

bool IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type()->IsKindOf(YORRymContext::RelationExpFctType());
}

bool IsFatherPasted(const YORISpecObject_var& copy, const YORBaseUnknown_Associations& associations) {
  const YORISpecObject_var father = copy ? copy->GetFather() : nullptr;
  return father && associations.WasAssociatedTo(father);
}

YORIParmPublisher_var RootOf(const YORILiteralsRoot_var& literalsRoot) {
  return literalsRoot ? literalsRoot->GetRoot() : nullptr;
}

bool GoesFromPartToProduct(const YORBaseUnknown_var& feature, const YORFormat* format) {
  if (!YORIsFormat(format, YORFormat::kProduct)) return false;
  const YORIContainer_var container = YORRym_GetFeatContainer(feature);
  return container && container->IsA() == YORFormat::kPart;
}

bool InsertBefore(const YORISpecObject_var& sibling, const YORISpecObject_var& feature) {
  const YORIDescendants_var father = sibling ? sibling->GetFather() : nullptr;
  return father && father->InsertAt(father->GetPosition(sibling), feature);
}

void ForgetPastedCopies() {
  YOREditorContext::current_.PasteSources_.RemoveAll();
  YOREditorContext::current_.PastedCopies_.RemoveAll();
}

void RefuseDeletion(YORListValYORBaseUnknown_var& objects, const YORISpecObject_var& feature, std::string_view key,
                    std::string_view summaryKey) {
  objects.RemoveValue(feature);
  if (const YORIContainer_var container = YORRym_GetFeatContainer(feature)) {
    YORRymValueServices::AddDelayedMessage(container, feature->GetDisplayName(), kInspectorTexts(key),
                                           kErrorTexts(summaryKey), "W");
  }
}

}  // namespace YORPasteSupport
