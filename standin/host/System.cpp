/*
 * Answers the login name, the processor time and the time of day, from Answers where a value is
 * imposed there and otherwise from this machine.
 */
#include "Quillbook/host/system.h"

#include <pwd.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>

#include "standin/host/Answers.h"

YORUnicodeString YORGetLoginName() {
  if (const auto& imposed = standin::TheAnswers().system.loginName) return *imposed;
  const passwd* account = getpwuid(geteuid());
  return account ? account->pw_name : YORGetEnv("USER").value_or("");
}

long long YORGetProcessorTicks() {
  constexpr long long kTicksPerSecond = 1000;
  struct ImposedClock : standin::HostState {
    long long ticks = 0;
  };
  const std::optional<int>& step = standin::TheAnswers().system.ticksPerClockReading;
  // With a step of 5, successive readings are 5, 10 and 15. The count is a host state, so it
  // starts from 0 with each host.
  return step ? standin::Host::State<ImposedClock>().ticks += *step : std::clock() * kTicksPerSecond / CLOCKS_PER_SEC;
}

YORTime YORTime::Now() { return YORTime(standin::TheAnswers().system.now.value_or(std::time(nullptr))); }

YORUnicodeString YORTime::Format(const char* format) const {
  std::tm local{};
  localtime_r(&time_, &local);
  std::ostringstream text;
  text << std::put_time(&local, format);
  return text.str();
}
