#pragma once

#include <unordered_map>

#include "standin/host/Host.h"
#include "standin/language/Function.h"

namespace standin::language {

// The functions and attributes that bodies can use in this run of the host.
class Vocabulary : public HostState {
 public:
  using Functions = YORListVal<Function_var>;

  static Vocabulary& Current() { return Host::State<Vocabulary>(); }
  Vocabulary();

  // A function replaces one of the same name and argument types.
  void Add(const YORUnicodeString& package, Function::Definition definition);
  void Add(const Function_var& function);
  void AddAttribute(const YORIRymType_var& owner, YORRymTypedName attribute,
                    std::function<YORRymValue(const YORRymValue&)> read);

  const YORListValYORUnicodeString& Packages() const { return packages_; }
  const Functions& InPackage(const YORUnicodeString& package) const { return Lookup(byPackage_, package); }
  const Functions& Named(const YORUnicodeString& name) const { return Lookup(byName_, name); }
  const Functions& AttributesOf(const YORIRymType_var& type) const { return Lookup(attributes_, type->Name()); }

  // Of the type or of its nearest super type that has one; or null.
  Function_var FindAttribute(const YORIRymType_var& owner, const YORUnicodeString& name) const;

  // A function may hold features, which must not outlive their documents.
  void CloseDocuments() override;

 private:
  using Index = std::unordered_map<YORUnicodeString, Functions>;
  static const Functions& Lookup(const Index& index, const YORUnicodeString& key);

  YORListValYORUnicodeString packages_;
  Index byPackage_;
  Index byName_;
  Index attributes_;  // by the name of their type
};

std::optional<double> FindConstant(const YORUnicodeString& name);

// What the type dictionary answers has changed: a type, a function or an attribute came or went.
void NoteDictionaryChange();

}  // namespace standin::language
