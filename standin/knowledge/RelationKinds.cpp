/*
 * Gives each kind of relation the grammar for its body and what it does beyond the base class. A
 * formula assigns the value of its expression to its first output, while a check assigns a truth
 * value to a parameter of its own and may report a failure. Laws and actions take statements
 * instead of an expression, and change only grammar, parameters or paths here.
 */
#include "standin/knowledge/RelationKinds.h"

namespace standin {

using namespace YORParmDictionary;
using language::Grammar;
using language::kTexts;

// Formula

Grammar Formula::GrammarFor(const YORIRymType_var& result) { return {.result = result}; }

Grammar Formula::GetGrammar() const {
  return GrammarFor(OutputList().empty() ? nullptr : OutputList().front()->Type());
}

void Formula::OnOutputLost(Parameter& output) {
  // A removed output takes the formula with it. An output lost in another way is left to the base
  // class, and the formula stays.
  if (output.IsRemoved()) return Remove();
  RelationExp::OnOutputLost(output);
}

// It goes with its output, and keeps driving it as text.
bool Formula::IsGoingAlong() const { return IsGoing() || (!OutputList().empty() && OutputList().front()->IsGoing()); }

void Formula::Compute() {
  if (OutputList().empty()) return;
  const Parameter_var output = OutputList().front();
  // ValueWith changes nothing in the document, so this assignment is the only write.
  Assign(*output, ValueWith());
}

// Check

Grammar Check::CheckGrammar() { return {.result = BooleanType(), .usage = YORRymUsage::kCheck}; }

void Check::CreateOwnParameters() {
  RelationExp::CreateOwnParameters();
  result_ = Parameter::CreateUnder(*this, BooleanType(), "Result");
  severity_ = Parameter::CreateUnder(*this, SeverityType(), "Severity");
  message_ = Parameter::CreateUnder(*this, StringType(), "Message");
}

Relation::ParameterList Check::OutputsOfBody() const {
  // Once Result is removed, the check has no output to drive.
  return result_->IsRemoved() ? ParameterList() : ParameterList{result_};
}

void Check::Compute() {
  const bool holds = ValueWith().AsBoolean();
  // Compared before the assignment, which would make both sides equal. If Result is true and the
  // body gives false, the node is redrawn and the failure reported; a second false skips the
  // redraw but reports again.
  const bool changes = result_->Value() != YORRymValue(holds);
  Assign(*result_, holds);
  if (changes) RedrawNode();
  if (!holds && YORRymValueServices::AreVUDMessagesEnabled()) ReportFailure();
}

void Check::ReportFailure() {
  const YORUnicodeString severity = severity_->Show();
  if (severity == "Silent") return;
  // An empty Message falls back to a text with the check's name. Any severity other than Silent
  // and Warning is reported as Information.
  YORThrowError(Message().IsEmpty() ? kTexts("CheckFails", Name()) : Message(), this,
                severity == "Warning" ? YORErrorSeverity::Warning : YORErrorSeverity::Information, Name());
}

void Check::SaveState(Properties& state) const {
  RelationExp::SaveState(state);
  state.Set("result", YORISpecObject_var(result_));
  state.Set("severity", YORISpecObject_var(severity_));
  state.Set("message", YORISpecObject_var(message_));
}

void Check::FinishLoading(const Properties& state) {
  // Restored before the base class finishes loading, because OutputsOfBody dereferences result_.
  // The keys must match those in SaveState.
  result_ = SavedParameter(state, "result", BooleanType());
  severity_ = SavedParameter(state, "severity", SeverityType());
  message_ = SavedParameter(state, "message", StringType());
  RelationExp::FinishLoading(state);
}

// Law

YORListVal<YORIRymParm_var> Law::FormalParameters() const {
  YORListVal<YORIRymParm_var> formals = DirectChildren<YORIRymParm>();
  formals.RemoveIf([this](const YORIRymParm_var& child) { return !IsFormal(*Parameter::Of(child)); });
  return formals;
}

void Law::AddFormalParameter(const YORIRymParm_var& parameter) {
  // Appended outside the assertion, so that the call does not depend on the assertion being
  // evaluated.
  const bool isOfItsContainer = Append(parameter);
  YOR_ASSERT(isOfItsContainer);
  NoteModification();
}

void Law::RemoveFormalParameter(const YORIRymParm_var& parameter) {
  // A parameter that is not a formal one of this law is left alone, and no modification is noted.
  if (!FormalParameters().Contains(parameter)) return;
  Parameter::Of(parameter)->Remove();
  NoteModification();
}

Grammar Law::GetGrammar() const { return {.form = Grammar::Form::Statements, .usage = YORRymUsage::kCheck}; }

YORUnicodeString Law::PathOf(const Parameter& parameter, const Feature* publisher) const {
  // Formal parameters are named from the law itself, so their paths do not depend on the
  // publisher.
  return parameter.PathFrom(IsFormal(parameter) ? this : publisher);
}

// Action

Grammar Action::GetGrammar() const {
  Grammar grammar{.form = Grammar::Form::Statements, .usage = YORRymUsage::kAction};
  // Without a signature value, the grammar keeps its default arguments.
  if (IsValuated(kSignature)) grammar.arguments = language::ParseSignature(GetString(kSignature));
  return grammar;
}

}  // namespace standin
