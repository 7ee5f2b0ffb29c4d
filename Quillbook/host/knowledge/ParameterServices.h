#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

// The outcome of a valuation.
struct YORRymVRC {
  HRESULT status = S_OK;      // a failure: it is no value of the type, as the error manager is told
  bool overflow = false;      // too large for the type
  bool underEpsilon = false;  // so small that it counts as zero
  bool noChange = false;      // the host will not change the parameter; this does not mean "same value"
  bool refused = false;       // the parameter is read-only
  YORLimitCode limitCode = YORLimitCode::None;
};

enum class YORRymValuation { ApplyNumber = 0, ApplyText = 0x10, CheckNumber = 0x45, CheckText = 0x55 };

// Checks a typed text or a number in internal units, and in the two Apply modes writes it if nothing speaks against.
// A broken limit is only answered: the caller words the message.
YORRymVRC YORRymValuateParameter(const YORIRymParm_var& parameter, const YORRymValue& value, YORRymValuation mode);

namespace YORVudServices {

// The content is the options, tolerance, lock, hidden state, comment and URLs, and the value if that is asked for;
// never the names, the access mode or the relations. The copy fails between different types.
HRESULT CopyContentOfParm(const YORIRymParm_var& from, const YORIRymParm_var& to, bool withValue);

// True when the two differ.
bool CompareContentOfParm(const YORIRymParm_var& a, const YORIRymParm_var& b, bool withValue);

// Whether the unit is one of the parameter's magnitude.
bool IsUnitConsistentWithParm(const YORIRymParm_var& parameter, const YORIRymUnit_var& unit);

// Empty when the unit does not suit it.
YORUnicodeString ShowParameterWithGivenUnit(const YORIRymParm_var& parameter, const YORIRymUnit_var& unit);

}  // namespace YORVudServices

namespace YORRymValueServices {
// That of its model unit; empty unless it is a dimension.
YORUnicodeString GetUnitSymbolOfParm(const YORIRymParm_var& parameter);
}  // namespace YORRymValueServices

namespace YORRymParmServices {
bool CanHideParameter(const YORIRymParm_var& parameter);
}

namespace YORRymServices {
// The event that editors publish, with the parameter as data, once they have changed it.
constexpr const char* ParameterChangedAndRelationsEvaluated() { return "ParameterChangedAndRelationsEvaluated"; }
}  // namespace YORRymServices
