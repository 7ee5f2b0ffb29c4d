#include "Quillbook/tools/YORVudRecursiveTimerVisitor.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/system.h"

namespace {

// A table is never more than half full, and holds at least so many slots.
constexpr std::size_t kLoadDivisor = 2;
constexpr std::size_t kLeastSlots = 16;
constexpr std::uint64_t kGoldenRatioMultiplier = 0x9E3779B97F4A7C15;
constexpr int kAddressBits = 64;

// The client of the time-out that all walks share. Since that knows no walk, one that goes leaves it to the others.
YORCommand visitorCommand;

}  // namespace

YORVudRecursiveTimerVisitor::YORVudRecursiveTimerVisitor(YORIVisitor_var inner, int size, int sliceLength, int timeOut)
    : sliceStart_(YORGetProcessorTicks()),
      sliceLength_(sliceLength),
      timeOut_(timeOut),
      inner_(std::move(inner)),
      visited_(std::max(size, 0)) {}

YORCommand* YORVudRecursiveTimerVisitor::GetCBManager() { return &visitorCommand; }

HRESULT YORVudRecursiveTimerVisitor::Visit(YORBaseUnknown* object) {
  if (!object) return S_OK;
  const YORBaseUnknown_var keptAlive = this;
  const std::size_t depth = pending_.size();
  if (Offer(object)) PushChildren(object);
  return VisitPendingAbove(depth);
}

// True when the walk is to go below the object.
bool YORVudRecursiveTimerVisitor::Offer(YORBaseUnknown* object) {
  if (stopped_ || !visited_.Insert(object)) return false;
  stopped_ = inner_->Visit(object) != S_OK;
  return !stopped_;
}

void YORVudRecursiveTimerVisitor::PushChildren(YORBaseUnknown* object) {
  const YORIParmPublisher_var publisher = object;
  if (!publisher) return;
  YORListValYORBaseUnknown_var children;
  YORStdVisitor collector(children);
  publisher->VisitChildren(collector, /*recursively=*/false);
  std::move(std::make_reverse_iterator(children.end()), std::make_reverse_iterator(children.begin()),
            std::back_inserter(pending_));
}

HRESULT YORVudRecursiveTimerVisitor::VisitPendingAbove(std::size_t depth) {
  while (pending_.size() > depth) {
    const YORBaseUnknown_var next = std::move(pending_.back());
    pending_.pop_back();
    if (const HRESULT answer = Visit(next.get()); answer != S_OK) return answer;
    if (!pending_.empty() && YORGetProcessorTicks() - sliceStart_ > sliceLength_) {
      Pause();
      return S_FALSE;
    }
  }
  if (pending_.empty()) DispatchCallbacks(GetCBManager(), GetEndNotification());
  return S_OK;
}

void YORVudRecursiveTimerVisitor::Pause() {
  RemoveCallback(this, continueCallback_);
  continueCallback_ =
      AddCallback(this, GetCBManager(), GetContinueNotification(), &YORVudRecursiveTimerVisitor::OnContinue);
  DispatchCallbacks(GetCBManager(), GetUpdateNotification());

  YORInteractiveApplication* application = YORInteractiveApplication::MainApplication();
  if (!application) return;
  application->RemoveTimeOut(timeOut_, &visitorCommand);
  application->AddTimeOut(timeOut_, &visitorCommand, OnTimeOutDetected);
}

void YORVudRecursiveTimerVisitor::OnTimeOutDetected() { DispatchCallbacks(GetCBManager(), GetContinueNotification()); }

void YORVudRecursiveTimerVisitor::OnContinue() {
  const YORBaseUnknown_var keptAlive = this;
  RemoveCallback(this, continueCallback_);
  sliceStart_ = YORGetProcessorTicks();
  VisitPendingAbove(0);
}

YORVudRecursiveTimerVisitor::Visited::Visited(int expected) {
  std::size_t slots = kLeastSlots;
  while (slots < kLoadDivisor * static_cast<std::size_t>(std::max(expected, 0))) slots *= 2;
  slots_.assign(slots, nullptr);
  held_.reserve(slots / kLoadDivisor);
}

// An object goes by its underlying one, as its handle does.
bool YORVudRecursiveTimerVisitor::Visited::Insert(YORBaseUnknown* object) {
  YORBaseUnknown_var handle(object);
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = Slot(handle.Object());
  for (; slots_[slot]; slot = (slot + 1) & mask) {
    if (slots_[slot] == handle.Object()) return false;
  }
  slots_[slot] = handle.Object();
  held_.push_back(std::move(handle));
  if (held_.size() * kLoadDivisor > slots_.size()) Grow();
  return true;
}

void YORVudRecursiveTimerVisitor::Visited::Grow() {
  slots_.assign(slots_.size() * 2, nullptr);
  const std::size_t mask = slots_.size() - 1;
  for (const YORBaseUnknown_var& held : held_) {
    std::size_t slot = Slot(held.Object());
    while (slots_[slot]) slot = (slot + 1) & mask;
    slots_[slot] = held.Object();
  }
}

// Objects lie at multiples of their alignment: a multiplication spreads the bits of their addresses to the top.
std::size_t YORVudRecursiveTimerVisitor::Visited::Slot(const YORBaseUnknown* object) const {
  const auto mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) * kGoldenRatioMultiplier;
  return static_cast<std::size_t>(mixed >> (kAddressBits - std::bit_width(slots_.size() - 1)));
}
