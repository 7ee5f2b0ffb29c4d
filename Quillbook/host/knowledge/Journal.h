// The execution log, from which the host's macro recorder writes its scripts.
#pragma once

#include <string_view>

#include "Quillbook/host/knowledge/Value.h"

namespace YORIExecLogEnv {

// Whether a macro is being recorded, also while logging is forbidden.
bool IsLogActive();

// They nest. Prefer YORLogPause to these two.
void LogForbidden();
void LogAuthorized();

// Writes one automation call, if the log is active and not forbidden:
//   LogCall(parameter, "OrvelParameter", "Rename", {name});
void LogCall(const YORBaseUnknown_var& object, std::string_view automationInterface, std::string_view method,
             const YORRymValue::List& arguments = {});

}  // namespace YORIExecLogEnv

// Keeps automation calls out of the log until the end of the scope.
class [[nodiscard]] YORLogPause {
 public:
  YORLogPause() { YORIExecLogEnv::LogForbidden(); }
  YORLogPause(const YORLogPause&) = delete;
  YORLogPause& operator=(const YORLogPause&) = delete;
  ~YORLogPause() { YORIExecLogEnv::LogAuthorized(); }
};
