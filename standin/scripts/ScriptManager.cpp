// Every feature is its own automation object, which a script reaches by name from its father.
#include <cctype>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Scripts.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

class AutomatedFeature : public YORBaseDispatch {};
class AutomatedApplication : public OrvelApplication {};

YORUnicodeString VariableFor(const Feature& feature) {
  YORUnicodeString variable;
  for (const char32_t character : feature.DisplayName().Characters()) {
    constexpr char32_t kLastAscii = 0x7F;
    variable += character > kLastAscii || std::isalnum(static_cast<int>(character)) ? character : U'_';
  }
  return variable;
}

// A name comes from a document, and must not be able to end its literal or its line.
YORUnicodeString LiteralFor(const Feature& feature) {
  return "\"" + feature.DisplayName().ReplacedAll("\"", "\"\"").ReplacedAll("\n", " ").ReplacedAll("\r", " ") + "\"";
}

class ScriptManager : public HostState, public YORScriptManager, private YORScriptContext {
 public:
  bool IsBusy() const override { return hasBegun_ || TheAnswers().scripts.managerIsBusy; }
  void Begin() override { hasBegun_ = true; }
  void End() override { hasBegun_ = false; }

  YORScriptContext* GetScriptContext() override {
    return hasBegun_ && TheAnswers().scripts.managerHasContext ? this : nullptr;
  }

  YORUnicodeString GetResolutionText(const YORBaseDispatch_var& object, Resolution) const override {
    YORUnicodeString text;
    for (const Feature* step = Feature::Of(object); step; step = step->Father()) {
      const YORUnicodeString holder = step->Father() ? VariableFor(*step->Father()) : applicationName_;
      text = "Set " + VariableFor(*step) + " = " + holder + ".Item(" + LiteralFor(*step) + ")\n" + text;
    }
    return text;
  }

 private:
  void RegisterObject(const YORUnicodeString& name, const YORBaseUnknown_var& object) override {
    if (object.Answers<OrvelApplication>()) applicationName_ = name;
  }

  bool hasBegun_ = false;
  YORUnicodeString applicationName_ = "Application";
};

}  // namespace

YOR_REGISTER_CLASS(AutomatedFeature, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(AutomatedFeature, YORBaseDispatch);

YOR_REGISTER_CLASS(AutomatedApplication, CodeExtension, YORBaseUnknown, "YORApplicationFrame");
YOR_REGISTER_TIE(AutomatedApplication, OrvelApplication);

}  // namespace standin

YORBaseDispatch_var GetBaseDispatch(const YORISpecObject_var& feature) { return feature; }

YORScriptManager* GetScriptManager() {
  return standin::TheAnswers().scripts.hasManager ? &standin::Host::State<standin::ScriptManager>() : nullptr;
}
