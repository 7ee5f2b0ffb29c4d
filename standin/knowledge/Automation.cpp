/*
 * Gives parameters their automation interfaces, and publishers a collection that creates and
 * removes parameters. A setter on a parameter goes through Call, which journals it and answers the
 * Parameter that then does the work. The collection journals a creation only once the parameter
 * exists, and before it gets its value. Conditions at the end decide which interfaces a parameter
 * answers, and Answers can switch all of them off.
 */
#include "Quillbook/host/knowledge/Automation.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/Parameter.h"

using standin::Parameter;

namespace {

constexpr YORMsgCatalog kTexts("Parameters");
constexpr const char* kAnyParameter = "YORRymParm";

// Callers return by themselves after this, so they do not depend on whether YORThrowError comes
// back.
void Refuse(const YORUnicodeString& message, const YORBaseUnknown_var& source) {
  YORThrowError(message, source, YORErrorSeverity::Error, kTexts("AutomationRefused.Title"));
}

// Makes each value an argument of its own: the values 1, 2 and 3 are journaled as three arguments,
// not as one list.
template <class Values>
YORRymValue::List AsArguments(const Values& values) {
  YORRymValue::List arguments;
  arguments.AppendAll(values);
  return arguments;
}

// Interface is both what the extension implements and the name under which its calls are
// journaled. Extensions hold no data; they query the Parameter that they extend at each call.
template <class Interface>
class Automation : public Interface {
 protected:
  // Journals the call, and answers the parameter on which to perform it.
  Parameter& Call(std::string_view method, const YORRymValue::List& arguments = {}) {
    Parameter& parameter = *YORQuery<Parameter>(this);
    // A volatile parameter is still changed, but leaves no trace in the journal.
    if (!parameter.IsVolatile()) YORIExecLogEnv::LogCall(this, Interface::Id().Name(), method, arguments);
    return parameter;
  }

  void PutValue(double value) {
    const Parameter& parameter = *YORQuery<Parameter>(this);
    // Tested before Call, so that a refused value is not journaled.
    if (parameter.IsReadOnly()) return Refuse(kTexts("ReadOnly", parameter.PathFrom(nullptr)), this);
    Call("put_Value", {value}).ValuateAsStored(value);
  }
};

class ParameterAutomation : public Automation<OrvelParameter> {
 public:
  // Call runs before Rename, so the journal can still name the parameter as it was.
  void SetName(const YORUnicodeString& name) override { Call("put_Name", {name}).Rename(name); }
  YORUnicodeString GetComment() const override { return YORQuery<Parameter>(this)->GetComment(); }
  void SetComment(const YORUnicodeString& comment) override { Call("put_Comment", {comment}).SetComment(comment); }
  void SetHidden(bool hidden) override { Call("put_Hidden", {hidden}).SetHidden(hidden); }
};

class RealAutomation : public Automation<OrvelRealParam> {
 public:
  void SetValue(double value) override { PutValue(value); }
  void SetLowerBound(double bound) override { SetBound("put_LowerBound", &YORRange::lower, bound); }
  void SetUpperBound(double bound) override { SetBound("put_UpperBound", &YORRange::upper, bound); }
  void SetMinimumTolerance(double value) override { Call("put_MinimumTolerance", {value}).SetMinimumTolerance(value); }
  void SetMaximumTolerance(double value) override { Call("put_MaximumTolerance", {value}).SetMaximumTolerance(value); }
  void SetAuthorizedValues(const YORRawColldouble& values) override {
    Call("SetAuthorizedValues", AsArguments(values)).Options()->SetAuthorizedNumbers(values);
  }
  void RemoveAuthorizedValues() override { Call("RemoveAuthorizedValues").Options()->RemoveAuthorizedValues(); }

 private:
  // `side` picks the bound to replace; the other is read and written back as it is. On a range
  // from 0 to 10, an upper bound of 20 gives 0 to 20. The new bound is inclusive, whatever kind
  // the former one was.
  void SetBound(std::string_view method, YORBound YORRange::*side, double bound) {
    YORValueOptions& options = *Call(method, {bound}).Options();
    YORRange range = options.Range();
    range.*side = {bound, YORBoundKind::Inclusive};
    options.SetRange(range);
  }
};

class DimensionAutomation : public Automation<OrvelDimension> {
 public:
  void SetValue(double value) override { PutValue(value); }
};

class StringAutomation : public Automation<OrvelStrParam> {
 public:
  void SetAuthorizedValues(const YORListValYORUnicodeString& values) override {
    Call("SetAuthorizedValues", AsArguments(values)).Options()->SetAuthorizedTexts(values);
  }
  void RemoveAuthorizedValues() override { Call("RemoveAuthorizedValues").Options()->RemoveAuthorizedValues(); }
};

// Holds only the publisher. The parameters are looked up there at each call, so two collections on
// one publisher agree.
class ParameterCollection : public OrvelParameters {
 public:
  explicit ParameterCollection(YORIParmPublisher_var publisher) : publisher_(std::move(publisher)) {}

  YORIRymParm_var CreateString(const YORUnicodeString& name, const YORUnicodeString& value) override {
    return Create("CreateString", YORParmDictionary::StringType(), name, value);
  }
  YORIRymParm_var CreateInteger(const YORUnicodeString& name, int value) override {
    return Create("CreateInteger", YORParmDictionary::IntegerType(), name, value);
  }
  YORIRymParm_var CreateReal(const YORUnicodeString& name, double value) override {
    return Create("CreateReal", YORParmDictionary::RealType(), name, value);
  }
  YORIRymParm_var CreateBoolean(const YORUnicodeString& name, bool value) override {
    return Create("CreateBoolean", YORParmDictionary::BooleanType(), name, value);
  }

  // Does not go through Create, because the value is given with ValuateAsStored instead of
  // Valuate. A type that is no magnitude gives null, with nothing created or journaled.
  YORIRymParm_var CreateDimension(const YORUnicodeString& name, const YORUnicodeString& typeName,
                                  double value) override {
    const YORIRymType_var type = YORParmDictionary::FindType(typeName);
    const standin::Parameter_var parameter = type.Answers<YORIRymMagnitude>() ? Add(type, name) : nullptr;
    if (!parameter) return nullptr;
    YORIExecLogEnv::LogCall(publisher_, Id().Name(), "CreateDimension", {name, typeName, value});
    parameter->ValuateAsStored(value);
    return parameter;
  }

  // Removes a parameter by its alias, but only one that belongs to the publisher directly and is
  // in User access mode, as those that Add makes are.
  HRESULT Remove(const YORUnicodeString& alias) override {
    auto named = YOROnly<Parameter>(YORParmDictionary::VisibleParms(publisher_, /*recursively=*/false));
    named.RemoveIf([&](const standin::Parameter_var& parameter) {
      return parameter->GetAlias() != alias || parameter->GetUserAccessMode() != YORIRymParm::UserAccessMode::User;
    });
    // An alias need not be unique, so exactly one candidate must be left. With two named Width,
    // neither is removed and the message is SeveralToRemove. A refused call is not journaled.
    if (named.Size() != 1) {
      Refuse(kTexts(named.IsEmpty() ? "NoneToRemove" : "SeveralToRemove", alias), publisher_);
      return E_FAIL;
    }
    YORIExecLogEnv::LogCall(publisher_, Id().Name(), "Remove", {alias});
    named.First()->Remove();
    return S_OK;
  }

 private:
  // Makes a named parameter without a value, which the caller then journals and valuates. Answers
  // null if the name is among the refused ones or the publisher accepts no parameter.
  YORIRymParm_var Add(const YORIRymType_var& type, const YORUnicodeString& name) {
    if (standin::TheAnswers().parameters.refusedNames.contains(name.Utf8())) return nullptr;
    const YORIRymParm_var parameter = YORVudServices::CreateParmFromSelectedFeature(type, publisher_);
    if (!parameter) return nullptr;
    // Remove passes over parameters in any other mode, so without this a created one could not be
    // removed again.
    parameter->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
    parameter->SetLocalName(name);
    return parameter;
  }

  YORIRymParm_var Create(std::string_view method, const YORIRymType_var& type, const YORUnicodeString& name,
                         const YORRymValue& value) {
    const YORIRymParm_var parameter = Add(type, name);
    if (!parameter) return nullptr;
    // Logged before the value is set, so that the creation comes ahead of whatever the valuation
    // may journal.
    YORIExecLogEnv::LogCall(publisher_, Id().Name(), method, {name, value});
    parameter->Valuate(value);
    return parameter;
  }

  YORIParmPublisher_var publisher_;
};

// Has the signature of a YORCondition, so the object and the interface are passed even though the
// answer is the same for all.
int HasAutomation(YORBaseUnknown*, const IID&) { return standin::TheAnswers().parameters.haveAutomation; }

// The kind is a template argument because a condition is a plain function and cannot carry data.
// It is a function, called only when the condition is asked, so registration does not need the
// types to exist yet.
template <const YORIRymType_var& (*kind)()>
int HasAutomationOf(YORBaseUnknown* object, const IID& id) {
  // The switch comes first: with automation off, the parameter is not even queried.
  return HasAutomation(object, id) && YORQuery<Parameter>(object)->Type()->IsKindOf(kind());
}

constexpr YORCondition IsReal = HasAutomationOf<YORParmDictionary::RealType>;
constexpr YORCondition IsDimension = HasAutomationOf<YORRymContext::DimensionType>;
constexpr YORCondition IsString = HasAutomationOf<YORParmDictionary::StringType>;

}  // namespace

// All four classes extend the same late type, and the condition on each interface tells them
// apart. OrvelParameter depends on the switch alone, the other three also on the parameter's type.
YOR_REGISTER_CLASS(ParameterAutomation, CodeExtension, YORBaseUnknown, kAnyParameter);
YOR_REGISTER_TIE(ParameterAutomation, OrvelParameter);
YOR_REGISTER_CONDITION(kAnyParameter, OrvelParameter, HasAutomation);

YOR_REGISTER_CLASS(RealAutomation, CodeExtension, YORBaseUnknown, kAnyParameter);
YOR_REGISTER_TIE(RealAutomation, OrvelRealParam);
YOR_REGISTER_CONDITION(kAnyParameter, OrvelRealParam, IsReal);

YOR_REGISTER_CLASS(DimensionAutomation, CodeExtension, YORBaseUnknown, kAnyParameter);
YOR_REGISTER_TIE(DimensionAutomation, OrvelDimension);
YOR_REGISTER_CONDITION(kAnyParameter, OrvelDimension, IsDimension);

YOR_REGISTER_CLASS(StringAutomation, CodeExtension, YORBaseUnknown, kAnyParameter);
YOR_REGISTER_TIE(StringAutomation, OrvelStrParam);
YOR_REGISTER_CONDITION(kAnyParameter, OrvelStrParam, IsString);

OrvelParameters_var YORVudServices::GetParametersCollection(const YORIParmPublisher_var& publisher) {
  // Callers must expect null, both without a publisher and with automation switched off.
  if (!publisher || !standin::TheAnswers().parameters.haveAutomation) return nullptr;
  return YORMake<ParameterCollection>(publisher);
}
