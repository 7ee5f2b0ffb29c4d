#pragma once

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORIAllowUserInfo);

struct YORUserURL {
  YORUnicodeString address;
  YORUnicodeString name;

  friend bool operator==(const YORUserURL&, const YORUserURL&) = default;
};

// The comment and the named URLs that the user attaches to an object.
class YORIAllowUserInfo : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIAllowUserInfo)
  static constexpr int kAppend = 0;

  virtual YORUnicodeString GetComment() const = 0;
  virtual void SetComment(const YORUnicodeString& comment) = 0;

  virtual YORListVal<YORUserURL> GetURLs() const = 0;

  // Replaces the URL at a position, from 1, or appends when there is none there.
  virtual void SetURL(const YORUserURL& url, int position = kAppend) = 0;
  virtual void RemoveURL(int position) = 0;
};
