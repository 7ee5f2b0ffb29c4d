#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Quillbook/core/YORIdentityIndex.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Publisher.h"

// The names of parameters as seen from one publisher, each asked of its parameter once, kept side by side in one text
// and found by the parameter's address. A list of thousands numbers its parameters here, and writes their names again
// without reaching into any of them. Lists under the same publisher share the table for as long as no feature is named,
// renamed, placed, moved or taken away. It holds each parameter that it names, so that no other can take its address.
class YORParameterNames {
 public:
  static constexpr int kNoParameter = -1;

  // The table kept for lists under the publisher while its names hold, or else a new one, which is then kept.
  static std::shared_ptr<YORParameterNames> For(const YORIParmPublisher_var& publisher);

  explicit YORParameterNames(YORIParmPublisher_var publisher);

  // Whether it names parameters as seen from the publisher, and its names hold.
  bool ServesFor(const YORIParmPublisher_var& publisher) const;

  // The number of the object's parameter, named the first time that it is met; kNoParameter for what is none.
  int NumberOf(const YORBaseUnknown* object);
  const YORIRymParm_var& ParameterOf(int number) const { return named_[static_cast<std::size_t>(number)].parameter; }
  std::size_t Size() const { return named_.size(); }

  // The names of those numbered, one a line.
  YORUnicodeString Lines(std::span<const int> numbers) const;

 private:
  struct Named;
  void AppendName(const Named& named, std::u32string& text) const;

  struct Named {
    YORIRymParm_var parameter;
    std::size_t start = 0;
    std::size_t length = 0;
    bool isReference = false;  // named anew each time, since its name follows its value
  };

  YORIParmPublisher_var publisher_;
  std::int64_t namings_;
  YORIdentityIndex numbers_;
  std::vector<Named> named_;
  std::u32string text_;
};
