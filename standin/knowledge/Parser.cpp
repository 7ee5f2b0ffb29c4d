/*
 * Compiles the texts of relations, and checks bodies against a grammar without keeping the
 * program. Parse stores what it compiled in its relation, unless parsing is forced, which makes it
 * a mere check. The free-standing checks go through FindError, which returns the error as a value,
 * and the callers decide whether to raise it. The forced switch lies in the state of the host, so
 * it holds for all parsers there.
 */
#include "Quillbook/host/knowledge/Parser.h"

#include "standin/host/Host.h"
#include "standin/knowledge/RelationKinds.h"

using namespace standin;

namespace {

struct ForcedParse : HostState {
  bool isOn = false;
};

// The program is thrown away; only its errors count. An exception other than a language error
// passes through to the caller.
std::optional<YORRymParseError> FindError(const YORRymBody& body, const language::Grammar& grammar) {
  try {
    language::Program::Compile(body.text, grammar, ParameterScope(body));
    return std::nullopt;
  } catch (const language::Error& error) {
    return ToParseError(error);
  }
}

}  // namespace

// No relation gives no parser.
std::unique_ptr<YORRymParser> YORRymParser::Create(const YORIRymRelationExp_var& relation,
                                                   const YORIParmPublisher_var& publisher) {
  if (!relation) return nullptr;
  if (relation->Type() == YORRymContext::ActionType()) return std::make_unique<YORRymParserAction>(relation, publisher);
  return std::make_unique<YORRymParser>(relation, publisher);
}

void YORRymParser::Parse(const YORUnicodeString& text, const YORListValYORBaseUnknown_var& knownParameters) {
  const RelationExp_var relation = relation_;
  // Stays false however the compilation ends, unless it succeeds.
  valid_ = false;
  try {
    language::Grammar grammar = relation->GetGrammar();
    // The arguments must be part of the grammar before the text is compiled, as the text may refer
    // to them.
    if (signature_) grammar.arguments = language::ParseSignature(*signature_);
    language::Program program = relation->CompileNamed(text, knownParameters, publisher_, grammar, aggregationContext_);
    valid_ = true;
    // The text is valid, but the relation keeps its former signature and program.
    if (YORVudServices::IsParseForced()) return;
    if (const YORHandle<Action> action = relation; action && signature_) action->SetSignature(*signature_);
    relation->Store(std::move(program));
  } catch (const language::Error& error) {
    YORThrowError<YORRymParseException>(ToParseError(error), relation_);
  }
}

void YORVudServices::EnableParseForced() { Host::State<ForcedParse>().isOn = true; }

void YORVudServices::DisableParseForced() { Host::State<ForcedParse>().isOn = false; }

bool YORVudServices::IsParseForced() { return Host::State<ForcedParse>().isOn; }

bool YORVudServices::TestCheck(const YORRymBody& body) {
  const std::optional<YORRymParseError> error = FindError(body, Check::CheckGrammar());
  if (error) YORThrowError<YORRymParseException>(*error, body.publisher);
  return !error;
}

std::optional<YORRymParseError> YORRymTermFactory::ParseFormula(const YORIRymParm_var& output, const YORRymBody& body) {
  return FindError(body, Formula::GrammarFor(output->Type()));
}
