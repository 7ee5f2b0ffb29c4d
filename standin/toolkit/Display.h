#pragma once

#include <vector>

#include "Quillbook/host/toolkit.h"
#include "standin/host/Host.h"

namespace standin {

// A message box, as it is to be shown.
struct Box {
  enum class Kind { Tip, Information, Question, Warning, Error };

  YORString name;
  Kind kind = Kind::Information;
  YORUnicodeString text;
  YORUnicodeString title;
  std::vector<YORAnswer> buttons;
  YORAnswer answerOnClose = YORAnswer::OK;
};

// Whoever stands between the widgets and the user: the desk, or the test driver.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // Returns when the user has answered; at once for a tip.
  virtual YORAnswer ShowBox(const Box& box) = 0;

  // The module is busy and asks for a repaint. The user's input may be delivered meanwhile.
  virtual void UpdateDisplay() = 0;

  // Control is back in the loop, and any widget may have changed.
  virtual void Settled() = 0;
};

// The windows that exist, and the keyboard focus.
class Display : public HostState {
 public:
  static Display& Current() { return Host::State<Display>(); }

  // Without a presenter, a box goes to standard error and counts as closed.
  void SetPresenter(Presenter* presenter) { presenter_ = presenter; }
  YORAnswer ShowBox(const Box& box);
  void Update();
  void Settled();

  YORDlgWindow& MainWindow() { return *mainWindow_; }

  // The last made or shown comes last.
  std::vector<YORDlgDialog*> Dialogs() const;

  // The shown modal dialog that keeps the user from the others, or null.
  YORDlgDialog* ModalDialog() const;

  void Raise(YORDlgDialog& dialog);

  void EndCommands() override;

  YORWeak<YORDialog> focus;
  bool busyCursor = false;

 private:
  Presenter* presenter_ = nullptr;
  std::vector<YORWeak<YORDlgDialog>> dialogs_;
  YORHandle<YORDlgWindow> mainWindow_ = YORMake<YORDlgWindow>(nullptr, "MainWindow");
};

}  // namespace standin
