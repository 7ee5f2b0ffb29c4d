#pragma once

#include "tests/support/HostTest.h"
#include "tests/support/Model.h"
#include "tests/support/User.h"

// Stands for another module's dialog, in which a test embeds a frame or for which it opens a chooser.
// It notes the notifications that it was told to listen for, and goes with the current editor.
class OwnerDialog : public YORFrmDialog {
 public:
  OwnerDialog();

  void ListenTo(YORCommand* sender, const YORNotification* notification, const std::string& mark);

  Texts heard;
};

// A user in front of a fresh host with the part "Bracket" open. The benchmarks use it too.
struct Workplace : FreshHost {
  User user;
  TestPart part;
};

// The base of the tests that a person could perform. At its end it closes the documents, and fails on a missing
// catalog text, an open error-collecting scope, or a command or dialog that outlives its document.
class UserTest : public HostTest {
 protected:
  void TearDown() override;

  // Made and shown by the first call.
  OwnerDialog& Owner();

  User user;
  TestPart part;

 private:
  YORWeak<OwnerDialog> owner_;
};
