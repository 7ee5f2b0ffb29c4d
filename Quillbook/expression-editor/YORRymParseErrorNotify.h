#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Parser.h"

// A modal box that tells of a parse error.
class YORRymParseErrorNotify : public YORFrmNotify {
  YOR_CLASS(YORRymParseErrorNotify, YORFrmNotify)
  YORRymParseErrorNotify(YORDialog* parent, YORString name, YORDlgStyle style = YORDlgNfyOK);

  // Until the first call the box has a general text and title.
  void ChangeParseError(const YORRymParseError& error);

  YORAnswer Display() { return DisplayBlocked(text_, GetTitle()); }

 private:
  YORUnicodeString text_;
};
