// Who is working, and when.
#pragma once

#include <ctime>

#include "Quillbook/host/text.h"

YORUnicodeString YORGetLoginName();

// The processor time used so far, in ticks of a millisecond. Unlike the loop's clock, it runs during long work.
long long YORGetProcessorTicks();

class YORTime {
 public:
  static YORTime Now();

  // In local time, with the conversions of strftime.
  YORUnicodeString Format(const char* format) const;

 private:
  explicit YORTime(std::time_t time) : time_(time) {}

  std::time_t time_;
};
