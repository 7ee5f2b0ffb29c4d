#include "standin/knowledge/Names.h"

#include <algorithm>

#include "Quillbook/host/knowledge/Names.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/Parameter.h"
#include "standin/knowledge/Sets.h"

using standin::Feature;
using standin::kBackQuote;
using standin::kPathSeparatorCharacter;

namespace {

constexpr std::u32string_view kKeywords[] = {U"and", U"or",  U"not", U"if",   U"else", U"for",
                                             U"in",  U"let", U"Let", U"true", U"false"};

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_'; }

// A word, followed by any number of occurrence numbers: Block.1.2
bool IsPlainStep(std::u32string_view step) {
  const std::u32string_view word = step.substr(0, step.find(U'.'));
  const std::u32string_view numbers = step.substr(word.size());
  return !word.empty() && IsLetter(word.front()) && !std::ranges::count(kKeywords, word) &&
         std::ranges::all_of(word, [](char32_t c) { return IsLetter(c) || IsDigit(c); }) &&
         std::ranges::all_of(numbers, [](char32_t c) { return IsDigit(c) || c == U'.'; }) && !numbers.ends_with(U'.') &&
         numbers.find(U"..") == std::u32string_view::npos;
}

bool IsPlainPath(std::u32string_view path) {
  for (std::size_t end; (end = path.find(kPathSeparatorCharacter)) != std::u32string_view::npos;
       path.remove_prefix(end + 1)) {
    if (!IsPlainStep(path.substr(0, end))) return false;
  }
  return IsPlainStep(path);
}

// Appends the steps from below `start` down to the feature's father, each with its separator.
void AppendFathers(const Feature& feature, const Feature* start, bool withOwnSets, YORUnicodeString& path) {
  const Feature* father = feature.Father();
  if (!father || father == start) return;
  AppendFathers(*father, start, withOwnSets, path);
  if (!withOwnSets && standin::IsOwnParameterSet(*father)) return;
  path += father->DisplayName();
  path += kPathSeparatorCharacter;
}

YORUnicodeString PathBelow(const Feature* start, const Feature& feature, bool withOwnSets) {
  YORUnicodeString path;
  AppendFathers(feature, start, withOwnSets, path);
  return std::move(path += feature.DisplayName());
}

}  // namespace

YORUnicodeString standin::ExpressionPath(const Feature& feature, const Feature* publisher) {
  const Feature* start = publisher;
  if (!publisher || publisher == &feature || !feature.IsUnder(*publisher)) {
    const Container* container = feature.GetContainer();
    const bool isForeign = publisher && publisher->GetContainer() != container;
    start = container && !isForeign ? container->Root() : nullptr;
  }
  return PathBelow(start, feature, /*withOwnSets=*/false);
}

YORUnicodeString YORRymValueServices::ValidPathname(YORUnicodeString name) {
  if (name.IsEmpty() || IsPlainPath(name.Characters())) return name;
  YORUnicodeString quoted;
  quoted += kBackQuote;
  quoted += SuppressBackQuote(name);
  return std::move(quoted += kBackQuote);
}

// Most names have no back-quote, and are answered as they are.
YORUnicodeString YORRymValueServices::SuppressBackQuote(const YORUnicodeString& name) {
  if (name.Characters().find(kBackQuote) == std::u32string_view::npos) return name;
  std::u32string characters(name.Characters());
  std::erase(characters, kBackQuote);
  return YORUnicodeString(std::move(characters));
}

YORUnicodeString YORRymParmServices::GetObjectPathname(const YORBaseUnknown_var& object,
                                                       const YORIParmPublisher_var& publisher) {
  const Feature* feature = Feature::Of(object);
  return feature ? PathBelow(Feature::Of(publisher), *feature, /*withOwnSets=*/true) : YORUnicodeString();
}

YORIRymParm_var YORParmDictionary::FindParm(const YORIParmPublisher_var& publisher, const YORUnicodeString& name,
                                            bool recursively) {
  const YORUnicodeString wanted = YORRymValueServices::SuppressBackQuote(name);
  const Feature* start = Feature::Of(publisher);
  for (const YORBaseUnknown_var& visible : VisibleParms(publisher, recursively)) {
    const standin::Parameter& parameter = *standin::Parameter::Of(visible);
    if (wanted.EndsWith(parameter.Name()) && parameter.PathFrom(start) == wanted) return visible;
  }
  return nullptr;
}
