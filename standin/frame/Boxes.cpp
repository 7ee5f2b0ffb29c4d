/*
 * Shows notification boxes with the main window as parent. The functions for information,
 * warnings, errors and questions each choose a style and go through YORShowBox, which displays the
 * box and returns its answer. The first three drop that answer.
 */
#include "Quillbook/host/frame/Boxes.h"

#include "Quillbook/host/frame/ApplicationFrame.h"

YORAnswer YORShowBox(YORDialog* parent, const YORString& name, YORDlgStyle style, const YORUnicodeString& text,
                     const YORUnicodeString& title) {
  auto* box = new YORFrmNotify(parent, name, style);
  // The box is not deleted here: its destruction is requested before it is displayed, so nothing
  // may use it once DisplayBlocked has returned.
  box->RequestDelayedDestruction();
  return box->DisplayBlocked(text, title);
}

void YORShowInformation(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name) {
  YORShowBox(YORMainWindow(), name, YORDlgNfyInformation, text, title);
}

void YORShowWarning(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name) {
  YORShowBox(YORMainWindow(), name, YORDlgNfyWarning, text, title);
}

void YORShowError(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name) {
  YORShowBox(YORMainWindow(), name, YORDlgNfyError, text, title);
}

YORAnswer YORAskQuestion(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name) {
  return YORShowBox(YORMainWindow(), name, YORDlgNfyQuestion | YORDlgNfyYesNo, text, title);
}

YORAnswer YORAskQuestionWithCancel(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name) {
  return YORShowBox(YORMainWindow(), name, YORDlgNfyQuestion | YORDlgNfyYesNoCancel, text, title);
}
