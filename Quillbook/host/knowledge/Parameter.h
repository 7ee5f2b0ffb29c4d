#pragma once

#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/knowledge/ValueOptions.h"

YOR_HANDLE(YORIRymParm);
YOR_HANDLE(YORIParmValuator);
YOR_HANDLE(YORIParmSelector);
YOR_HANDLE(YORIParmEvents);
YOR_HANDLE(YORIParmAsStored);
YOR_HANDLE(YORIParmTolerance);
YOR_HANDLE(YORIRymParmFactory);

// Marks what can drive a parameter: a relation, a measure.
class YORIParmValuator : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmValuator)
};

// A parameter. It is a feature too, and answers the other interfaces of this file but for the factory.
class YORIRymParm : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymParm)
  enum class UserAccessMode {
    NotSeen = 0,
    ReadOnly = 1,  // external parameters and placeholders
    Write = 3,     // it belongs to a feature: the user changes its value but cannot delete it
    User = 4,      // the user made it
  };

  // What the parameter is to a relation.
  enum class Role { Any = 0, Input = 1, Output = 2 };

  virtual const YORIRymType_var& Type() const = 0;

  // The text under which the type filters list it: after its father's late type where that has one, else its type.
  virtual YORUnicodeString FilterTypeName() const = 0;

  // The local name is the last step of its path. Renaming gives it a name that replaces the whole path, and the
  // empty name takes that away again. Both setters drop back-quotes and refuse a name with a backslash.
  virtual YORUnicodeString Name() const = 0;  // the name given by renaming, or else the local name
  virtual YORUnicodeString LocalName() const = 0;
  virtual bool IsRenamed() const = 0;
  virtual bool Rename(const YORUnicodeString& name) = 0;
  virtual bool SetLocalName(const YORUnicodeString& name) = 0;

  // As an expression under the publisher writes it, in back-quotes where needed. It starts from its own root when
  // the publisher is null or is not above it.
  virtual YORUnicodeString RelativeName(const YORIParmPublisher_var& publisher) const = 0;

  virtual const YORRymValue& Value() const = 0;
  bool HasValue() const { return Value().IsSet(); }

  // The value for people: "12mm". Empty when it has none.
  virtual YORUnicodeString Show() const = 0;

  // Takes a number in internal units, an enumeration's index, or a text as the user types it, and has what depends
  // on it evaluated. A value that does not fit the type or the options is refused: the answer is false, and the error
  // manager gets a YORVUDDovWrongFormat. It is for the caller to respect IsReadOnly.
  virtual bool Valuate(const YORRymValue& value) = 0;
  void Unset() { Valuate({}); }

  // Null unless its type is a kind of YORRymContext::AtomType.
  virtual YORValueOptions* Options() = 0;

  // Driven, locked, or of access mode ReadOnly.
  virtual bool IsReadOnly() const = 0;

  virtual UserAccessMode GetUserAccessMode() const = 0;
  virtual void SetUserAccessMode(UserAccessMode mode) = 0;

  // A locked parameter is also called constant.
  virtual bool IsLocked() const = 0;
  virtual void SetLocked(bool locked) = 0;

  // A change is published as a YORVUDEventHideShowParameter.
  virtual bool IsHidden() const = 0;
  virtual void SetHidden(bool hidden) = 0;

  virtual bool AcceptsFormula() const = 0;

  // The active relation that gives it its value, or null.
  virtual YORIParmValuator_var DrivingRelation() const = 0;

  // It ceases to be an output of that relation, and keeps its value.
  virtual void DetachFromDrivingRelation() = 0;

  // Inactive ones too, in a stable order.
  virtual YORListValYORBaseUnknown_var Relations(Role role) const = 0;

  // The feature that an object reference stands for; null for an ordinary parameter.
  virtual YORBaseUnknown_var OwningObject() const = 0;
};

// What a user picks to mean a parameter: the parameter itself, or a dimension constraint.
class YORIParmSelector : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmSelector)
  virtual YORIRymParm_var GetSelectedParameter() = 0;
};

// Comes with both events of a parameter.
class YORParmChangeNotification : public YORNotification {
 public:
  static constexpr const char* ClassName() { return "YORParmChangeNotification"; }

  explicit YORParmChangeNotification(bool effective) : YORNotification(ClassName()), effective_(effective) {}

  // False when the parameter was given the value that it had.
  bool EffectiveChange() const { return effective_; }

 private:
  bool effective_;
};

// The parameter itself publishes its events:
//   AddCallback(this, parameter.get(), YORIParmEvents::ValueChangeEvent(), &Frame::OnParameterChanged);
class YORIParmEvents : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmEvents)
  // Sent once what depends on the value has been evaluated.
  static constexpr const char* ValueChangeEvent() { return "ParameterValueChanged"; }

  // Its name, lock, hidden state, access mode, range, authorized values, tolerance or driving relation changed.
  static constexpr const char* VisualizationChangeEvent() { return "ParameterVisualizationChanged"; }

  enum class Mode { OnChange = 1, OnEveryValuation = 2 };
  virtual void SetEventsMode(Mode mode) = 0;

  // Sends ValueChangeEvent as for an effective change.
  virtual void SignalChange() = 0;
};

// Published on the event bus, under its class name.
class YORVUDEventHideShowParameter : public YORNotification {
 public:
  static constexpr const char* ClassName() { return "YORVUDEventHideShowParameter"; }

  explicit YORVUDEventHideShowParameter(YORIRymParm_var parameter)
      : YORNotification(ClassName()), parameter_(std::move(parameter)) {}

  const YORIRymParm_var& GetParameter() const { return parameter_; }

 private:
  YORIRymParm_var parameter_;
};

// The value in model units. Only a parameter of a kind of Real answers it.
class YORIParmAsStored : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmAsStored)
  virtual double ValueAsStored() const = 0;
  virtual bool ValuateAsStored(double value) = 0;
};

// In model units; both are 0 while there is no tolerance. Only a parameter of a kind of Real answers it.
class YORIParmTolerance : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmTolerance)
  virtual bool HasTolerance() const = 0;
  virtual double MinimumTolerance() const = 0;
  virtual double MaximumTolerance() const = 0;
  virtual void SetMinimumTolerance(double tolerance) = 0;
  virtual void SetMaximumTolerance(double tolerance) = 0;
  virtual void RemoveTolerance() = 0;
};

// What a container answers; see also GetVolatileFactory. A new parameter has no father and the access mode Write.
class YORIRymParmFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymParmFactory)
  // With its type's default value. In a container, the empty name gives "Length.1" and so on.
  virtual YORIRymParm_var CreateParameter(const YORIRymType_var& type, const YORUnicodeString& name) = 0;
  virtual YORIRymParm_var CreateString(const YORUnicodeString& name, const YORUnicodeString& value) = 0;

  // A parameter that stands for a feature, bears its name and is removed with it; null for what is no feature.
  // While one is alive, the same factory gives it again.
  virtual YORIRymParm_var CreateObjectReference(const YORBaseUnknown_var& feature) = 0;
};

namespace YORParmDictionary {
// Makes parameters of no document, which live as long as they are held. Never null.
YORIRymParmFactory_var GetVolatileFactory();
}  // namespace YORParmDictionary

namespace YORRymGlobalFunctions {
using YORParmDictionary::GetVolatileFactory;
}

// Whether it is a feature that no container ever held.
bool YORRym_IsVolatile(const YORBaseUnknown_var& object);
