#pragma once

#include <memory>
#include <optional>

#include "standin/knowledge/Relation.h"
#include "standin/knowledge/Scopes.h"

namespace standin {

// A relation with a body. As it stands it is a rule: it drives what its statements assign, and reads the rest.
YOR_HANDLE(RelationExp);
class RelationExp : public Relation, public YORIRymRelationExp {
  YOR_INTERFACE(RelationExp)
  // Values that stand in for those of some parameters.
  using Substitutes = std::unordered_map<const Parameter*, YORRymValue>;

  using Relation::Relation;

  // While one lives, a valid positional body that is compiled again for the same grammar and parameters of the same
  // kinds takes the first compilation's program: for loading many copies at once, while no function can change.
  class CompilingMany {
   public:
    CompilingMany();
    ~CompilingMany();
    CompilingMany(const CompilingMany&) = delete;
    CompilingMany& operator=(const CompilingMany&) = delete;

    struct Memo;

   private:
    std::unique_ptr<Memo> memo_;  // null within another
  };

  // While one lives, a relation with a valid body saves its program for its copy to take, and a copy that loads takes
  // it with the copied parameters in its slots, as compiling the body for them would give it: for copying features
  // through their states without rendering and compiling each body again.
  class HandingOver {
   public:
    HandingOver();
    ~HandingOver();
    HandingOver(const HandingOver&) = delete;
    HandingOver& operator=(const HandingOver&) = delete;

    struct Originals;

   private:
    std::unique_ptr<Originals> originals_;  // null within another
  };

  virtual language::Grammar GetGrammar() const;

  // Names may be relative to a second publisher too. Throws language::Error, and changes nothing.
  language::Program Compile(const YORRymBody& body, const language::Grammar& grammar,
                            const YORIParmPublisher_var& secondPublisher = {}) const;
  // The same for a body that names its parameters, which it does not copy: a parser passes thousands.
  language::Program CompileNamed(const YORUnicodeString& text, const YORListValYORBaseUnknown_var& parameters,
                                 const YORIParmPublisher_var& publisher, const language::Grammar& grammar,
                                 const YORIParmPublisher_var& secondPublisher = {}) const;

  // Makes it the body, without evaluating it.
  void Store(language::Program program);

  // For factories: stores the body, valid or not, without evaluating it.
  void Define(const YORRymBody& body);

  // Null while the body is invalid.
  const language::Program* GetProgram() const { return program_ ? &*program_ : nullptr; }

  // The program's text, with a1, a2... for its parameters.

  // The valid body with a1, a2... for the names of its slots.
  YORUnicodeString PositionalBody() const;

  // The program's parameters and their values, slot by slot.
  ParameterList SlotParameters() const;
  std::vector<YORRymValue> SlotValues(const Substitutes& substitutes = {}) const;

  // What its expression gives with those values, without any change to the document; unset while the body is
  // invalid. Throws language::Error.
  YORRymValue ValueWith(const Substitutes& substitutes = {}) const;

  YORUnicodeString Body(const YORIParmPublisher_var& publisher = {}) const override;
  bool ChangeBody(const YORRymBody& body) override;
  void KeepInvalidBody(const YORUnicodeString& text) override;
  std::function<void()> RememberBody() override;
  bool HasSyntaxError() const override;
  bool IsUnresolved() const override { return unresolved_; }
  bool IsValid() const override { return program_ && !HasFailed(); }

  void OnInputLost(Parameter& input) override;
  void OnOutputLost(Parameter& output) override;
  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;
  void TakeState(CopiedState& state) override;

 protected:
  // Those that it has with its present body, valid or not. Every other parameter that the body names is an input.
  virtual ParameterList OutputsOfBody() const;
  virtual ParameterList InputsOfBody() const;

  virtual YORUnicodeString PathOf(const Parameter& parameter, const Feature* publisher) const;
  virtual bool MayAssign(const Parameter&) const { return true; }
  // It is to be removed in the deletion under way, and turning into text would change nothing else of it meanwhile
  // than its body: no parameter that it drives would be let go.
  virtual bool IsGoingAlong() const { return false; }

  std::unique_ptr<CopiedState> MakeStateToCopy() const override;
  void Compute() override;
  bool CanCompute() const override { return program_.has_value(); }
  void Replace(const Replacement& replacement) override;
  void OnRemove() override;

 private:
  // Held in place: a relation and its program live and die together, and a copy with other parameters in its slots
  // shares the compiled body anyway.
  using OptionalProgram = std::optional<language::Program>;
  struct CopiedBody;

  void SetBody(OptionalProgram program, YORUnicodeString invalidText, bool unresolved = false);
  void SetProgram(OptionalProgram program);
  OptionalProgram CompilePositional(const YORUnicodeString& text, const ParameterList& parameters) const;
  static OptionalProgram Rebound(const language::Program& program, const ParameterList& parameters);
  static bool Fits(const Parameter* parameter, const language::Program::Slot& slot);
  bool RebindInPlace(const Replacement& replacement);
  void TakeOver(const RelationExp& original, const ParameterList& parameters);
  bool Names(const Feature& feature) const;
  void KeepAsText();

  // The last body that was rendered, kept while no feature changes.
  struct BodyMemo {
    std::int64_t changes = -1;
    YORUpdateStamp base = 0;      // the creation stamp of the publisher that names are relative to
    bool ofOwnPublisher = false;  // when none was given
    std::uint64_t program = 0;    // the number of the program that it rendered
    YORUnicodeString text;
  };

  // The text of a body that did not compile comes first, away from what every relation with a program reads.
  YORUnicodeString invalidText_;
  OptionalProgram program_;
  std::uint64_t programNumber_ = 0;  // counts the programs that it was given, so that the memo knows its own
  mutable BodyMemo bodyMemo_;
  bool unresolved_ = false;
};

}  // namespace standin
