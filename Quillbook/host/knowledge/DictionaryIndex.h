// The index of the language's dictionary: the names of its types and functions, known without loading their packages.
#pragma once

#include "Quillbook/host/knowledge/Signature.h"

// A function described by names alone.
struct YORRymFunctionAsText {
  enum class Kind { Function = 0, Method = 1, Member = 2, Constructor = 3, Other = 4 };

  YORUnicodeString name;
  YORUnicodeString resultTypeName;  // empty when it gives nothing
  YORListValYORUnicodeString argumentTypeNames;
  YORListValYORUnicodeString packages;
  Kind kind = Kind::Function;
  bool visible = true;

  static YORRymFunctionAsText Of(const YORIRymSignature_var& signature, const YORUnicodeString& package);
  // How a description names the kind of a signature; Other for none of the four.
  static Kind KindOf(YORRymSignatureKind kind);

  friend bool operator==(const YORRymFunctionAsText&, const YORRymFunctionAsText&) = default;
};

// It may repeat what the packages list, and it may name what they do not.
namespace YORRymDictionaryIndex {

YORListValYORUnicodeString TypeNames();
YORListVal<YORRymFunctionAsText> Functions();

}  // namespace YORRymDictionaryIndex
