#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Quillbook/host/commands.h"
#include "standin/host/Host.h"

namespace standin {

// The host's loop. The desk and the test driver both turn it, so the order of events is the same for both.
class Loop : public HostState {
 public:
  using Milliseconds = long long;

  static Loop& Current() { return Host::State<Loop>(); }

  // Runs one action of the user. Then, unless it ran within another (in a modal box, say), destroys what asked for
  // it, starts and resumes commands and makes the idle calls. An error that escapes is shown and ends the command.
  void Perform(const std::function<void()>& action);
  void Settle() {
    Perform([] {});
  }
  bool IsBusy() const { return busy_; }

  // Moves the clock on, and performs each time-out that falls due.
  void AdvanceClock(Milliseconds duration);
  void Sleep(Milliseconds duration) { now_ += duration; }
  Milliseconds Now() const { return now_; }
  std::optional<Milliseconds> TimeToNextTimeOut() const;
  bool HasIdleCalls() const { return !idleCalls_.empty(); }

  void DestroyLater(YORCommand& command) { doomed_.push_back(&command); }
  void AddTimeOut(int delay, YORBaseUnknown* client, std::function<void()> callback);
  void RemoveTimeOut(int delay, const YORBaseUnknown* client);
  void AddIdleCall(YORBaseUnknown* client, std::function<void()> callback);
  void RemoveIdleCalls(const YORBaseUnknown* client);

  YORApplication& Application() { return application_; }

  void EndCommands() override;

 private:
  struct Call {
    YORWeak<YORBaseUnknown> client;
    std::function<void()> callback;
    int delay = 0;
  };

  void Guarded(const std::function<void()>& work);
  void CatchUp();
  bool DestroyNext();
  void MakeIdleCalls();

  YORApplication application_;
  std::deque<YORWeak<YORCommand>> doomed_;
  std::multimap<Milliseconds, Call> timeOuts_;
  std::map<YORCallback, Call> idleCalls_;
  Milliseconds now_ = 0;
  bool busy_ = false;
};

}  // namespace standin
