#include "Quillbook/core/YORVudFilter.h"

namespace {

constexpr YORMsgCatalog kTexts("YORVudFilterRel");
constexpr const char* kAllKey = "YORVudFilterRel.Filter1";

constexpr struct {
  const char* key;
  const YORIRymType_var& (*type)();
} kKinds[] = {
    {"YORVudFilterRel.Filter2", YORRymContext::RelationExpFctType},
    {"YORVudFilterRel.Filter3", YORRymContext::RelationExpPgType},
    {"YORVudFilterRel.Filter4", YORRymContext::RelationExpCtrType},
    {"YORVudFilterRel.Filter5", YORRymContext::DesignTableType},
};

// Null for a text that names no kind of relation.
YORIRymType_var KindNamed(const YORUnicodeString& text) {
  for (const auto& kind : kKinds) {
    if (kTexts(kind.key) == text) return kind.type();
  }
  return nullptr;
}

}  // namespace

void YORVudFilterRel::InitFilter(const YORIParmPublisher_var& publisher, Objects& objects) {
  YORListValYORUnicodeString types{kTexts(kAllKey)};
  for (const auto& kind : kKinds) types.Append(kTexts(kind.key));
  OfferTypes(types, publisher);
  objects = YORParmDictionary::VisibleRelations(publisher, /*recursively=*/true);
}

YORVudFilter::Objects YORVudFilterRel::FilterBySpecifiedType(const YORUnicodeString& type, const Objects& input,
                                                             bool resetName) {
  if (input.IsEmpty()) return {};
  Objects output = input;
  if (type != kTexts(kAllKey)) {
    const YORIRymType_var kind = KindNamed(type);
    output.RemoveIf([&](const YORIRymRelation_var& relation) {
      return !relation || !relation->Type() || !relation->Type()->IsKindOf(kind);
    });
  }
  ShowAppliedType(type, output, resetName);
  return output;
}

YORUnicodeString YORVudFilterRel::GetNameToFilter(const YORBaseUnknown_var& object) const {
  const YORIRymRelation_var relation = object;
  return relation ? relation->Name() : YORUnicodeString();
}
