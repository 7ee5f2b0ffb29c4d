/*
 * Writes calls as lines of text into the journal of the answers, while that is active and no pause
 * is open. LogForbidden and LogAuthorized count pauses in the host's state, so they nest and must
 * come in pairs.
 */
#include "Quillbook/host/knowledge/Journal.h"

#include "Quillbook/host/features/SpecObject.h"
#include "standin/host/Answers.h"

namespace {

struct JournalState : standin::HostState {
  int pauses = 0;
};

int& Pauses() { return standin::Host::State<JournalState>().pauses; }

YORUnicodeString NameOf(const YORIAlias_var& object) { return object ? object->GetAlias() : "Nothing"; }

// An object is shown by its alias, a null one as Nothing, and text in quotes.
YORUnicodeString TextOf(const YORRymValue& argument) {
  if (argument.GetKind() == YORRymValue::Kind::Object) return NameOf(argument.AsObject());
  if (argument.GetKind() == YORRymValue::Kind::Text) return "\"" + argument.AsText() + "\"";
  return argument.Show(YORParmDictionary::RealType());
}

}  // namespace

bool YORIExecLogEnv::IsLogActive() { return standin::TheAnswers().journal.isActive; }

void YORIExecLogEnv::LogForbidden() { ++Pauses(); }

void YORIExecLogEnv::LogAuthorized() {
  YOR_ASSERT(Pauses() > 0);
  --Pauses();
}

void YORIExecLogEnv::LogCall(const YORBaseUnknown_var& object, std::string_view automationInterface,
                             std::string_view method, const YORRymValue::List& arguments) {
  if (!IsLogActive() || Pauses() > 0) return;
  YORListValYORUnicodeString texts;
  for (const YORRymValue& argument : arguments) texts.Append(TextOf(argument));
  // Interface I, object A, method M and the text argument x give the line: I A.M("x").
  const YORUnicodeString call = NameOf(object) + "." + method + "(" + YORUnicodeString::Join(texts, ", ") + ")";
  standin::TheAnswers().journal.lines.push_back(std::string(automationInterface) + " " + call.Utf8());
}
