#include "standin/text/Resources.h"

#include <map>
#include <unordered_map>

#include "standin/host/Files.h"
#include "standin/host/Forever.h"

namespace standin {
namespace {

YORUnicodeString Unescaped(const YORUnicodeString& text) {
  constexpr std::u32string_view kEscapes = U"nts\\";
  constexpr std::u32string_view kMeanings = U"\n\t \\";
  YORUnicodeString plain;
  for (int i = 0; i < text.Length(); ++i) {
    const std::size_t escape = text[i] == U'\\' ? kEscapes.find(text[i + 1]) : kEscapes.npos;
    plain += escape == kEscapes.npos ? text[i] : kMeanings[escape];
    if (escape != kEscapes.npos) ++i;
  }
  return plain;
}

// In one pass, so that a value is never read as a pattern. The text between the placeholders is copied whole.
YORUnicodeString Substituted(const YORUnicodeString& pattern, const YORListValYORUnicodeString& values) {
  if (values.IsEmpty()) return pattern;
  const std::u32string_view characters = pattern.Characters();
  std::u32string text;
  text.reserve(characters.size());
  std::size_t copied = 0;
  for (std::size_t brace = characters.find(U'{'); brace != characters.npos; brace = characters.find(U'{', brace + 1)) {
    const bool closed = brace + 2 < characters.size() && characters[brace + 2] == U'}';
    const int position = closed ? static_cast<int>(characters[brace + 1]) - '0' : 0;
    if (!values.HasPosition(position)) continue;
    text.append(characters.substr(copied, brace - copied));
    text.append(values[position].Characters());
    brace += 2;
    copied = brace + 1;
  }
  text.append(characters.substr(copied));
  return YORUnicodeString(std::move(text));
}

// Names come from documents too, so one that holds a folder finds nothing.
std::optional<std::filesystem::path> FindResource(const char* folder, std::string_view name, const char* suffix) {
  if (name.find('/') != name.npos) return std::nullopt;
  const std::filesystem::path file = InstallationFolder() / "resources" / folder / (YORString(name) + suffix);
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored) ? std::optional(file) : std::nullopt;
}

CatalogTexts LoadCatalog(std::string_view name) {
  const auto file = FindResource("catalogs", name, ".txt");
  try {
    return file ? ParseCatalog(ReadFile(*file)) : CatalogTexts();
  } catch (const YORError& error) {
    throw YORError(file->string() + ": " + error.what());
  }
}

// Looked up by every text and resource, so by hash; the texts stay where they are as the table grows.
const CatalogTexts& Catalog(std::string_view name) {
  auto& loaded = Forever<std::unordered_map<YORString, CatalogTexts, CatalogKeyHash, std::equal_to<>>>();
  const auto found = loaded.find(name);
  return found != loaded.end() ? found->second : loaded.emplace(name, LoadCatalog(name)).first->second;
}

}  // namespace

CatalogTexts ParseCatalog(std::string_view content) {
  CatalogTexts texts;
  int lineNumber = 0;
  for (const YORUnicodeString& line : YORUnicodeString(content).Split("\n")) {
    ++lineNumber;
    if (line.Trimmed().IsEmpty() || line.StartsWith("#")) continue;
    const int equals = line.Find("=");
    const bool isNewKey =
        equals > 0 &&
        texts.emplace(line.SubString(0, equals).Trimmed().Utf8(), Unescaped(line.SubString(equals + 1).Trimmed()))
            .second;
    if (!isNewKey) throw YORError("line " + std::to_string(lineNumber) + " is not `key = text` with a new key.");
  }
  return texts;
}

const CatalogTexts& CatalogNamed(std::string_view name) { return Catalog(name); }

std::optional<std::filesystem::path> FindIcon(std::string_view name) {
  auto& known = Forever<std::map<YORString, std::optional<std::filesystem::path>, std::less<>>>();
  const auto found = known.find(name);
  return found != known.end() ? found->second : known.emplace(name, FindResource("icons", name, ".svg")).first->second;
}

}  // namespace standin

std::optional<YORUnicodeString> YORMsgCatalog::Find(std::string_view key,
                                                    const YORListValYORUnicodeString& values) const {
  const standin::CatalogTexts& texts = standin::Catalog(name_);
  const auto found = texts.find(key);
  return found == texts.end() ? std::nullopt : std::optional(standin::Substituted(found->second, values));
}

YORUnicodeString YORGetNlsString(std::string_view catalog, std::string_view key,
                                 const YORListValYORUnicodeString& values) {
  if (auto text = YORMsgCatalog(catalog).Find(key, values)) return std::move(*text);
  standin::Host::State<standin::MissingResources>().texts.insert(YORString(catalog) + ": " + YORString(key));
  return {};
}
