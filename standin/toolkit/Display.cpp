#include "standin/toolkit/Display.h"

#include <iostream>

#include "standin/commands/Loop.h"

namespace standin {

YORAnswer Display::ShowBox(const Box& box) {
  if (presenter_) return presenter_->ShowBox(box);
  std::cerr << box.title << ": " << box.text << '\n';
  return box.answerOnClose;
}

void Display::Update() {
  if (presenter_) presenter_->UpdateDisplay();
}

void Display::Settled() {
  busyCursor = false;
  if (presenter_) presenter_->Settled();
}

std::vector<YORDlgDialog*> Display::Dialogs() const {
  std::vector<YORDlgDialog*> alive(dialogs_.begin(), dialogs_.end());
  std::erase(alive, nullptr);
  return alive;
}

YORDlgDialog* Display::ModalDialog() const {
  YORDlgDialog* modal = nullptr;
  for (YORDlgDialog* dialog : Dialogs()) {
    if (dialog->IsShown() && dialog->HasStyle(YORDlgWndModal)) modal = dialog;
  }
  return modal;
}

void Display::Raise(YORDlgDialog& dialog) {
  std::erase_if(dialogs_, [&](const YORWeak<YORDlgDialog>& other) { return !other || other == &dialog; });
  dialogs_.push_back(&dialog);
}

void Display::EndCommands() {
  Loop::Current().EndCommands();
  for (YORDialog* widget : mainWindow_->GetChildren()) widget->RequestDelayedDestruction();
  for (YORDlgDialog* dialog : Dialogs()) {
    if (!dialog->GetParent()) dialog->RequestDelayedDestruction();
  }
  Loop::Current().Settle();
}

}  // namespace standin
