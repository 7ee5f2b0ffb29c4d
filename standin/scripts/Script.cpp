// There is no interpreter: a run fails, unless the answers supply an engine, and then it is only recorded.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Scripts.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Container.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("Scripts");
constexpr const char* kScriptLateType = "vudVBScript";

class Script : public YORIVudVBScript {
 public:
  void Run(RunMode mode) override {
    const YORUnicodeString inputs = YORUnicodeString::Join(std::exchange(inputs_, {}), ", ");
    const Answers::Scripts& answers = TheAnswers().scripts;
    lastError_ = nullptr;
    if (!answers.hasEngine) return Fail(0, kTexts("NoEngine"));

    RecordCall(((mode == RunMode::Run ? "Run " : "Check ") + Own().DisplayName() + "(" + inputs + ")").Utf8());
    if (const auto line = answers.failingLine) Fail(*line, kTexts("FailedAtLine", YORUnicodeString::FromNumber(*line)));
  }

  YORUnicodeString GetBody() const override { return Own().GetString(kBody); }
  void SetBody(const YORUnicodeString& body) override { Own().SetString(kBody, body); }
  YORUnicodeString GetProcedureName() const override { return Own().GetString(kProcedure); }
  void SetProcedureName(const YORUnicodeString& name) override { Own().SetString(kProcedure, name); }
  YORUnicodeString GetArguments() const override { return Own().GetString(kArguments); }
  void SetArguments(const YORUnicodeString& arguments) override { Own().SetString(kArguments, arguments); }
  YORScriptError_var GetLastError() const override { return lastError_; }

  void SetInputs(YORListValYORUnicodeString inputs) { inputs_ = std::move(inputs); }

 private:
  static constexpr const char* kBody = "ScriptBody";
  static constexpr const char* kProcedure = "ScriptProcedure";
  static constexpr const char* kArguments = "ScriptArguments";

  Feature& Own() const { return *YORQuery<Feature>(this); }

  void Fail(int line, const YORUnicodeString& message) {
    lastError_ = YORMake<YORScriptError>(line);
    if (YORGetEnv("NO_VB_ERROR_SHOWN")) return;
    YORThrowError(message, &Own(), YORErrorSeverity::Error, kTexts("Failed.Title"));
  }

  YORListValYORUnicodeString inputs_;  // as they are recorded: a="5", b=Block.1
  YORScriptError_var lastError_;
};

class ScriptFactory : public YORIVudScriptFactory {
 public:
  YORIVudVBScript_var CreateScript() override {
    Container& container = *Container::Of(this);
    return container.Create(kScriptLateType, container.GetNextName("Macro"));
  }
};

}  // namespace

YOR_REGISTER_CLASS(Script, DataExtension, YORBaseUnknown, kScriptLateType);
YOR_REGISTER_TIE(Script, YORIVudVBScript);

YOR_REGISTER_CLASS(ScriptFactory, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(ScriptFactory, YORIVudScriptFactory);

}  // namespace standin

bool ExtractArguments(const YORUnicodeString& arguments, YORListValYORUnicodeString& names) {
  names.RemoveAll();
  if (arguments.Trimmed().IsEmpty()) return true;
  for (const YORUnicodeString& piece : arguments.Split(",")) {
    if (piece.Trimmed().IsEmpty()) return false;
    names.Append(piece.Trimmed());
  }
  return true;
}

void FillArguments(const YORIVudVBScript_var& script, int count, const YORListValYORUnicodeString& values,
                   const YORListValYORBaseUnknown_var& features) {
  YORListValYORUnicodeString inputs;
  ExtractArguments(script->GetArguments(), inputs);
  for (int position = 1; position <= std::min(count, inputs.Size()); ++position) {
    const YORIAlias_var feature = features[position];
    inputs[position] += "=" + (feature ? feature->GetAlias() : "\"" + values[position] + "\"");
  }
  dynamic_cast<standin::Script&>(*script).SetInputs(std::move(inputs));
}
