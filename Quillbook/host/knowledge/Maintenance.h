// Upgrading relations, taking measures again, and testing how well an object keeps its contracts.
#pragma once

#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/knowledge/Publisher.h"

YOR_HANDLE(YORIUpgrade);
YOR_HANDLE(YORIRymSolve);

// What a relation with a body answers.
class YORIUpgrade : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIUpgrade)
  // From now on it is evaluated by the rules of the host's knowledge level.
  virtual void Upgrade() = 0;
};

class YORIRymSolve : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymSolve)
  // What fails goes to the error manager.
  virtual void Solve() = 0;
};

namespace YORRymGlobalFunctions {
// It takes the measures under the root again. Null when the host has none.
YORIRymSolve_var CreateMeasureSolver(const YORIParmPublisher_var& root);
}  // namespace YORRymGlobalFunctions

struct YORTestReport {
  bool passed = false;
  YORUnicodeString text;  // each line ends with a line feed
};

// The object under test may make any of these four throw a YORError.
namespace YORDovPublisherTester {
YORTestReport TestPublisher(const YORIParmPublisher_var& publisher);
YORTestReport TestInstance(const YORIInstance_var& instance);
YORTestReport TestUserInfo(const YORIAllowUserInfo_var& object);
}  // namespace YORDovPublisherTester

namespace YORVudServices {
// Whether its attributes can be read and written by name.
bool TestDynamicAccess(const YORIParmPublisher_var& publisher);
}  // namespace YORVudServices
