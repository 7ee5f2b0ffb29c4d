// What the expression editor needs: the questions about loops, and the texts of calls.
#include <algorithm>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Signature.h"

namespace {

using Parameters = YORListVal<YORIRymParm_var>;

constexpr YORMsgCatalog kTexts("YORPuxServices");
// A longer list is cut to this many entries plus the last one.
constexpr int kListedConflicts = 10;

bool Confirms(std::string_view titleKey, const YORUnicodeString& question) {
  return YORAskQuestion(question, kTexts(titleKey)) == YORAnswer::Yes;
}

YORIRymRelation_var DriverOf(const YORIRymParm_var& parameter) { return parameter->DrivingRelation(); }

// The name is relative to the publisher, so it reads as it does where the relation is edited.
YORUnicodeString ConflictLine(const YORIRymParm_var& parameter, const YORIParmPublisher_var& publisher) {
  const YORUnicodeString name = parameter->RelativeName(publisher);
  const YORIRymRelation_var driver = DriverOf(parameter);
  return driver ? name + " (" + driver->Name() + "),\n" : name;
}

// The first few, and the last.
YORUnicodeString ConflictList(const Parameters& parameters, const YORIParmPublisher_var& publisher) {
  YORUnicodeString text;
  // Positions in these lists start at 1, hence the inclusive bound.
  for (int position = 1; position <= std::min(parameters.Size(), kListedConflicts); ++position) {
    text += ConflictLine(parameters[position], publisher);
  }
  // The dots stand for entries left out, so they need at least two beyond the limit. With 11
  // conflicts, the first 10 and the 11th are shown and nothing is missing; with 13, the dots
  // replace the 11th and 12th.
  if (parameters.Size() > kListedConflicts + 1) text += "...\n";
  if (parameters.Size() > kListedConflicts) text += ConflictLine(parameters.Last(), publisher);
  return text;
}

// The present drivers are deactivated before the successor is activated, so that it does not meet
// them again as rivals. Parameters without a driver are passed over, and a null successor just
// leaves the drivers inactive.
void HandOver(const Parameters& parameters, const YORIRymRelation_var& successor) {
  for (const YORIRymParm_var& parameter : parameters) {
    const YORIRymRelation_var driver = DriverOf(parameter);
    if (!driver) continue;
    driver->Deactivate();
    YORRedraw(driver);
  }
  // Opened after the loop, so it covers the activation of the successor and not the deactivations.
  const YORErrorScope errors(YORErrorDisposal::Report);
  if (successor) successor->Activate();
}

// True means that the caller may go on. Yes hands the parameters over to the source of the
// conflict, No goes on and changes nothing, and Cancel stops.
bool SettleConflict(const YORVUDDovLoopDetected& conflict, const YORIParmPublisher_var& publisher) {
  constexpr std::string_view kTitle = "YORPuxServices.ConflictTitle";
  const Parameters parameters = YOROnly<YORIRymParm>(conflict.parameters);
  // The driver of the last parameter alone decides which question is asked.
  const YORIRymRelation_var rival = parameters.IsEmpty() ? nullptr : DriverOf(parameters.Last());
  // Without a driver in the User state there is nothing to hand over, so a plain question is
  // enough; here No stops the caller.
  if (!rival || rival->GetState() != YORIRymNaming::State::User) {
    return Confirms(kTitle, kTexts("YORPuxServices.NoUserConflictQuestion"));
  }

  const YORUnicodeString question = kTexts("YORPuxServices.ConflictQuestion", ConflictList(parameters, publisher));
  const YORAnswer answer = YORAskQuestionWithCancel(question, kTexts(kTitle), "QuestionCancel");
  if (answer == YORAnswer::Yes) HandOver(parameters, conflict.GetSource());
  return answer != YORAnswer::Cancel;
}

// A null object leaves the name in the question empty.
bool AcceptsCycle(const YORISpecObject_var& closesAt) {
  return Confirms("YORPuxServices.CycleTitle",
                  kTexts("YORPuxServices.CycleQuestion", closesAt ? closesAt->GetDisplayName() : ""));
}

bool AcceptsConstraintLoop(const YORListValYORBaseUnknown_var& parameters) {
  // The list holds untyped objects. An empty list, or a first object that is no parameter, gives a
  // question with an empty name.
  const YORIRymParm_var first = parameters.IsEmpty() ? nullptr : parameters.First();
  return Confirms("YORPuxServices.ConstraintTitle",
                  kTexts("YORPuxServices.ConstraintQuestion", first ? first->RelativeName(nullptr) : ""));
}

bool AskAbout(const YORVUDDovLoopDetected& loop, const YORIParmPublisher_var& publisher) {
  using enum YORVUDDovLoopDetected::Kind;
  switch (loop.kind) {
    case Conflict: return SettleConflict(loop, publisher);
    case Cycle: return AcceptsCycle(loop.object);
    case SelfActivity:
      return Confirms("YORPuxServices.SelfActivityCycleTitle", kTexts("YORPuxServices.SelfActivityCycleQuestion"));
    // Kinds without a case of their own are treated as constraint loops.
    default: return AcceptsConstraintLoop(loop.parameters);
  }
}

// The caret goes to the first argument.
YORUnicodeString ArgumentList(int count) {
  // Also catches the -1 that a method signature without arguments produces, which would otherwise
  // ask for a negative number of commas below.
  if (count <= 0) return "()";
  // One comma fewer than arguments: three arguments give the caret marker followed by two commas.
  return "(" + std::string(YORPuxServices::kCaretMarker) + std::string(count - 1, ',') + ")";
}

}  // namespace

// Returns whether the caller may go on. Without a manager or a loop, it may. If there are several
// loops, the user is asked about the first one only.
bool YORPuxServices::CheckCycleOrConflicts(YORDovErrorManager* manager, const YORIParmPublisher_var& publisher) {
  if (!manager) return true;
  const auto loops = manager->Errors<YORVUDDovLoopDetected>();
  const bool goesOn = loops.IsEmpty() || AskAbout(*loops.First(), publisher);
  // All loops are dropped whatever the answer, so that the next check does not ask about old ones.
  // This comes after the question, which still reads the loop.
  manager->Clear<YORVUDDovLoopDetected>(YORErrorDisposal::Drop);
  return goesOn;
}

YORUnicodeString YORPuxServices::GetStringToPasteInEditor(const YORIRymSignature_var& signature) {
  const YORUnicodeString& name = signature->Name();
  const int arguments = signature->Arguments().Size();
  switch (signature->Kind()) {
    // One argument is the object before the arrow, so it gets no place in the parentheses: a
    // method with three arguments is pasted with one comma, for two.
    case YORRymSignatureKind::Method: return "->" + name + ArgumentList(arguments - 1);
    case YORRymSignatureKind::Member: return "->" + name;
    case YORRymSignatureKind::Function: return name + ArgumentList(arguments);
    // Unlike a function, which gets parentheses even without arguments, other kinds are pasted as
    // a bare name when they take none.
    default: return arguments > 0 ? name + ArgumentList(arguments) : name;
  }
}
