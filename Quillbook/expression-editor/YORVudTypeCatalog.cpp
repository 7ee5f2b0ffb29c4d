/*
 * Reads the host's types and functions into a catalog and answers lookups by name, first argument,
 * result and owner. Current hands out a shared catalog and builds a new one when the dictionary's
 * change count differs. Building sorts the type names, then sends functions from the dictionary
 * index and the packages through Enter, which drops unwanted and known ones. Each description is
 * stored once, and the indexes point to it, so whoever keeps a result must keep the catalog too.
 */
#include "Quillbook/expression-editor/YORVudTypeCatalog.h"

namespace {

using Functions = YORVudTypeCatalog::Functions;
using Kind = YORRymFunctionAsText::Kind;

// The one name under which a type that has two is indexed.
YORUnicodeString MainNameOf(const YORUnicodeString& typeName) {
  // Filling and looking up must both go through here: a function taking "RymLaw" is filed under
  // "BrimLaw", and a search by either name finds it.
  static const std::unordered_map<YORUnicodeString, YORUnicodeString> kMainNames = {{"DTSheetType", "DTSheet"},
                                                                                    {"vudAction", "BrimAction"},
                                                                                    {"vudVBScript", "VBScript"},
                                                                                    {"RymLaw", "BrimLaw"},
                                                                                    {"UndefinedType", "Feature"}};
  const auto found = kMainNames.find(typeName);
  return found == kMainNames.end() ? typeName : found->second;
}

bool AreAllMethodsVisible() {
  // Read once per process: only whether the variable is set counts, not its value, and a later
  // change has no effect.
  static const bool kAllVisible = YORGetEnv("VudAllMethodsVisible").has_value();
  return kAllVisible;
}

template <class Index, class Key>
const Functions& Lookup(const Index& index, const Key& key) {
  static const Functions kNone;
  const auto found = index.find(key);
  return found == index.end() ? kNone : found->second;
}

bool Describes(const YORRymFunctionAsText& function, const YORIRymSignature_var& signature) {
  const auto actual = YORRymFunctionAsText::Of(signature, {});
  // Packages are not compared. An untyped argument adds no type name, so the arguments are counted
  // as well: three arguments, one of them untyped, give two names and do not match.
  return actual.kind != Kind::Other && actual.name == function.name &&
         actual.resultTypeName == function.resultTypeName && actual.argumentTypeNames == function.argumentTypeNames &&
         signature->Arguments().Size() == function.argumentTypeNames.Size();
}

// The description lists the types of the arguments that have one, in their order.
bool HasArgumentTypes(const YORRymFunctionAsText& function, const YORListVal<YORRymTypedName>& arguments) {
  int position = 0;
  for (const YORRymTypedName& argument : arguments) {
    if (!argument.type) continue;
    if (++position > function.argumentTypeNames.Size()) return false;
    if (function.argumentTypeNames[position] != argument.type->Name()) return false;
  }
  return position == function.argumentTypeNames.Size();
}

// Expects neither null nor repeated types, since the map holds one position for each. A parent
// found before its child changes places with it, and the scan resumes at the child's new place,
// because the child may now precede its own children. With A the parent of B and B of C, A B C
// becomes B A C, then C A B, then C B A.
void PutChildrenFirst(YORListVal<YORIRymType_var>& types) {
  std::unordered_map<YORIRymType_var, int> positions;
  for (int position = 1; position <= types.Size(); ++position) positions[types[position]] = position;

  for (int position = 1; position <= types.Size();) {
    const auto super = positions.find(types[position]->SuperType());
    if (super == positions.end() || super->second > position) {
      ++position;
      continue;
    }
    const int earlier = std::exchange(super->second, position);
    positions[types[position]] = earlier;
    std::swap(types[earlier], types[position]);
    position = earlier;
  }
}

}  // namespace

std::shared_ptr<const YORVudTypeCatalog> YORVudTypeCatalog::Current() {
  static std::int64_t readAt = -1;
  static std::shared_ptr<const YORVudTypeCatalog> current;
  const std::int64_t changes = YORGlobalFunctions::TypeDictionaryChangeCount();
  // The count was taken before the reading, so a change during it brings a new catalog at the next
  // call. Readers of the old one keep it alive through their pointer.
  if (!current || readAt != changes) {
    current = std::make_shared<const YORVudTypeCatalog>();
    readAt = changes;
  }
  return current;
}

YORVudTypeCatalog::YORVudTypeCatalog() {
  BuildTypeList();
  BuildMethodList();
}

void YORVudTypeCatalog::BuildTypeList() {
  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  YORListVal<YORIRymType_var> types = YORRymEquationContext::LiteralTypes(/*withFeatureTypes=*/false);
  for (const YORUnicodeString& package : dictionary->Packages()) types.AppendAll(dictionary->TypesOf(package));

  typeNames_ = YORRymDictionaryIndex::TypeNames();
  for (const YORIRymType_var& type : types) {
    if (type) typeNames_.Append(type->Name());
  }
  typeNames_.RemoveDuplicates();
  typeNames_.RemoveValue("ListType");
  // HasType does a binary search and needs this order.
  std::ranges::sort(typeNames_);
}

void YORVudTypeCatalog::BuildMethodList() {
  // The index has to be entered first: Holds compares the packages' signatures with what is
  // already there.
  for (YORRymFunctionAsText& function : YORRymDictionaryIndex::Functions()) Enter(std::move(function));

  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  for (const YORUnicodeString& package : dictionary->Packages()) {
    for (const YORIRymSignature_var& signature : dictionary->FunctionsOf(package)) {
      if (signature && !Holds(*signature, package)) Enter(YORRymFunctionAsText::Of(signature, package));
    }
  }

  // The sort is stable, so overloads keep the order in which they were entered. The indexes by
  // name and by owner stay in that order throughout.
  for (Index* index : {&functionsByFirstArgument_, &functionsByResult_}) {
    for (auto& [typeName, functions] : *index) std::ranges::stable_sort(functions, {}, &YORRymFunctionAsText::name);
  }
}

void YORVudTypeCatalog::Enter(YORRymFunctionAsText function) {
  if (function.kind == Kind::Other || !(function.visible || AreAllMethodsVisible())) return;
  auto namesakes = functionsByName_.find(function.name.Characters());
  const auto isKnown = [&](const YORRymFunctionAsText* known) { return *known == function; };
  if (namesakes != functionsByName_.end() && std::ranges::any_of(namesakes->second, isKnown)) return;

  YORUnicodeString name = function.name;
  const Described* entry = &descriptions_.emplace_back(Described{std::move(function), {std::move(name)}});
  // The key is only a view of characters, so it must come from the stored entry, which the deque
  // does not move, and not from the parameter.
  if (namesakes == functionsByName_.end()) namesakes = functionsByName_.try_emplace(entry->name.Characters()).first;
  namesakes->second.push_back(entry);
  const bool isMember = entry->kind == Kind::Member;
  if (!isMember) functionsByResult_[MainNameOf(entry->resultTypeName)].push_back(entry);
  if (entry->argumentTypeNames.IsEmpty()) return;

  // Members are filed under the owner's plain name, because GetAttributeInfos looks them up
  // without MainNameOf.
  const YORUnicodeString& first = entry->argumentTypeNames.First();
  (isMember ? membersByOwner_[first] : functionsByFirstArgument_[MainNameOf(first)]).push_back(entry);
}

// The packages mostly repeat the index, so a description is compared with what the signature would give before it
// is made. Any difference leaves the decision to Enter.
bool YORVudTypeCatalog::Holds(const YORIRymSignature& signature, const YORUnicodeString& package) const {
  const auto namesakes = functionsByName_.find(signature.Name().Characters());
  if (namesakes == functionsByName_.end()) return false;
  const YORIRymType_var result = signature.ResultType();
  const YORUnicodeString noResult;
  const YORUnicodeString& resultTypeName = result ? result->Name() : noResult;
  // A wrong yes would lose a function, while a wrong no only costs a description that Enter
  // compares again. So everything has to agree, down to a single package equal to this one.
  return std::ranges::any_of(namesakes->second, [&](const YORRymFunctionAsText* known) {
    return known->kind == YORRymFunctionAsText::KindOf(signature.Kind()) && known->visible == signature.IsVisible() &&
           known->resultTypeName == resultTypeName && known->packages.Size() == 1 &&
           known->packages.First() == package && HasArgumentTypes(*known, signature.Arguments());
  });
}

bool YORVudTypeCatalog::HasType(const YORUnicodeString& name) const {
  return std::ranges::binary_search(typeNames_, name);
}

const Functions& YORVudTypeCatalog::FunctionsTaking(const YORUnicodeString& firstArgumentType) const {
  return Lookup(functionsByFirstArgument_, MainNameOf(firstArgumentType));
}

const Functions& YORVudTypeCatalog::FunctionsReturning(const YORUnicodeString& resultType) const {
  return Lookup(functionsByResult_, MainNameOf(resultType));
}

YORUnicodeString YORVudTypeCatalog::TypeToBrowseFor(const YORUnicodeString& functionName) const {
  YORUnicodeString typeName;
  // A known result type replaces whatever was found before, while a first argument only fills a
  // gap. For f(A) with an unknown result, followed by f(B) returning C, the answer is first A,
  // then C.
  for (const YORRymFunctionAsText* function : Lookup(functionsByName_, functionName.Characters())) {
    if (function->kind == Kind::Member) continue;
    const YORListValYORUnicodeString& arguments = function->argumentTypeNames;
    if (HasType(function->resultTypeName)) {
      typeName = function->resultTypeName;
    } else if (typeName.IsEmpty() && !arguments.IsEmpty() && HasType(arguments.First())) {
      typeName = arguments.First();
    }
  }
  return typeName;
}

YORListVal<YORAttributeInfos> YORVudTypeCatalog::GetAttributeInfos(const YORIRymType_var& type) const {
  YORListVal<YORAttributeInfos> attributes = YORGlobalFunctions::GetTypeDictionary()->AttributesOf(type);
  for (const YORRymFunctionAsText* member : Lookup(membersByOwner_, type->Name())) {
    attributes.Append({.NLSName = member->name, .Name = member->name, .Type = type});
  }
  return attributes;
}

YORIRymSignature_var YORVudTypeCatalog::FindMethod(const YORRymFunctionAsText& function) {
  for (const YORIRymSignature_var& signature : YORGlobalFunctions::GetTypeDictionary()->FunctionsNamed(function.name)) {
    if (signature && Describes(function, signature)) return signature;
  }
  return nullptr;
}

YORListVal<YORIRymType_var> YORVudTypeCatalog::WithSuperTypes(YORListVal<YORIRymType_var> types) {
  types.RemoveDuplicates();
  types.RemoveValue(nullptr);
  // Starts with all the given types, so climbing stops at one of them, whose own ancestors are
  // added at its turn. With A the parent of B and B of C, the types B and C give B, A, C, which
  // PutChildrenFirst turns into C, B, A.
  YORIdentitySet listed(types);
  YORListVal<YORIRymType_var> closure;
  for (const YORIRymType_var& type : types) {
    closure.Append(type);
    for (YORIRymType_var super = type->SuperType(); super && listed.Insert(super); super = super->SuperType()) {
      closure.Append(super);
    }
  }
  PutChildrenFirst(closure);
  return closure;
}
