/*
 * Keeps the functions and attributes that bodies can use, and answers the host's questions about
 * types, packages, keywords and operators. A function is held under its package and under its
 * name, so whatever replaces or clears functions must treat both indexes alike. Changes to the
 * vocabulary pass through NoteDictionaryChange, whose count tells callers when answers they have
 * kept are out of date. The type dictionary keeps nothing itself and asks the current vocabulary
 * each time.
 */
#include "standin/language/Vocabulary.h"

#include <numbers>

#include "standin/language/Library.h"

namespace standin::language {
namespace {

using namespace YORRymContext;

// FindConstant and ConstantNames both read this table, so a constant added here is found as well
// as listed.
constexpr std::pair<const char*, double> kConstants[] = {{"PI", std::numbers::pi}, {"E", std::numbers::e}};
constexpr const char* kLiteralsPackage = "YORPackageLiterals";
constexpr const char* kFeaturesPackage = "YORPackageFeatures";

// Across runs of the host, so that what one run read is never taken for another's.
std::int64_t dictionaryChanges = 0;

// Whether nothing can be of just that type.
bool IsAbstract(const YORIRymType_var& type) {
  return type == AtomType() || type == EnumType() || type == DimensionType() || type == VoidType();
}

// A null type counts as one with statements, so that a caller who names no relation type is
// offered every keyword and operator.
bool HasStatements(const YORIRymType_var& type) {
  return !type || type->IsKindOf(RelationExpPgType()) || type == ActionType() || type == ReactionType();
}

// Has no state, so a new one can be made for each request and still give the same answers as the
// others.
class TypeDictionary : public YORITypeDictionary {
 public:
  YORListValYORUnicodeString Packages() const override {
    YORListValYORUnicodeString packages{kLiteralsPackage, kFeaturesPackage};
    packages.AppendAll(Vocabulary::Current().Packages());
    // The vocabulary lists one of these two as well when a function was added under it.
    packages.RemoveDuplicates();
    return packages;
  }

  YORListVal<YORIRymSignature_var> FunctionsOf(const YORUnicodeString& package) const override {
    return YOROnly<YORIRymSignature>(Vocabulary::Current().InPackage(package));
  }

  YORListVal<YORIRymSignature_var> FunctionsNamed(const YORUnicodeString& name) const override {
    return YOROnly<YORIRymSignature>(Vocabulary::Current().Named(name));
  }

  YORListVal<YORIRymType_var> TypesOf(const YORUnicodeString& package) const override {
    // Types are sorted into these two packages only; a package known just for its functions has
    // none.
    if (package != kLiteralsPackage && package != kFeaturesPackage) return {};
    YORListVal<YORIRymType_var> types = AllTypes();
    types.RemoveIf([&](const YORIRymType_var& type) { return IsAbstract(type) || PackageOf(type) != package; });
    return types;
  }

  YORUnicodeString PackageOf(const YORIRymType_var& type) const override {
    return type->IsKindOf(AtomType()) ? kLiteralsPackage : kFeaturesPackage;
  }

  // Gives only what was added for this very type, not what its super types have. AttributeValue
  // does climb to them, through FindAttribute.
  YORListVal<YORAttributeInfos> AttributesOf(const YORIRymType_var& type) const override {
    YORListVal<YORAttributeInfos> attributes;
    for (const Function_var& attribute : Vocabulary::Current().AttributesOf(type)) {
      attributes.Append({.NLSName = attribute->Name(), .Name = attribute->Name(), .Type = attribute->ResultType()});
    }
    return attributes;
  }

  YORRymValue AttributeValue(const YORIInstance_var& instance, const YORUnicodeString& name) const override {
    const Function_var attribute = Vocabulary::Current().FindAttribute(instance->GetInstanceType(), name);
    // The call gets a view of this one value, which must therefore live until the call has
    // returned.
    const YORRymValue object{YORBaseUnknown_var(instance)};
    return attribute ? attribute->Call({&object, 1}) : YORRymValue();
  }
};

}  // namespace

Vocabulary::Vocabulary() {
  AddLibrary(*this);
  NoteDictionaryChange();
}

void Vocabulary::Add(const YORUnicodeString& package, Function::Definition definition) {
  const auto function = YORMake<Function>(std::move(definition));
  function->SetCategory(package);
  Add(function);
}

// A twin has the same name and the same argument types in the same order; names of arguments and
// the result type do not count. So f(Real) replaces another f(Real) but stands beside f(String).
void Vocabulary::Add(const Function_var& function) {
  Functions& namesakes = byName_[function->Name()];
  const auto twin = std::ranges::find_if(namesakes, [&](const Function_var& other) {
    return std::ranges::equal(other->Arguments(), function->Arguments(), {}, &YORRymTypedName::type,
                              &YORRymTypedName::type);
  });
  if (twin != namesakes.end()) {
    // The old function may be in another package than the new one, so every package is searched.
    // This has to come before the assignment below, after which `twin` no longer leads to the old
    // function.
    for (auto& [package, functions] : byPackage_) functions.RemoveValue(*twin);
    *twin = function;
  } else {
    namesakes.Append(function);
  }

  // Makes an empty list for the first function of a package and otherwise finds the one there is.
  const auto [package, isNew] = byPackage_.try_emplace(function->Category());
  package->second.Append(function);
  if (isNew) packages_.Append(function->Category());
  NoteDictionaryChange();
}

// An attribute is kept as a function with one argument, the object it is read from, so it can be
// called like any other function. It is filed under the name of its owner's type, which is also
// how AttributesOf looks it up.
void Vocabulary::AddAttribute(const YORIRymType_var& owner, YORRymTypedName attribute,
                              std::function<YORRymValue(const YORRymValue&)> read) {
  attributes_[owner->Name()].Append(YORMake<Function>(Function::Definition{
      .name = std::move(attribute.name),
      .arguments = {{"object", owner}},
      .result = std::move(attribute.type),
      .body = [read = std::move(read)](Function::Values values) { return read(values[0]); },
      .kind = YORRymSignatureKind::Member,
  }));
  NoteDictionaryChange();
}

Function_var Vocabulary::FindAttribute(const YORIRymType_var& owner, const YORUnicodeString& name) const {
  // Starts at the type itself, so its own attribute hides one of the same name further up. The
  // climb ends at a type without a super type.
  for (YORIRymType_var type = owner; type; type = type->SuperType()) {
    for (const Function_var& attribute : AttributesOf(type)) {
      if (attribute->Name() == name) return attribute;
    }
  }
  return nullptr;
}

void Vocabulary::CloseDocuments() {
  // Functions are shared between the first two indexes, so one left uncleared would keep them
  // alive, along with the features they may hold.
  for (Index* index : {&byPackage_, &byName_, &attributes_}) index->clear();
  NoteDictionaryChange();
}

const Vocabulary::Functions& Vocabulary::Lookup(const Index& index, const YORUnicodeString& key) {
  // Callers get a reference, so a key that is not there needs an empty list that outlives this
  // call. Looking up adds no entry to the index.
  static const Functions none{};
  const auto found = index.find(key);
  return found == index.end() ? none : found->second;
}

// The count only goes up; what matters to a caller is whether it differs from the one seen before.
void NoteDictionaryChange() { ++dictionaryChanges; }

std::optional<double> FindConstant(const YORUnicodeString& name) {
  for (const auto& [constant, value] : kConstants) {
    if (name == constant) return value;
  }
  return std::nullopt;
}

}  // namespace standin::language

using namespace standin::language;

YORITypeDictionary_var YORGlobalFunctions::GetTypeDictionary() { return YORMake<TypeDictionary>(); }

std::int64_t YORGlobalFunctions::TypeDictionaryChangeCount() {
  // It must come before the count is read, or the first answer would already be out of date at the
  // next look.
  Vocabulary::Current();  // a run's first look makes its vocabulary, which counts as a change
  return dictionaryChanges;
}

YORListVal<YORIRymMagnitude_var> YORRymEquationContext::Magnitudes() {
  return YOROnly<YORIRymMagnitude>(standin::Magnitudes());
}

YORListVal<YORIRymType_var> YORRymEquationContext::LiteralTypes(bool withFeatureTypes) {
  YORListVal<YORIRymType_var> types = standin::AllTypes();
  types.RemoveIf([&](const YORIRymType_var& type) {
    if (IsAbstract(type) || type == YORParmDictionary::ListType() || type->IsKindOf(RelationType())) return true;
    // Of the types that passed the test above, only the kinds of AtomType and ListType() itself
    // stay when feature types are not wanted.
    return !withFeatureTypes && !type->IsKindOf(AtomType()) && type != ListType();
  });
  return types;
}

YORListValYORUnicodeString YORRymMethodDictionary::ConstantNames() {
  YORListValYORUnicodeString names;
  for (const auto& [name, value] : kConstants) names.Append(name);
  return names;
}

void YORRymMethodDictionary::AddMethod(const YORIRymSignature_var& signature) { Vocabulary::Current().Add(signature); }

// The words for statements come first and only where statements can be written; the logical words
// are offered for every relation type.
YORListValYORUnicodeString YORVudServices::FillKeywordsList(const YORIRymType_var& relationType) {
  YORListValYORUnicodeString keywords;
  if (HasStatements(relationType)) keywords = {"if", "else", "for", "in", "let"};
  keywords.AppendAll(YORListValYORUnicodeString{"and", "or", "not", "true", "false"});
  return keywords;
}

YORListValYORUnicodeString YORVudServices::FillOperatorsList(const YORIRymType_var& relationType) {
  YORListValYORUnicodeString operators{"+", "-", "*", "/", "**", "=="};
  // Equations stop here: they have arithmetic and the "==" between their sides, but no other
  // comparison.
  if (relationType == RelationExpEquType()) return operators;
  operators.AppendAll(YORListValYORUnicodeString{"!=", "<", "<=", ">", ">="});
  // Assignment goes only with statements. A null type gets all twelve operators: six, then five,
  // then this one.
  if (HasStatements(relationType)) operators.Append("=");
  return operators;
}
