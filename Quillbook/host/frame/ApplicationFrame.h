#pragma once

#include "Quillbook/host/toolkit/Windows.h"

class YORApplicationFrame : public YORCallbackManager {
  YOR_CLASS(YORApplicationFrame, YORCallbackManager)
  // Null in a host without a user interface.
  static YORApplicationFrame* GetFrame();

  YORDlgWindow* GetMainWindow();

  // The parent of what belongs to the application rather than to one of its documents.
  YORDialog* GetApplicationDocument() { return GetMainWindow(); }

  // Until control is back in the loop.
  static void SetBusyCursor();
};

// The frame's main window, the usual parent of a dialog; `otherwise` when there is no frame.
YORDialog* YORMainWindow(YORDialog* otherwise = nullptr);

// A dialog of the application frame.
class YORFrmDialog : public YORDlgDialog {
  YOR_CLASS(YORFrmDialog, YORDlgDialog)
  using YORDlgDialog::YORDlgDialog;

  // The owner calls it after construction, when virtual calls reach the subclass.
  virtual void Build() {}
};

using YORFrmNotify = YORDlgNotify;
