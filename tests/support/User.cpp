/*
 * Plays the person at the host: starts commands, clicks in the tree and works the object menu.
 * What cannot be done throws Refused before the gesture is made. Most actions end in TopDialog(),
 * which checks the front dialog for titles and icons, takes its picture and wraps it in a driver.
 * Code that must run as the host's own goes through Do(), and so through the loop.
 */
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/frame/Frame.h"
#include "standin/text/Resources.h"
#include "standin/toolkit/Input.h"
#include "tests/support/Screenshots.h"

namespace gestures = standin::gestures;
using standin::Display;
using standin::Loop;

namespace {

void ExpectIconExists(const YORString& icon) {
  EXPECT_TRUE(icon.empty() || standin::FindIcon(icon)) << "There is no icon " << icon;
}

void ExpectPresentable(const YORDlgDialog& dialog) {
  EXPECT_NE(dialog.GetTitle(), "") << dialog.GetName() << " has no title.";
  for (const YORDialog* widget : WidgetsOf(dialog)) {
    const YORString icon = widget->GetIconName();
    ExpectIconExists(icon);
    // Icons are checked even on hidden widgets, but a caption is asked only of shown push buttons
    // and tab pages that have no icon.
    const bool needsCaption = widget->IsAKindOf("YORDlgPushButton") || widget->IsAKindOf("YORDlgTabPage");
    if (needsCaption && icon.empty() && widget->IsShown()) {
      EXPECT_NE(widget->GetTitle(), "") << widget->GetName() << " has neither title nor icon.";
    }
  }
}

// Both the user's Start and the object menu's Choose end here, so the two refuse an unavailable
// header and check its title and icon alike.
DialogDriver StartAvailable(YORCommandHeader& header) {
  if (!header.IsAvailable()) throw Refused(header.GetName() + " is unavailable.");
  EXPECT_NE(header.GetTitle(), "") << header.GetName() << " has no title.";
  ExpectIconExists(header.GetIconName());
  gestures::Start(header);
  return User::TopDialog();
}

YORListValYORBaseUnknown_var LeavesOf(const YORObjectSet& set) {
  YORListValYORBaseUnknown_var leaves;
  for (const YORPathElement& path : set.Elements()) leaves.Append(path.Leaf());
  return leaves;
}

}  // namespace

Target::Target(const YORBaseUnknown_var& object) {
  const YORIBuildPath_var builder = object;
  // An object that can build its path gives the whole of it; another becomes a path of one
  // element.
  path = builder ? builder->BuildPath() : YORPathElement(object);
}

YORFrmEditor& Target::Editor() const {
  // The document is taken from the top of the path, not from the leaf, so an object seen through
  // an assembly-like path is looked for in the outer document's editor.
  YORFrmEditor* editor = standin::Frame::Current().EditorOf(YORRymParmServices::GetDocument(path.Top()));
  if (!editor) throw Refused("That object is in no open document.");
  return *editor;
}

Texts ObjectMenuDriver::Names(const std::string& container) const {
  // An unknown container is refused here, because the loop below uses what Find() answers without
  // a test for null.
  if (!container.empty() && !Find(container)) throw Refused("The menu has no " + container + ".");
  Texts names;
  for (const YORCmdAccess& entry : container.empty() ? menu_.Entries() : Find(container)->children) {
    if (entry.kind != YORCmdAccess::Kind::Separator) names.push_back(entry.name);
  }
  return names;
}

bool ObjectMenuDriver::CanChoose(const std::string& entry) const {
  const YORCmdAccess* found = Find(entry);
  // Only a starter can be chosen. Containers, separators and unknown names answer false. A
  // starter's name must be that of a listed header.
  const bool isStarter = found && found->kind == YORCmdAccess::Kind::Starter;
  return isStarter && YORCommandHeader::GetHeaderFromList(found->name)->IsAvailable();
}

DialogDriver ObjectMenuDriver::Choose(const std::string& entry, const Answering&) const {
  if (!CanChoose(entry)) throw Refused(entry + " is absent from the menu, or unavailable.");
  return StartAvailable(*YORCommandHeader::GetHeaderFromList(Find(entry)->name));
}

const YORCmdAccess* ObjectMenuDriver::Find(const std::string& entry) const {
  const YORCmdAccess* found = nullptr;
  // Each step searches one level. For "Container/Header" the first step looks among the menu's own
  // entries and the second among the children of the entry just found.
  for (const YORUnicodeString& step : YORUnicodeString(entry).Split("/")) {
    const YORCmdAccesses& entries = found ? found->children : menu_.Entries();
    const auto next = std::ranges::find(entries, step.Utf8(), &YORCmdAccess::name);
    if (next == entries.end()) return nullptr;
    found = &*next;
  }
  return found;
}

DialogDriver User::Start(const std::string& name, const Answering&) {
  YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(name);
  // The empty std::string picks the overload that launches a command class.
  return header ? StartAvailable(*header) : Start(name, std::string());
}

DialogDriver User::Start(const std::string& commandClass, const std::string& argument, const Answering&) {
  return Do([&] {
    // An unknown class fails the test without throwing, so the caller still gets the driver of
    // whatever dialog is in front.
    if (!standin::CommandStack::Current().Launch(commandClass, argument)) ADD_FAILURE() << "No " << commandClass;
  });
}

DialogDriver User::Do(const std::function<void()>& action, const Answering&) {
  Loop::Current().Perform(action);
  return TopDialog();
}

void User::Pick(const Target& target, const Answering&) {
  // Checked before the focus moves, so a refused pick changes nothing.
  if (Display::Current().ModalDialog()) throw Refused("A modal dialog is in the way.");
  standin::input::Focus(Display::Current().MainWindow());
  gestures::Click(target.Editor(), target.path);
}

DialogDriver User::DoubleClick(const Target& target, const Answering&) {
  // The first click is a full Pick(), so a modal dialog refuses the double click as well.
  Pick(target);
  gestures::DoubleClick(target.Editor(), target.path);
  return TopDialog();
}

void User::Select(const std::vector<Target>& targets) {
  YORListValYORPathElement paths;
  for (const Target& target : targets) paths.Append(target.path);
  // All paths go to the editor of the first target, so the targets must share one. Without
  // targets, an empty selection goes to the current editor, which must exist.
  gestures::Select(targets.empty() ? *YORFrmEditor::GetCurrentEditor() : targets.front().Editor(), paths);
}

void User::Escape(const Answering&) { gestures::Escape(); }

void User::Activate(const Target& target) {
  Do([&] {
    // The editor becomes the current one before it gets its UI-active path.
    standin::Frame::Current().SetCurrentEditor(&target.Editor());
    target.Editor().SetUIActivePath(target.path);
  });
}

void User::Wait(int milliseconds, const Answering&) {
  // Work that is already pending is settled at the old time, before the clock moves.
  Loop::Current().Settle();
  Loop::Current().AdvanceClock(milliseconds);
}

DialogDriver User::TopDialog() {
  YORDlgDialog* top = nullptr;
  for (YORDlgDialog* dialog : Display::Current().Dialogs()) {
    // The last shown dialog in the display's list wins, so the order of that list counts as the
    // order from back to front.
    if (dialog->IsShown()) top = dialog;
  }
  // With no dialog shown, the check is skipped, the screenshot passes over null, and the driver is
  // that of none.
  if (top) ExpectPresentable(*top);
  TakeScreenshot(top);
  return DialogDriver(top);
}

DialogDriver User::Dialog(const std::string& name) {
  YORDlgDialog* named = nullptr;
  for (YORDlgDialog* dialog : Display::Current().Dialogs()) {
    // Of several dialogs with this name the last is taken. A hidden one is answered too, but not
    // checked for titles and icons.
    if (dialog->GetName() == name) named = dialog;
  }
  if (named && named->IsShown()) ExpectPresentable(*named);
  TakeScreenshot(named);
  return DialogDriver(named);
}

Texts User::ShownDialogs() const {
  Texts names;
  for (const YORDlgDialog* dialog : Display::Current().Dialogs()) {
    if (dialog->IsShown()) names.push_back(dialog->GetName());
  }
  return names;
}

YORCommand* User::ActiveCommand() const { return standin::CommandStack::Current().Active(); }

std::string User::StatusText() const { return gestures::StatusText().Utf8(); }

// Here and in Highlighted() an editor must be current.
YORListValYORBaseUnknown_var User::Selection() const { return LeavesOf(*YORFrmEditor::GetCurrentEditor()->GetCSO()); }

YORListValYORBaseUnknown_var User::Highlighted() const { return LeavesOf(*YORFrmEditor::GetCurrentEditor()->GetHSO()); }
