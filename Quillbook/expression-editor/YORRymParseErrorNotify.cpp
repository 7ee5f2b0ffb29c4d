/*
 * Fills a modal box with a general title and help text from the message catalog, where found,
 * until ChangeParseError replaces both with the title and message of an actual error.
 */
#include "Quillbook/expression-editor/YORRymParseErrorNotify.h"

namespace {

constexpr YORMsgCatalog kTexts("YORRymParseErrorNotify");

}  // namespace

YORRymParseErrorNotify::YORRymParseErrorNotify(YORDialog* parent, YORString name, YORDlgStyle style)
    : YORFrmNotify(parent, std::move(name), style | YORDlgWndModal) {
  if (const auto title = kTexts.Find("YORRymParseErrorNotify.Self.Title")) SetTitle(*title);
  if (const auto text = kTexts.Find("YORRymParseErrorNotify.Self.Help")) text_ = *text;
}

void YORRymParseErrorNotify::ChangeParseError(const YORRymParseError& error) {
  text_ = error.errmsg();
  SetTitle(error.errtitle());
}
