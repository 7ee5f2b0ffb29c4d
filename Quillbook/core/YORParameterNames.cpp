/*
 * Numbers parameters in the order in which they are first met and writes their names as lines of
 * text. For hands out the kept table while the publisher and the naming count are unchanged, and
 * otherwise replaces it. NumberOf fills the table, with the names end to end in one buffer. Lines
 * takes only numbers that NumberOf of the same table gave out, since they index its entries
 * directly.
 */
#include "Quillbook/core/YORParameterNames.h"

#include <string_view>
#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/features/SpecObject.h"

std::shared_ptr<YORParameterNames> YORParameterNames::For(const YORIParmPublisher_var& publisher) {
  std::shared_ptr<void>& kept = YOREditorContext::current_.KeptParameterNames_;
  // The cast from void checks nothing, so the slot must hold no other type than this one.
  auto names = std::static_pointer_cast<YORParameterNames>(kept);
  if (names && names->ServesFor(publisher)) return names;
  names = std::make_shared<YORParameterNames>(publisher);
  kept = names;
  return names;
}

YORParameterNames::YORParameterNames(YORIParmPublisher_var publisher)
    : publisher_(std::move(publisher)), namings_(YORSpecObjServices::NamingCount()) {}

bool YORParameterNames::ServesFor(const YORIParmPublisher_var& publisher) const {
  return publisher_ == publisher && namings_ == YORSpecObjServices::NamingCount();
}

int YORParameterNames::NumberOf(const YORBaseUnknown* object) {
  if (const int number = numbers_.Find(object); number != YORIdentityIndex::kAbsent) return number;
  YORIRymParm_var parameter(object);
  if (!parameter) return kNoParameter;

  const YORUnicodeString name = parameter->RelativeName(publisher_);
  const int number = static_cast<int>(named_.size());
  const bool isReference = static_cast<bool>(parameter->OwningObject());
  // The start is taken before the name is appended: after a first name of 3 characters the next
  // one starts at 3.
  named_.push_back({std::move(parameter), text_.size(), name.Characters().size(), isReference});
  text_ += name.Characters();
  numbers_.Insert(object, number);
  return number;
}

YORUnicodeString YORParameterNames::Lines(std::span<const int> numbers) const {
  std::size_t length = numbers.size();
  for (const int number : numbers) length += named_[static_cast<std::size_t>(number)].length;
  std::u32string lines;
  lines.reserve(length);
  for (std::size_t at = 0; at < numbers.size(); ++at) {
    if (at > 0) lines += U'\n';
    AppendName(named_[static_cast<std::size_t>(numbers[at])], lines);
  }
  return YORUnicodeString(std::move(lines));
}

void YORParameterNames::AppendName(const Named& named, std::u32string& text) const {
  if (named.isReference) {
    text += named.parameter->RelativeName(publisher_).Characters();
  } else {
    text += std::u32string_view(text_).substr(named.start, named.length);
  }
}
