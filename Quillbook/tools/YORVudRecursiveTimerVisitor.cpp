#include "Quillbook/tools/YORVudRecursiveTimerVisitor.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/system.h"

namespace {

// The client of the time-out that all walks share. Since that knows no walk, one that goes leaves it to the others.
YORCommand visitorCommand;

}  // namespace

YORVudRecursiveTimerVisitor::YORVudRecursiveTimerVisitor(YORIVisitor_var inner, int size, int sliceLength, int timeOut)
    : sliceStart_(YORGetProcessorTicks()),
      sliceLength_(sliceLength),
      timeOut_(timeOut),
      inner_(std::move(inner)),
      visited_(static_cast<std::size_t>(std::max(size, 0))) {}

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
  if (stopped_) return false;
  YORBaseUnknown_var handle(object);  // an object goes by its underlying one
  const YORBaseUnknown* underlying = handle.Object();
  if (!visited_.TryEmplace(underlying, std::move(handle)).second) return false;
  stopped_ = inner_->Visit(object) != S_OK;
  return !stopped_;
}

void YORVudRecursiveTimerVisitor::PushChildren(YORBaseUnknown* object) {
  const YORIParmPublisher_var publisher = object;
  if (!publisher) return;
  YORListValYORBaseUnknown_var children;
  YORStdVisitor collector(children);
  publisher->VisitChildren(collector, /*recursively=*/false);
  visited_.Reserve(visited_.Size() + pending_.size() + static_cast<std::size_t>(children.Size()));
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
