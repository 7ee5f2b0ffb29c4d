#pragma once

#include <set>
#include <string>
#include <vector>

#include "standin/host/Host.h"

namespace standin {

// What the host says about things that have no meaning on this machine. The defaults describe a current host with
// local files. Each test gets its own and may change any of them.
struct Answers : HostState {
  struct Frame {
    bool hasApplicationFrame = true;
    std::set<int> unavailableHeaderIdentifiers;
  } frame;

  struct Record {
    bool capturing = false;
    bool replaying = false;
  } record;

  // The calls whose only effect here is to be remembered, oldest first: "Update AutoUpdate".
  std::vector<std::string> calls;
};

inline Answers& TheAnswers() { return Host::State<Answers>(); }

inline void RecordCall(std::string call) { TheAnswers().calls.push_back(std::move(call)); }

}  // namespace standin
