// The dictionary of the expression language: its types, functions, attributes, constants and keywords.
#pragma once

#include <cstdint>

#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Value.h"

enum class YORRymSignatureKind {
  Function = 1,     // f(a, b)
  Method = 2,       // a->f(b)
  Constructor = 3,  // written like a function
  Member = 5,       // a->f or a.f
};

// The bits of a usage mask: the bodies in which a function may be called.
namespace YORRymUsage {
inline constexpr unsigned kFormula = 1;
inline constexpr unsigned kRule = 2;
inline constexpr unsigned kCheck = 4;  // and laws
inline constexpr unsigned kAction = 16;
inline constexpr unsigned kEquations = 32;
inline constexpr unsigned kAnywhere = 0xFFFF;
}  // namespace YORRymUsage

// An argument of a function, or an attribute of a type.
struct YORRymTypedName {
  YORUnicodeString name;
  YORIRymType_var type;
};

YOR_HANDLE(YORIRymSignature);
class YORIRymSignature : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSignature)
  virtual const YORUnicodeString& Name() const = 0;
  virtual YORRymSignatureKind Kind() const = 0;

  // The receiver of a method or a member is the first.
  virtual const YORListVal<YORRymTypedName>& Arguments() const = 0;

  // Null when it gives nothing.
  virtual YORIRymType_var ResultType() const = 0;

  virtual bool IsVisible() const = 0;
  virtual unsigned UsageMask() const = 0;

  // max(a: Real, b: Real): Real
  virtual YORUnicodeString DisplayText() const = 0;

  // The package that AddMethod puts it in.
  virtual const YORUnicodeString& Category() const = 0;
  virtual void SetCategory(const YORUnicodeString& package) = 0;
};

// A package's title is the text "PackageName" of the catalog of its name.
YOR_HANDLE(YORITypeDictionary);
class YORITypeDictionary : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORITypeDictionary)
  virtual YORListValYORUnicodeString Packages() const = 0;
  virtual YORListVal<YORIRymSignature_var> FunctionsOf(const YORUnicodeString& package) const = 0;
  virtual YORListVal<YORIRymSignature_var> FunctionsNamed(const YORUnicodeString& name) const = 0;

  virtual YORListVal<YORIRymType_var> TypesOf(const YORUnicodeString& package) const = 0;
  virtual YORUnicodeString PackageOf(const YORIRymType_var& type) const = 0;

  // The type's own, without those of its super types.
  virtual YORListVal<YORAttributeInfos> AttributesOf(const YORIRymType_var& type) const = 0;

  // Unset when the instance has no attribute of that name.
  virtual YORRymValue AttributeValue(const YORIInstance_var& instance, const YORUnicodeString& name) const = 0;
};

namespace YORGlobalFunctions {

YORITypeDictionary_var GetTypeDictionary();

// Grows whenever a type, a function or an attribute enters or leaves the dictionary, so that what is read from it
// holds while it stays the same.
std::int64_t TypeDictionaryChangeCount();

}  // namespace YORGlobalFunctions

namespace YORRymEquationContext {

YORListVal<YORIRymMagnitude_var> Magnitudes();

// The types that a parameter can have, YORRymContext::ListType standing for lists.
YORListVal<YORIRymType_var> LiteralTypes(bool withFeatureTypes);

}  // namespace YORRymEquationContext

namespace YORRymMethodDictionary {

YORListValYORUnicodeString ConstantNames();

// Makes the function callable until the host ends. It replaces one of the same name and argument types.
void AddMethod(const YORIRymSignature_var& signature);

}  // namespace YORRymMethodDictionary

namespace YORVudServices {

// What a body of that relation type may contain; everything for a null type.
YORListValYORUnicodeString FillKeywordsList(const YORIRymType_var& relationType);
YORListValYORUnicodeString FillOperatorsList(const YORIRymType_var& relationType);

}  // namespace YORVudServices
