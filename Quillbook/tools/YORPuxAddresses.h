// Opening addresses, and the indicators from which the user can do so.
#pragma once

#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/visualization/Indicators.h"

// Hands the address, as it stands, to the host's browser. False when the host has none.
bool YOROpenAddress(const YORUnicodeString& address);

// The indicators that one frame shows in an editor, which may be null. They go with this object.
class YORPuxIndicators {
 public:
  using Opener = void (*)(const YORUnicodeString& address);

  explicit YORPuxIndicators(YORFrmEditor* editor) : editor_(editor) {}
  YORPuxIndicators(const YORPuxIndicators&) = delete;
  YORPuxIndicators& operator=(const YORPuxIndicators&) = delete;
  ~YORPuxIndicators() { Clear(); }

  // Labelled with the object's first URL, which it then opens, or else with its comment.
  void Show(const YORIAllowUserInfo_var& object, Opener open) const;
  void Clear() const;

 private:
  YORWeak<YORFrmEditor> editor_;
};
