/*
 * Runs the end of each user test, where the order matters: pictures first, then closing, then the
 * search for leftovers. It also supplies the owner dialog, which logs a mark for each notification
 * it hears.
 */
#include "tests/support/UserTest.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/documents/Session.h"
#include "tests/support/Screenshots.h"

OwnerDialog::OwnerDialog() : YORFrmDialog(YORMainWindow(), "Owner") {
  SetTitle("Owner");
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) editor->Attach(this);
  Show();
}

void OwnerDialog::ListenTo(YORCommand* sender, const YORNotification* notification, const std::string& mark) {
  // The mark is captured by copy, so the caller's string may go away before the notification
  // comes.
  On(sender, notification, [this, mark] { heard.push_back(mark); });
}

OwnerDialog& UserTest::Owner() {
  // Made anew whenever the weak owner_ is empty.
  if (!owner_) owner_ = new OwnerDialog;
  return *owner_;
}

void UserTest::TearDown() {
  standin::Loop::Current().Settle();
  for (YORDlgDialog* dialog : standin::Display::Current().Dialogs()) TakeScreenshot(dialog);
  // The last document is asked for again after each close, as closing changes the list.
  standin::Session& session = standin::Session::Current();
  while (!session.Documents().IsEmpty()) session.Close(*session.Documents().Last());
  // The owner must go before the checks below, or it would count as a dialog left behind.
  YORDiscard(owner_);
  standin::Loop::Current().Settle();

  for (const YORCommand* command : standin::CommandStack::Current().Commands()) {
    ADD_FAILURE() << "The command " << command->GetName() << " has outlived its document.";
  }
  for (const YORDlgDialog* dialog : standin::Display::Current().Dialogs()) {
    ADD_FAILURE() << "The dialog " << dialog->GetName() << " has outlived its document.";
  }
  EXPECT_EQ(YORDovErrorManager::Instance()->OpenScopes(), 0) << "An error-collecting scope is still open.";
  HostTest::TearDown();
}
