#pragma once

#include "Quillbook/host/knowledge/Parser.h"
#include "standin/knowledge/Parameter.h"
#include "standin/language/Program.h"

namespace standin {

// The parameters that a body may name.
class ParameterScope : public language::Scope {
 public:
  ParameterScope() = default;

  // Those that the body lists, under the names that it uses for them.
  explicit ParameterScope(const YORRymBody& body);

  // A name keeps the first parameter that it is given.
  void Add(const YORUnicodeString& path, const Parameter_var& parameter, bool isAssignable);

  std::optional<Symbol> Find(const YORUnicodeString& path) const override;

  // Whether a body may assign it when the scope lets it.
  static bool IsAssignable(const Parameter& parameter);

  // "a1" for the index 0.
  static YORUnicodeString PositionalName(std::size_t index);

 private:
  std::unordered_map<YORUnicodeString, Symbol> symbols_;
};

// A body whose parameters are those under the publisher that the text names.
YORRymBody BodyUnder(const YORIParmPublisher_var& publisher, const YORUnicodeString& text);

// The same, with another way from a name to its parameter, or null.
using ParameterFinder = std::function<YORIRymParm_var(const YORUnicodeString& name)>;
YORRymBody BodyNaming(const YORIParmPublisher_var& publisher, const YORUnicodeString& text,
                      const ParameterFinder& find);

YORRymParseError ToParseError(const language::Error& error);

}  // namespace standin
