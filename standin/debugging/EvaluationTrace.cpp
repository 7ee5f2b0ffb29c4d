/*
 * Reads a relation's parameters before it is evaluated, and afterwards reports the outcome to the
 * session's record, the console or both. The constructor must therefore run before the evaluation,
 * and Succeeded or Failed after it. RecordStart writes what both outcomes share, and the outcome's
 * own steps follow under the same relation.
 */
#include "standin/debugging/EvaluationTrace.h"

namespace standin {
namespace {

using Kind = ExecutionStep::Kind;

constexpr YORMsgCatalog kTexts("Debugging");

void TellConsole(YORUnicodeString line) {
  // The trace lives on the stack, so its address is good only until the dispatch returns.
  YORVudConsoleTrace trace(std::move(line));
  YOREventBus::YOREventBusInstance()->DispatchCallbacks(YORVudConsoleTrace::ClassName(), &trace);
}

}  // namespace

EvaluationTrace::EvaluationTrace(Relation& relation)
    : relation_(&relation), root_(relation.Publisher()), formerOutputs_(Read(relation.OutputList())) {
  // Inputs are shown from this level only, so their texts are not made below it. inputs_ then
  // stays empty and RecordStart leaves the section out.
  if (session_.level >= ExecutionStepLevel::High) inputs_ = Read(relation.InputList());
}

void EvaluationTrace::Succeeded() const {
  if (session_.IsRecording() && session_.recordsRelations) RecordOutputs(RecordStart());
  if (session_.feedsConsole) TellConsole(ConsoleLine());
}

void EvaluationTrace::Failed(const YORUnicodeString& message) const {
  // Either switch is enough to record the failure, but the message itself needs recordsErrors. The
  // console gets the message whatever these switches say.
  if (session_.IsRecording() && (session_.recordsRelations || session_.recordsErrors)) {
    ExecutionStep& step = RecordStart();
    session_.AddStep(step, Kind::Failure, kTexts("Failed"));
    if (session_.recordsErrors) session_.AddStep(step, Kind::Error, message);
  }
  if (session_.feedsConsole) TellConsole(message);
}

std::vector<EvaluationTrace::Reading> EvaluationTrace::Read(const Relation::ParameterList& parameters) {
  std::vector<Reading> readings;
  // The text is taken now, so a later change of the parameter leaves the reading as it was.
  for (const Parameter_var& parameter : parameters) readings.push_back({parameter, parameter->Show()});
  return readings;
}

YORUnicodeString EvaluationTrace::Equation(const Parameter& parameter, const YORUnicodeString& value) const {
  return parameter.PathFrom(root_.get()) + " = " + value;
}

ExecutionStep& EvaluationTrace::RecordStart() const {
  ExecutionStep& step = session_.AddRelation(relation_, relation_->Name());
  const YORIRymRelationExp_var withBody = relation_;
  if (withBody && session_.level >= ExecutionStepLevel::Medium) {
    // The step carries its own level, so lowering the session's level later hides the body without
    // a new recording.
    session_.AddStep(step, Kind::Body, withBody->Body()).level = ExecutionStepLevel::Medium;
  }
  if (inputs_.empty()) return step;

  ExecutionStep& inputs = session_.AddStep(step, Kind::Inputs, kTexts("Inputs"));
  inputs.level = ExecutionStepLevel::High;
  for (const auto& [input, value] : inputs_) {
    session_.AddStep(inputs, Kind::Value, Equation(*input, value)).parameterDetails = input->Type()->UserName();
  }
  return step;
}

void EvaluationTrace::RecordOutputs(ExecutionStep& step) const {
  for (const auto& [output, former] : formerOutputs_) {
    const YORUnicodeString value = output->Show();
    // The shown texts are compared: "5mm" before and "5mm" after counts as unchanged, even if the
    // value differs by less than the text shows.
    session_.AddStep(step, Kind::Value, Equation(*output, value)).parameterDetails =
        kTexts(value == former ? "Unchanged" : "Changed", output->Type()->UserName(), former);
  }
}

// Reads the outputs as they are now, for example "R: A = 1, B = 2".
YORUnicodeString EvaluationTrace::ConsoleLine() const {
  YORListValYORUnicodeString results;
  for (const Parameter_var& output : relation_->OutputList()) results.Append(Equation(*output, output->Show()));
  return relation_->Name() + ": " + YORUnicodeString::Join(results, ", ");
}

}  // namespace standin
