#include "Quillbook/host/knowledge/UserFunction.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/tree/Navigation.h"
#include "standin/documents/Container.h"
#include "standin/knowledge/RelationExp.h"
#include "standin/knowledge/Scopes.h"
#include "standin/language/Error.h"

namespace standin {
namespace {

using language::Function;
using language::Grammar;
using language::Program;

constexpr YORMsgCatalog kTexts(YORRymUserFunctionCategory);

// A body that is free of its document: the names are positional, and the two lists say what they stand for.
struct Recipe {
  YORUnicodeString body;
  YORListValYORUnicodeString names;
  YORListValYORUnicodeString types;
  YORUnicodeString resultType;  // of an expression; empty for statements
};

Recipe RecipeOf(const RelationExp& relation) {
  const Program& program = *relation.GetProgram();
  Recipe recipe{.body = relation.PositionalBody()};
  for (const Program::Slot& slot : program.Slots()) {
    recipe.names.Append(Parameter::Of(slot.object)->Name());
    recipe.types.Append(slot.type->Name());
  }
  if (const Grammar grammar = relation.GetGrammar(); grammar.form == Grammar::Form::Expression) {
    if (const YORIRymType_var type = grammar.result ? grammar.result : program.ResultType())
      recipe.resultType = type->Name();
  }
  return recipe;
}

std::optional<Program> Compile(const Recipe& recipe) {
  YORRymBody body{.text = recipe.body, .isPositional = true};
  for (const YORUnicodeString& name : recipe.types) {
    const YORIRymType_var type = YORParmDictionary::FindType(name);
    if (!type) return std::nullopt;
    body.parameters.Append(YORParmDictionary::GetVolatileFactory()->CreateParameter(type, "a"));
  }
  const YORIRymType_var result = YORParmDictionary::FindType(recipe.resultType);
  const Grammar grammar{.form = result ? Grammar::Form::Expression : Grammar::Form::Statements,
                        .result = result,
                        .usage = YORRymUsage::kAnywhere};
  try {
    return Program::Compile(recipe.body, grammar, ParameterScope(body));
  } catch (const language::Error&) {
    return std::nullopt;
  }
}

// The slot that is assigned starts with its type's default value.
YORRymValue Call(const Program& program, Function::Values arguments) {
  std::vector<YORRymValue> values;
  std::optional<std::size_t> assigned;
  auto argument = arguments.begin();
  for (const Program::Slot& slot : program.Slots()) {
    if (slot.isAssigned) assigned = values.size();
    values.push_back(slot.isAssigned ? Parameter::Of(slot.object)->Value() : *argument++);
  }
  const YORRymValue value = program.Run(values);
  return assigned ? values[*assigned] : value;
}

YORIRymSignature_var SignatureOf(const YORUnicodeString& name, const Recipe& recipe) {
  const std::optional<Program> program = Compile(recipe);
  if (!program || program->Slots().size() != recipe.names.size()) return nullptr;

  Function::Definition definition{.name = name, .result = YORParmDictionary::FindType(recipe.resultType)};
  auto slotName = recipe.names.begin();
  for (const Program::Slot& slot : program->Slots()) {
    if (!slot.isAssigned) {
      definition.arguments.Append({*slotName, slot.type});
    } else if (std::exchange(definition.result, slot.type)) {
      return nullptr;
    }
    ++slotName;
  }
  if (!definition.result) return nullptr;
  definition.body = [program = *program](Function::Values arguments) { return Call(program, arguments); };
  return YORMake<Function>(std::move(definition));
}

class UserFunction : public Feature, public YORIRymUserFunction, public YORINavigateFilter {
 public:
  static constexpr const char* kLateType = "UserFunction";
  explicit UserFunction(std::string_view lateType, Recipe recipe = {})
      : Feature(lateType), recipe_(std::move(recipe)) {}

  void SetFunctionName(const YORUnicodeString& name) override { SetName(name); }
  YORIRymSignature_var GetSignature() const override { return SignatureOf(DisplayName(), recipe_); }
  bool IsShownUnder(const YORINavigateObject_var&) override { return true; }

  void SaveState(Properties& state) const override {
    state.Set("body", recipe_.body);
    state.Set("names", recipe_.names);
    state.Set("types", recipe_.types);
    state.Set("result", recipe_.resultType);
  }

  // Relations compile their bodies later, and so find it.
  void LoadState(const Properties& state) override {
    recipe_ = {state.Require<YORUnicodeString>("body"), state.Get<YORListValYORUnicodeString>("names"),
               state.Get<YORListValYORUnicodeString>("types"), state.Require<YORUnicodeString>("result")};
    if (const YORIRymSignature_var signature = GetSignature()) {
      signature->SetCategory(YORRymUserFunctionCategory);
      YORRymMethodDictionary::AddMethod(signature);
    }
  }

 private:
  Recipe recipe_;
};

const FeatureClass kUserFunctions(UserFunction::kLateType, FeatureClass::Blank<UserFunction>);

class ExpressionFeature : public YORIRymExpressionFeature {
 public:
  YORIRymUserFunction_var CreateFunction() override {
    const RelationExp& relation = *YORQuery<RelationExp>(this);
    if (!relation.GetProgram() || !relation.GetContainer()) return Refuse("InvalidBody");
    Recipe recipe = RecipeOf(relation);
    if (!SignatureOf(relation.Name(), recipe)) return Refuse("NoSingleValue");
    return relation.GetContainer()->Create<UserFunction>(UserFunction::kLateType, std::move(recipe));
  }

 private:
  std::nullptr_t Refuse(std::string_view key) {
    YORThrowError(kTexts(key, YORQuery<RelationExp>(this)->Name()), this, YORErrorSeverity::Error,
                  kTexts("Refused.Title"));
    return nullptr;
  }
};

}  // namespace

YOR_REGISTER_CLASS(ExpressionFeature, CodeExtension, YORBaseUnknown, "RelationExp");
YOR_REGISTER_TIE(ExpressionFeature, YORIRymExpressionFeature);

}  // namespace standin
