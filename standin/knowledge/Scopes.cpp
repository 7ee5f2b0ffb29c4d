/*
 * Gathers the parameters that a body's text names and looks names up among them for the language
 * code. BodyNaming tokenizes the text and collects what its names lead to; a ParameterScope made
 * from such a body then maps each path to a symbol. The symbol is fixed when it is added, so Find
 * does not see a later change of a parameter's path or access mode.
 */
#include "standin/knowledge/Scopes.h"

#include "Quillbook/host/knowledge/Names.h"
#include "standin/language/Lexer.h"

namespace standin {

using language::kTexts;

ParameterScope::ParameterScope(const YORRymBody& body) {
  std::size_t index = 0;
  for (const Parameter_var parameter : body.parameters) {
    if (parameter) {
      Add(body.isPositional ? PositionalName(index) : parameter->PathFrom(Feature::Of(body.publisher)), parameter,
          true);
    }
    // Counts the empty entries too, so names keep to their positions: for p, null, q the scope
    // holds a1 and a3.
    ++index;
  }
}

void ParameterScope::Add(const YORUnicodeString& path, const Parameter_var& parameter, bool isAssignable) {
  // A removed parameter takes up no name, which leaves it free for a later one.
  if (parameter->IsRemoved()) return;
  // The key has gone through SuppressBackQuote, while Find takes its argument as given, so callers
  // must pass names in that same form.
  symbols_.try_emplace(YORRymValueServices::SuppressBackQuote(path),
                       Symbol{parameter, parameter->Type(), isAssignable && IsAssignable(*parameter)});
}

// Not one that is given from elsewhere.
bool ParameterScope::IsAssignable(const Parameter& parameter) {
  return !parameter.OwningObject() && parameter.GetUserAccessMode() != YORIRymParm::UserAccessMode::ReadOnly;
}

std::optional<language::Scope::Symbol> ParameterScope::Find(const YORUnicodeString& path) const {
  const auto found = symbols_.find(path);
  return found == symbols_.end() ? std::nullopt : std::optional(found->second);
}

YORUnicodeString ParameterScope::PositionalName(std::size_t index) { return "a" + std::to_string(index + 1); }

YORRymBody BodyUnder(const YORIParmPublisher_var& publisher, const YORUnicodeString& text) {
  return BodyNaming(publisher, text, [&](const YORUnicodeString& name) {
    return YORParmDictionary::FindParm(publisher, name, /*recursively=*/true);
  });
}

YORRymBody BodyNaming(const YORIParmPublisher_var& publisher, const YORUnicodeString& text,
                      const ParameterFinder& find) {
  YORRymBody body{.text = text, .publisher = publisher};
  try {
    for (const language::Token& token : language::Tokenize(text)) {
      if (!token.IsName()) continue;
      // A name that leads to no parameter is skipped without an error here.
      if (const auto parameter = find(token.text)) body.parameters.Append(parameter);
    }
  } catch (const language::Error&) {
    // Whoever compiles the body meets the same error, and reports it.
  }
  // After an error the body still carries its text and publisher, with whatever was gathered
  // before it.
  return body;
}

YORRymParseError ToParseError(const language::Error& error) {
  return {kTexts("AtLine", YORUnicodeString::FromNumber(error.Line()), error.what()), kTexts("SyntaxTitle"),
          error.Line()};
}

}  // namespace standin
