#include "Quillbook/host/text/Html.h"

std::string YOREscapeHtml(const YORUnicodeString& text) {
  std::string escaped;
  for (const char byte : text.Utf8()) {
    switch (byte) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += byte;
    }
  }
  return escaped;
}
