/*
 * Turns the type dictionary into plain lists of type names and text descriptions of functions.
 * Both queries ask for the dictionary again at each call and walk it package by package, so the
 * results follow its order and nothing is kept in between. For functions, each signature goes with
 * its package through Of, which replaces type handles by names.
 */
#include "Quillbook/host/knowledge/DictionaryIndex.h"

YORRymFunctionAsText::Kind YORRymFunctionAsText::KindOf(YORRymSignatureKind kind) {
  switch (kind) {
    case YORRymSignatureKind::Function: return Kind::Function;
    case YORRymSignatureKind::Method: return Kind::Method;
    case YORRymSignatureKind::Member: return Kind::Member;
    case YORRymSignatureKind::Constructor: return Kind::Constructor;
  }
  return Kind::Other;
}

YORRymFunctionAsText YORRymFunctionAsText::Of(const YORIRymSignature_var& signature, const YORUnicodeString& package) {
  YORListValYORUnicodeString argumentTypeNames;
  // An argument without a type adds no entry, so the list of names can be shorter than the
  // argument list and its positions need not match.
  for (const YORRymTypedName& argument : signature->Arguments()) {
    if (argument.type) argumentTypeNames.Append(argument.type->Name());
  }
  const YORIRymType_var result = signature->ResultType();
  return {.name = signature->Name(),
          .resultTypeName = result ? result->Name() : YORUnicodeString(),
          .argumentTypeNames = std::move(argumentTypeNames),
          .packages = {package},
          .kind = KindOf(signature->Kind()),
          .visible = signature->IsVisible()};
}

// All packages are loaded here, so the index tells just what they hold.
YORListValYORUnicodeString YORRymDictionaryIndex::TypeNames() {
  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  YORListValYORUnicodeString names;
  for (const YORUnicodeString& package : dictionary->Packages()) {
    // A name held by two packages is listed twice, as nothing here removes duplicates.
    for (const YORIRymType_var& type : dictionary->TypesOf(package)) names.Append(type->Name());
  }
  return names;
}

YORListVal<YORRymFunctionAsText> YORRymDictionaryIndex::Functions() {
  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  YORListVal<YORRymFunctionAsText> functions;
  for (const YORUnicodeString& package : dictionary->Packages()) {
    for (const YORIRymSignature_var& signature : dictionary->FunctionsOf(package)) {
      functions.Append(YORRymFunctionAsText::Of(signature, package));
    }
  }
  return functions;
}
