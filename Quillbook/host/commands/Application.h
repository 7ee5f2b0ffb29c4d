#pragma once

#include <functional>

#include "Quillbook/host/commands/Command.h"

// The loop's services. A time-out or a subscription dies with its client.
class YORApplication : public YORCommand {
  YOR_CLASS(YORApplication, YORCommand)
  enum class Subscription { Idle = 2 };

  static YORApplication* MainApplication();

  // Calls back once, after the delay.
  void AddTimeOut(int milliseconds, YORBaseUnknown* client, std::function<void()> callback);
  void RemoveTimeOut(int milliseconds, const YORBaseUnknown* client);

  // Calls back from the loop, each time that it has nothing else to do, until the subscription is removed.
  void Subscribe(Subscription kind, YORBaseUnknown* client, std::function<void()> callback);
  void RemoveSubscribe(Subscription kind, const YORBaseUnknown* client);

  // Repaints now, and lets the user reach a Stop button during long work. It destroys nothing.
  void UpdateDisplay();
};

using YORInteractiveApplication = YORApplication;

// The loop's clock in milliseconds, and a pause that moves it on. Tests advance it by hand.
long long YORGetTimes();
void YORSleep(int milliseconds);
