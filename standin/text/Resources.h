// The files of `resources`: message catalogs and icons.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "Quillbook/host/text.h"
#include "standin/component/NameHash.h"
#include "standin/host/Host.h"

namespace standin {

using CatalogKeyHash = NameHash;

// Looked up for every text and every widget's resources, up the chain of each widget's dialogs, so by hash.
using CatalogTexts = std::unordered_map<YORString, YORUnicodeString, CatalogKeyHash, std::equal_to<>>;

// Reads `key = text` lines. A line that starts with # is a comment. In a text, \n is a line feed, \t a tab, \\ a
// backslash and \s a blank, for the ends of a text. Throws a YORError with the number of a line that it cannot read.
CatalogTexts ParseCatalog(std::string_view content);

// The texts of the catalog of that name, read at its first use and kept as long as the process; empty when there is
// no such catalog.
const CatalogTexts& CatalogNamed(std::string_view name);

// The file of an icon; none for an unknown name.
std::optional<std::filesystem::path> FindIcon(std::string_view name);

// What the code asked for and `resources` lacks, as "catalog: key".
struct MissingResources : HostState {
  std::set<YORString> texts;
};

}  // namespace standin
