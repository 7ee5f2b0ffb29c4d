#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Quillbook/host/toolkit/Menus.h"

// Makes the items of one showing of a contextual menu, and binds them at a command above it.
// A widget is named by its title unless it is given a name.
class YORRymMenuItems {
 public:
  explicit YORRymMenuItems(YORCommand& listener) : listener_(listener) {}

  static YORDlgMenu& AddSubMenu(YORDlgMenu& menu, const YORUnicodeString& title, const YORString& name = {}) {
    return Titled<YORDlgSubMenu>(menu, title, name);
  }

  YORDlgPushItem& Add(YORDlgMenu& menu, const YORUnicodeString& title, std::function<void()> action,
                      const YORString& name = {}) {
    auto& item = Titled<YORDlgPushItem>(menu, title, name);
    menuCallbacks_.push_back(listener_.On(&item, std::move(action)));
    return item;
  }

  void Unbind() {
    for (const YORCallback callback : std::exchange(menuCallbacks_, {}))
      listener_.RemoveAnalyseNotificationCB(callback);
  }

 private:
  template <class Widget>
  static Widget& Titled(YORDlgMenu& menu, const YORUnicodeString& title, const YORString& name) {
    Widget* widget = menu.Add<Widget>(name.empty() ? title.Utf8() : name);
    widget->SetTitle(title);
    return *widget;
  }

  YORCommand& listener_;
  std::vector<YORCallback> menuCallbacks_;
};
