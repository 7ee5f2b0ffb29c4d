#pragma once

#include <cstddef>
#include <vector>

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/features/Visitor.h"

// Hands each object of a tree of publishers to an inner visitor, once, fathers first. It pauses whenever a slice of
// time is used up and goes on from a time-out, for as long as somebody holds it.
YOR_HANDLE(YORVudRecursiveTimerVisitor);
class YORVudRecursiveTimerVisitor : public YORIVisitor {
  YOR_CLASS(YORVudRecursiveTimerVisitor, YORIVisitor)
  // `size` is the number of objects expected; the slice is in processor ticks, and the time-out in milliseconds.
  YORVudRecursiveTimerVisitor(YORIVisitor_var inner, int size, int sliceLength, int timeOut);

  // S_FALSE when the walk has paused. After any answer of the inner visitor but S_OK, the rest is skipped.
  HRESULT Visit(YORBaseUnknown* object) override;

  // Publishes these events for all walks alike. The end of one walk may be reported several times.
  static YORCommand* GetCBManager();
  static constexpr const char* GetUpdateNotification() { return "OnVisitorUpdate"; }
  static constexpr const char* GetContinueNotification() { return "LetVisitorContinue"; }
  static constexpr const char* GetEndNotification() { return "ThisIsTheEnd"; }

 private:
  static void OnTimeOutDetected();

  bool Offer(YORBaseUnknown* object);
  void PushChildren(YORBaseUnknown* object);
  HRESULT VisitPendingAbove(std::size_t depth);
  void Pause();
  void OnContinue();

  std::vector<YORBaseUnknown_var> pending_;  // the next is the last
  long long sliceStart_;
  int sliceLength_;
  int timeOut_;
  YORCallback continueCallback_ = 0;
  bool stopped_ = false;
  YORIVisitor_var inner_;
  YORAddressMap<YORBaseUnknown_var> visited_;  // each held, so that no other object can come to its address
};
