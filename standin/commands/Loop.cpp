/*
 * Turns the host: an action or a due time-out runs to its end, then the commands are brought up to
 * date, idle calls are made and the display settles. Time is a counter that moves only through
 * AdvanceClock and Sleep. The YORApplication functions at the end pass their work to the current
 * loop.
 */
#include "standin/commands/Loop.h"

#include <algorithm>
#include <memory>

#include "Quillbook/host/frame/Boxes.h"
#include "standin/commands/CommandStack.h"
#include "standin/component/Ties.h"
#include "standin/toolkit/Display.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("Host");

// So that a time-out that re-arms itself at once cannot hold the clock still.
constexpr int kShortestDelay = 1;

}  // namespace

void Loop::Perform(const std::function<void()>& action) {
  // A nested action runs bare: its errors reach the outer Guarded, and the outer call does the
  // catching up.
  if (busy_) return action();
  const YORScopedValue busy(busy_, true);
  Guarded(action);
  CatchUp();
  MakeIdleCalls();
  Display::Current().Settled();
}

void Loop::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    YORShowError(kTexts("CommandFailed", error.what()), kTexts("Error.Title"));
    if (YORCommand* active = CommandStack::Current().Active()) active->RequestDelayedDestruction();
  }
}

void Loop::CatchUp() {
  CommandStack& commands = CommandStack::Current();
  for (bool more = true; more;) {
    // Each round begins again with the doomed commands, and a waiting command starts before a
    // suspended one would wake. If a step throws, more is still true and the loop goes on.
    Guarded([&] { more = DestroyNext() || commands.StartNext() || commands.ResumeTop(); });
  }
}

bool Loop::DestroyNext() {
  if (doomed_.empty()) return false;
  YORCommand* const command = doomed_.front().get();
  doomed_.pop_front();
  // The command is already gone, but true makes CatchUp look at the rest of the queue.
  if (!command) return true;

  // A reference of its own, taken without asking the command for its class again: it is the last after Disown.
  command->AddRef();
  const std::unique_ptr<YORCommand, void (*)(YORCommand*)> last(command, [](YORCommand* doomed) { doomed->Release(); });
  command->Disown();
  // Runs Cancel if the command is still on the stack. The reference above is released on return,
  // even when this throws.
  CommandStack::Current().End(*command);
  return true;
}

void Loop::MakeIdleCalls() {
  std::erase_if(idleCalls_, [](const auto& entry) { return !entry.second.client; });
  if (idleCalls_.empty()) return;
  // Those that these calls add get their turn as well; those that stay wait for the next round.
  for (auto next = idleCalls_.begin(); next != idleCalls_.end();) {
    // Copies, because the callback may remove its own entry.
    const auto [id, call] = *next;
    if (call.client) Guarded(call.callback);
    CatchUp();
    // Looked up by key, since the entries around may have gone. If 4 has just run, 5 was removed
    // and 9 added, 9 is next.
    next = idleCalls_.upper_bound(id);
  }
}

void Loop::AdvanceClock(Milliseconds duration) {
  const Milliseconds target = now_ + duration;
  // Time-outs added on the way count too. From 0, an advance of 25 performs one that re-arms
  // itself with a delay of 10 at 10 and at 20.
  while (!timeOuts_.empty() && timeOuts_.begin()->first <= target) {
    const auto due = timeOuts_.extract(timeOuts_.begin());
    // A callback may have slept past this due time, and the clock must not run backwards.
    now_ = std::max(now_, due.key());
    if (due.mapped().client) Perform(due.mapped().callback);
  }
  now_ = std::max(now_, target);
}

std::optional<Loop::Milliseconds> Loop::TimeToNextTimeOut() const {
  if (timeOuts_.empty()) return std::nullopt;
  return std::max<Milliseconds>(0, timeOuts_.begin()->first - now_);
}

void Loop::AddTimeOut(int delay, YORBaseUnknown* client, std::function<void()> callback) {
  // The delay is stored as given, so RemoveTimeOut(0) finds a time-out whose due time was set 1
  // ahead.
  timeOuts_.emplace(now_ + std::max(delay, kShortestDelay), Call{client, std::move(callback), delay});
}

void Loop::RemoveTimeOut(int delay, const YORBaseUnknown* client) {
  std::erase_if(timeOuts_,
                [&](const auto& entry) { return entry.second.delay == delay && entry.second.client == client; });
}

void Loop::AddIdleCall(YORBaseUnknown* client, std::function<void()> callback) {
  idleCalls_[NextCallbackId()] = {client, std::move(callback)};
}

void Loop::RemoveIdleCalls(const YORBaseUnknown* client) {
  std::erase_if(idleCalls_, [&](const auto& entry) { return entry.second.client == client; });
}

void Loop::EndCommands() {
  Perform([] {
    const auto commands = CommandStack::Current().Commands();
    std::for_each(commands.rbegin(), commands.rend(),
                  [](YORCommand* command) { command->RequestDelayedDestruction(); });
  });
  // Cleared last, so that anything the ending commands have added goes as well.
  timeOuts_.clear();
  idleCalls_.clear();
}

}  // namespace standin

using standin::Loop;

YORApplication* YORApplication::MainApplication() { return &Loop::Current().Application(); }

void YORApplication::AddTimeOut(int milliseconds, YORBaseUnknown* client, std::function<void()> callback) {
  Loop::Current().AddTimeOut(milliseconds, client, std::move(callback));
}

void YORApplication::RemoveTimeOut(int milliseconds, const YORBaseUnknown* client) {
  Loop::Current().RemoveTimeOut(milliseconds, client);
}

// The kind of subscription is ignored; each becomes an idle call.
void YORApplication::Subscribe(Subscription, YORBaseUnknown* client, std::function<void()> callback) {
  Loop::Current().AddIdleCall(client, std::move(callback));
}

void YORApplication::RemoveSubscribe(Subscription, const YORBaseUnknown* client) {
  Loop::Current().RemoveIdleCalls(client);
}

void YORApplication::UpdateDisplay() { standin::Display::Current().Update(); }

long long YORGetTimes() { return Loop::Current().Now(); }

// Returns at once. Time-outs that become overdue wait for the next AdvanceClock.
void YORSleep(int milliseconds) { Loop::Current().Sleep(milliseconds); }
