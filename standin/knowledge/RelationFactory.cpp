/*
 * Lets a container create relations and copy them into itself. The creation methods share one
 * path: New makes a blank feature by its late type and initializes it in the container, then
 * Defined stores the body and evaluates it. CreateFormula adds a step between the two, because a
 * formula needs its output before its body.
 */
#include "Quillbook/host/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/RelationKinds.h"

namespace standin {
namespace {

constexpr const char* kRuleLateType = "RelationExpPg";

const FeatureClass kFormulas(Formula::kLateType, FeatureClass::Blank<Formula>);
const FeatureClass kRules(kRuleLateType, FeatureClass::Blank<RelationExp>);
const FeatureClass kChecks(Check::kLateType, FeatureClass::Blank<Check>);
const FeatureClass kLaws(Law::kLateType, FeatureClass::Blank<Law>);
const FeatureClass kActions(Action::kLateType, FeatureClass::Blank<Action>);

class RelationFactory : public YORIRymRelationFactory {
 public:
  YORIRymRelationExp_var CreateFormula(const YORUnicodeString& name, const YORIRymParm_var& output,
                                       const YORRymBody& body) override {
    // Refused before New runs, so a missing or read-only output leaves no formula without an
    // output in the container.
    if (!output || output->GetUserAccessMode() == YORIRymParm::UserAccessMode::ReadOnly) {
      YORThrowError<YORDovSLCreationError>(language::kTexts("NoOutput"), output);
      return nullptr;
    }
    const YORHandle<Formula> formula = New(Formula::kLateType, name);
    // Must precede Defined: Formula::GetGrammar takes the result type from the first output, and
    // without one it gives a null type.
    formula->SetOutput(output);
    return Defined(formula, body);
  }

  YORIRymRelationExp_var CreateProgram(const YORUnicodeString& name, const YORRymBody& body) override {
    return Defined(New(kRuleLateType, name), body);
  }

  YORIRymRelationExp_var CreateCheck(const YORUnicodeString& name, const YORRymBody& body) override {
    return Defined(New(Check::kLateType, name), body);
  }

  YORIRymRelationExp_var CreateLaw(const YORUnicodeString& name, const YORRymBody& body) override {
    return Defined(New(Law::kLateType, name), body);
  }

  YORIRymRelationExp_var CreateAction(const YORUnicodeString& name, const YORRymBody& body) override {
    return Defined(New(Action::kLateType, name), body);
  }

  YORIRymRelation_var CopyRelation(const YORIRymRelation_var& original) override {
    // The copy goes into the container that this factory extends, whichever one holds the
    // original.
    return Relation_var(original)->CopyInto(*Container::Of(this));
  }

 private:
  RelationExp_var New(std::string_view lateType, const YORUnicodeString& name) {
    const RelationExp_var relation = FeatureClass::New(lateType);
    relation->Initialize(*Container::Of(this), name);
    return relation;
  }

  static RelationExp_var Defined(const RelationExp_var& relation, const YORRymBody& body) {
    // A body that does not compile is kept as invalid text, so the relation is still created and
    // returned.
    relation->Define(body);
    relation->Evaluate();
    return relation;
  }
};

}  // namespace

YOR_REGISTER_CLASS(RelationFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(RelationFactory, YORIRymRelationFactory);

}  // namespace standin
