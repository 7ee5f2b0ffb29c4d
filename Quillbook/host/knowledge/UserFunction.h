// Functions of the expression language that the user makes from relations.
#pragma once

#include "Quillbook/host/knowledge/Signature.h"

YOR_HANDLE(YORIRymUserFunction);
YOR_HANDLE(YORIRymExpressionFeature);

// The package in which they are listed.
inline constexpr const char* YORRymUserFunctionCategory = "EXPRESSIONS";

// A feature that keeps a relation's body as it was. It is saved with its document, and callable again once loaded.
// Its arguments are the parameters that the body reads, in the order of their first mention. It gives the value of
// the expression, or of the one parameter that the statements assign.
class YORIRymUserFunction : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymUserFunction)
  virtual void SetFunctionName(const YORUnicodeString& name) = 0;

  // For YORRymMethodDictionary::AddMethod. Null when the body no longer compiles.
  virtual YORIRymSignature_var GetSignature() const = 0;
};

// What a relation with a body answers.
class YORIRymExpressionFeature : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymExpressionFeature)
  // A new one without a father. Null, and the error manager is told why, when the body gives no single value.
  virtual YORIRymUserFunction_var CreateFunction() = 0;
};
