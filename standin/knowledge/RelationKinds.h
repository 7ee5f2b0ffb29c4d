// The relations with a body, other than the plain rule.
#pragma once

#include "standin/knowledge/RelationExp.h"

namespace standin {

// It is removed with its output, and goes on without one that is detached.
class Formula : public RelationExp {
 public:
  // The same string is entered in the built-in type table beneath RelationExp, so the two
  // spellings have to stay equal.
  static constexpr const char* kLateType = "RelationExpFct";
  // Static, so the grammar can be had from a result type alone, with no formula at hand.
  static language::Grammar GrammarFor(const YORIRymType_var& result);

  using RelationExp::RelationExp;

  // Hands the present inputs back to Connect along with a list of exactly one output, so a caller
  // replaces the output without having to know the inputs.
  void SetOutput(const Parameter_var& output) { Connect(InputList(), {output}); }
  language::Grammar GetGrammar() const override;
  void OnOutputLost(Parameter& output) override;

 protected:
  bool ShowsActivity() const override { return false; }
  bool IsGoingAlong() const override;
  ParameterList OutputsOfBody() const override { return OutputList(); }
  ParameterList InputsOfBody() const override { return SlotParameters(); }
  void Compute() override;
};

// A relation that also answers YORIRymCheck, through three parameters that it holds itself. Unlike
// Formula, it leaves ShowsActivity and IsGoingAlong as the base has them.
class Check : public RelationExp, public YORIRymCheck {
 public:
  static constexpr const char* kLateType = "RelationExpCtr";
  static language::Grammar CheckGrammar();

  using RelationExp::RelationExp;

  // This getter and the next two hand out the stored handle as it is and make no parameter on
  // demand.
  YORIRymParm_var ResultParameter() const override { return result_; }
  YORIRymParm_var SeverityParameter() const override { return severity_; }
  YORIRymParm_var MessageParameter() const override { return message_; }

  // The grammar takes no result type, unlike Formula::GrammarFor, so one static function serves
  // every check.
  language::Grammar GetGrammar() const override { return CheckGrammar(); }
  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;

 protected:
  void CreateOwnParameters() override;
  ParameterList OutputsOfBody() const override;
  ParameterList InputsOfBody() const override { return SlotParameters(); }
  void Compute() override;

 private:
  void ReportFailure();

  Parameter_var result_;
  Parameter_var severity_;
  Parameter_var message_;
};

// Statements that run only when something calls them: they drive nothing.
class Procedure : public RelationExp {
 public:
  using RelationExp::RelationExp;

 protected:
  bool ShowsActivity() const override { return false; }
  // What the statements assign is not announced as output. Law and Action inherit this, as they do
  // the two answers around it.
  ParameterList OutputsOfBody() const override { return {}; }
  bool CanCompute() const override { return false; }
};

class Law : public Procedure, public YORIRymLaw {
 public:
  static constexpr const char* kLateType = "RymLaw";

  using Procedure::Procedure;

  YORListVal<YORIRymParm_var> FormalParameters() const override;
  void AddFormalParameter(const YORIRymParm_var& parameter) override;
  void RemoveFormalParameter(const YORIRymParm_var& parameter) override;

  language::Grammar GetGrammar() const override;

 protected:
  YORUnicodeString PathOf(const Parameter& parameter, const Feature* publisher) const override;
  // The body may assign the law's formal parameters and no others, whatever else it can name.
  bool MayAssign(const Parameter& parameter) const override { return IsFormal(parameter); }

 private:
  // Being a child is not enough: a child for which IsActivity holds is neither formal nor
  // assignable. A parameter under another father fails the first test.
  bool IsFormal(const Parameter& parameter) const { return parameter.Father() == this && !IsActivity(parameter); }
};

class Action : public Procedure {
 public:
  static constexpr const char* kLateType = "vudAction";

  using Procedure::Procedure;

  // It must be valid; see language::ParseSignature.
  void SetSignature(const YORUnicodeString& signature) { SetString(kSignature, signature); }
  language::Grammar GetGrammar() const override;

 private:
  // The signature is stored as a string under this key, not in a field of the class.
  static constexpr const char* kSignature = "Signature";
};

}  // namespace standin
