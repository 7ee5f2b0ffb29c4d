// Relations read parameters and give values to others. They refer to them by object, so renaming breaks nothing.
#pragma once

#include <functional>
#include <optional>

#include "Quillbook/host/knowledge/Parameter.h"

// The integer attribute of a relation's feature whose low byte tells whether it is synchronous.
inline constexpr const char* YORRYM_SPECATTR_relsynchrone = "relsynchrone";

YOR_HANDLE(YORIRymNaming);
YOR_HANDLE(YORIVudActivable);
YOR_HANDLE(YORIRymRelation);
YOR_HANDLE(YORIRymRelationExp);
YOR_HANDLE(YORIRymCheck);
YOR_HANDLE(YORIRymLaw);
YOR_HANDLE(YORIRelationEvents);
YOR_HANDLE(YORIRymRelationFactory);

class YORIRymNaming : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymNaming)
  // Whose it is. The factories give User, the only state that the tree shows.
  enum class State { NotSeen = 0, Internal = 1, Applicative = 2, User = 3 };

  virtual YORUnicodeString Name() const = 0;

  // Refuses the empty name and one with a backslash.
  virtual bool Rename(const YORUnicodeString& name) = 0;

  virtual YORUnicodeString GetComment() const = 0;
  virtual void SetComment(const YORUnicodeString& comment) = 0;

  virtual State GetState() const = 0;
  virtual void SetState(State state) = 0;
  bool IsShown() const { return GetState() != State::NotSeen; }
};

class YORIVudActivable : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudActivable)
  virtual bool IsActive() const = 0;

  // A relation then evaluates. It stays inactive, and the error manager gets a YORVUDDovLoopDetected, when another
  // drives one of its outputs or when it would depend on itself.
  virtual void Activate() = 0;

  // Its outputs keep their values.
  virtual void Deactivate() = 0;

  // A Boolean that mirrors the activity, and through which a rule can drive it. Null once the object is removed.
  virtual YORIRymParm_var ActivityParameter() = 0;
};

// How the relation's document wants an edited relation to be brought up to date.
struct YORRymUpdateContext {
  bool alwaysUpdates = false;
  bool asksFirst = false;
};

// A relation is a feature too, and answers YORIParmValuator, YORIParmPublisher and YORIRelationEvents.
class YORIRymRelation : public YORIRymNaming, public YORIVudActivable {
  YOR_INTERFACE(YORIRymRelation)
  virtual const YORIRymType_var& Type() const = 0;

  // The root of its document.
  virtual YORIParmPublisher_var Publisher() const = 0;

  // Each parameter is listed once. Parameters gives the outputs, then the inputs.
  virtual YORListVal<YORIRymParm_var> Inputs() const = 0;
  virtual YORListVal<YORIRymParm_var> Outputs() const = 0;
  virtual YORListValYORBaseUnknown_var Parameters() const = 0;

  // Null when it has no output.
  YORIRymParm_var FirstOutput() const {
    const YORListVal<YORIRymParm_var> outputs = Outputs();
    return outputs.IsEmpty() ? nullptr : outputs.First();
  }

  // False when it has no such parameter, or when the other is of another type.
  virtual bool ReplaceParameter(const YORIRymParm_var& former, const YORIRymParm_var& replacement) = 0;

  // Evaluates it even if it is up to date, and then what depends on it; an inactive one does nothing.
  // False on failure, which goes to the error manager. A locked output keeps its value.
  virtual bool Evaluate() = 0;

  // A synchronous relation, as each new one is, follows its inputs at once. Any other waits for an update.
  virtual bool IsSynchronous() const = 0;
  virtual void SetSynchronous(bool synchronous) = 0;

  // Whether it has update links, and so takes part in the update of its part.
  virtual bool IsIntegratedToUpdate() const = 0;
  virtual void IntegrateToUpdate(bool integrated) = 0;
  virtual std::optional<YORRymUpdateContext> UpdateContext() const = 0;

  virtual bool IsFeatureRelation() const = 0;
  virtual bool HasFeaturesInside() const = 0;  // some parameter of it stands for a feature

  virtual bool IsReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual bool IsHidden() const = 0;
  virtual void SetHidden(bool hidden) = 0;
};

// The text of a body, and what its names mean.
struct YORRymBody {
  YORUnicodeString text;
  YORListValYORBaseUnknown_var parameters;  // the only ones that it may name
  YORIParmPublisher_var publisher;          // to which the names are relative; null for the relation's
  bool isPositional = false;                // the names are a1, a2... in the order of `parameters`
};

// A relation with a body in the expression language.
class YORIRymRelationExp : public virtual YORIRymRelation {
  YOR_INTERFACE(YORIRymRelationExp)
  // As it was written, with the present names relative to the publisher; null stands for the relation's.
  virtual YORUnicodeString Body(const YORIParmPublisher_var& publisher = {}) const = 0;

  // Stores a valid body and evaluates it, whether or not the parse is forced; see also YORRymParser::Parse.
  // An invalid one changes nothing: the answer is false, and the error manager gets a YORRymParseException.
  virtual bool ChangeBody(const YORRymBody& body) = 0;

  // Keeps a text without parsing it. The relation then reads nothing, and a rule drives nothing.
  virtual void KeepInvalidBody(const YORUnicodeString& text) = 0;

  // Answers a function that puts back the present body, parameters and activity.
  virtual std::function<void()> RememberBody() = 0;

  // Its body is invalid, and more than blanks and comments.
  virtual bool HasSyntaxError() const = 0;

  // Its body became invalid when a parameter that it names was removed.
  virtual bool IsUnresolved() const = 0;

  // Its body is valid and its last evaluation did not fail.
  virtual bool IsValid() const = 0;
};

// Its three parameters are its children. A failing check that is not silent gives its message to the error manager.
class YORIRymCheck : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymCheck)
  virtual YORIRymParm_var ResultParameter() const = 0;    // a Boolean, and its one output
  virtual YORIRymParm_var SeverityParameter() const = 0;  // "Silent", "Information" or "Warning"
  virtual YORIRymParm_var MessageParameter() const = 0;

  YORUnicodeString Message() const { return MessageParameter()->Value().AsText(); }
  void SetMessage(const YORUnicodeString& message) { MessageParameter()->Valuate(message); }
};

// Statements over formal parameters, which are its children and are named relative to it. It assigns only to them,
// and is not evaluated by itself.
class YORIRymLaw : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymLaw)
  virtual YORListVal<YORIRymParm_var> FormalParameters() const = 0;

  // The parameter must be of the law's container. Removing deletes it.
  virtual void AddFormalParameter(const YORIRymParm_var& parameter) = 0;
  virtual void RemoveFormalParameter(const YORIRymParm_var& parameter) = 0;
};

// The relation itself publishes its events.
class YORIRelationEvents : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRelationEvents)
  // Its name, body, activity or one of its flags changed.
  static constexpr const char* ModificationEvent() { return "RelationModified"; }
  static constexpr const char* DeletionEvent() { return YORISpecObject::DeletionEvent(); }

  // Sends ModificationEvent and has its node redrawn.
  virtual void SignalModification() = 0;
};

// What a container answers. A new relation is active and evaluated (but see Activate), and has no father. The empty
// name gives its type's user name with a number: "Formula.1". An empty or invalid body is kept, silently.
class YORIRymRelationFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymRelationFactory)
  // Null, with a YORDovSLCreationError for the error manager, when the output is null or of access mode ReadOnly.
  virtual YORIRymRelationExp_var CreateFormula(const YORUnicodeString& name, const YORIRymParm_var& output,
                                               const YORRymBody& body = {}) = 0;
  virtual YORIRymRelationExp_var CreateProgram(const YORUnicodeString& name,
                                               const YORRymBody& body = {}) = 0;  // a rule
  virtual YORIRymRelationExp_var CreateCheck(const YORUnicodeString& name, const YORRymBody& body = {}) = 0;
  virtual YORIRymRelationExp_var CreateLaw(const YORUnicodeString& name, const YORRymBody& body = {}) = 0;
  virtual YORIRymRelationExp_var CreateAction(const YORUnicodeString& name, const YORRymBody& body = {}) = 0;

  // An inactive copy in this container. It has copies of the parameters that the original owns, and shares the others.
  virtual YORIRymRelation_var CopyRelation(const YORIRymRelation_var& original) = 0;
};

namespace YORVudServices {

// The user's choices for new relations.
bool GetRelationSynchronizationSetting();
bool GetRelationUpdateSetting();

inline bool HasInLinkToRelationForUpdate(const YORIRymRelation_var& relation) {
  return relation->IsIntegratedToUpdate();
}
inline void AddInLinkToRelationForUpdate(const YORIRymRelation_var& relation) { relation->IntegrateToUpdate(true); }
inline void RemoveInLinkToRelationForUpdate(const YORIRymRelation_var& relation) { relation->IntegrateToUpdate(false); }

}  // namespace YORVudServices

namespace YORRymValueServices {

// While they are off, an evaluation says nothing of its failure, nor a check of its message.
bool AreVUDMessagesEnabled();
void EnableVUDMessages(bool enabled);

}  // namespace YORRymValueServices
