// Parameters as macros see them. Unlike the plain setters, these calls are journaled. Numbers are in model units.
#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

YOR_HANDLE(OrvelParameter);
YOR_HANDLE(OrvelRealParam);
YOR_HANDLE(OrvelDimension);
YOR_HANDLE(OrvelStrParam);
YOR_HANDLE(OrvelParameters);

class OrvelParameter : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelParameter)
  // The empty name takes away the one that the parameter was given.
  virtual void SetName(const YORUnicodeString& name) = 0;
  virtual YORUnicodeString GetComment() const = 0;
  virtual void SetComment(const YORUnicodeString& comment) = 0;
  virtual void SetHidden(bool hidden) = 0;
};

// For a kind of Real.
class OrvelRealParam : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelRealParam)
  // The error manager is told when the parameter is read-only or refuses the value.
  virtual void SetValue(double value) = 0;

  // The bound becomes inclusive.
  virtual void SetLowerBound(double bound) = 0;
  virtual void SetUpperBound(double bound) = 0;

  virtual void SetMinimumTolerance(double tolerance) = 0;
  virtual void SetMaximumTolerance(double tolerance) = 0;

  virtual void SetAuthorizedValues(const YORRawColldouble& values) = 0;
  virtual void RemoveAuthorizedValues() = 0;
};

class OrvelDimension : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelDimension)
  // As OrvelRealParam::SetValue.
  virtual void SetValue(double value) = 0;
};

class OrvelStrParam : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelStrParam)
  virtual void SetAuthorizedValues(const YORListValYORUnicodeString& values) = 0;
  virtual void RemoveAuthorizedValues() = 0;
};

// The parameters of one publisher.
class OrvelParameters : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelParameters)
  // Each makes a user parameter, or answers null. A name that no parameter can have gives "Length.1" and so on.
  virtual YORIRymParm_var CreateString(const YORUnicodeString& name, const YORUnicodeString& value) = 0;
  virtual YORIRymParm_var CreateInteger(const YORUnicodeString& name, int value) = 0;
  virtual YORIRymParm_var CreateReal(const YORUnicodeString& name, double value) = 0;
  virtual YORIRymParm_var CreateBoolean(const YORUnicodeString& name, bool value) = 0;
  virtual YORIRymParm_var CreateDimension(const YORUnicodeString& name, const YORUnicodeString& typeName,
                                          double value) = 0;

  // Deletes the user parameter that has this alias. It fails, and the error manager is told, unless just one has it.
  virtual HRESULT Remove(const YORUnicodeString& alias) = 0;
};

namespace YORVudServices {
// Null for a null publisher, and in a host without automation.
OrvelParameters_var GetParametersCollection(const YORIParmPublisher_var& publisher);
}  // namespace YORVudServices
