#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/DictionaryIndex.h"
#include "Quillbook/host/toolkit/Lists.h"

// What the type wizard browses: the names of the host's types and descriptions of its functions, read once.
class YORVudTypeCatalog {
 public:
  // A description with the line that shows it, which lists may share for as long as they hold the catalog.
  struct Described : YORRymFunctionAsText {
    YORDlgListControl::Cells line;
  };
  // They point into the catalog.
  using Functions = std::vector<const Described*>;

  // The catalog of the dictionary as it stands, shared by its readers; it is read again once the dictionary changes.
  static std::shared_ptr<const YORVudTypeCatalog> Current();

  YORVudTypeCatalog();
  YORVudTypeCatalog(const YORVudTypeCatalog&) = delete;
  YORVudTypeCatalog& operator=(const YORVudTypeCatalog&) = delete;

  // Sorted.
  const YORListValYORUnicodeString& TypeNames() const { return typeNames_; }
  bool HasType(const YORUnicodeString& name) const;

  // Sorted by name, overloads in the dictionary's order. Some types go by two names, and either will do.
  const Functions& FunctionsTaking(const YORUnicodeString& firstArgumentType) const;
  const Functions& FunctionsReturning(const YORUnicodeString& resultType) const;

  // The last known result type of the functions of that name, or else a known type of a first argument; or empty.
  YORUnicodeString TypeToBrowseFor(const YORUnicodeString& functionName) const;

  // The type's own attributes, then the members that take it.
  YORListVal<YORAttributeInfos> GetAttributeInfos(const YORIRymType_var& type) const;

  // The signature that a description stands for, or null.
  static YORIRymSignature_var FindMethod(const YORRymFunctionAsText& function);

  // The types and all their ancestors, each after its descendants. Null ones are left out.
  static YORListVal<YORIRymType_var> WithSuperTypes(YORListVal<YORIRymType_var> types);

 private:
  using Index = std::unordered_map<YORUnicodeString, Functions>;
  // Keyed by the names that the descriptions hold, which stay where they are.
  using NameIndex = std::unordered_map<std::u32string_view, Functions>;

  void BuildTypeList();
  void BuildMethodList();
  void Enter(YORRymFunctionAsText function);
  bool Holds(const YORIRymSignature& signature, const YORUnicodeString& package) const;

  YORListValYORUnicodeString typeNames_;
  std::deque<Described> descriptions_;
  NameIndex functionsByName_;
  Index functionsByFirstArgument_;
  Index functionsByResult_;
  Index membersByOwner_;
};
