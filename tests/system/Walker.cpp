/*
 * Drives the application's windows with random actions that depend on the seed, and prints each
 * one so that a failing run can be read back. Step chooses between letting the clock run, the main
 * window and a dialog; the methods it calls narrow that down to one widget, node or command and
 * hand it to the input or gestures helpers. All draws come from one Dice, so adding, removing or
 * reordering a draw changes what the later steps of a seed do. The walker is also the display's
 * presenter, so a box raised in the middle of an action comes back to it for an answer.
 */
#include "tests/system/Walker.h"

#include <algorithm>
#include <iostream>

#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/documents/Session.h"
#include "standin/frame/Frame.h"
#include "standin/frame/Gestures.h"
#include "standin/toolkit/Input.h"
#include "tests/support/Widgets.h"

namespace gestures = standin::gestures;
namespace input = standin::input;
using standin::Display;
using standin::Frame;
using standin::Loop;
using standin::TreeNode_var;

namespace {

// clang-format off
constexpr const char* kTexts[] = {
    "", " ", "0", "1", "2", "-3", "0.5", "1e400", "99999999999", "12mm", "2in", "45deg", "true", "Steel", "é€ x", "*",
    "w*h", "=", "=Width", "&", "Width", "Depth", "a\\b", "`", "\"", "(", "/*", "\n", "Width * 2", "Depth + 1mm",
    "Width > 15mm", "Width + Sweep", "Ratio / 0", "Depth = 5mm", "if (Width > 8mm) {\nDepth = 2mm\n}", "let x (Length)",
    "y = 2 * x", "a + b == 10; a - b == 2", "http://host/page"};
// UseFileChooser joins these to the walker's folder. They have to stay relative, because joining
// an absolute path would replace the folder instead of extending it.
constexpr const char* kFiles[] = {"table.txt", "import.txt", "new.txt", "new", "new.csv", "book.xls", "empty.txt"};
// clang-format on
constexpr const char* kEditHeaders[] = {"Cut", "Copy", "Copy", "Paste", "Paste", "PasteAsLinkedResult", "Delete"};
constexpr int kPauses[] = {1, 400, 1000, 3000};
// Bounds CloseEverything, which would otherwise loop forever on a dialog that refuses to close or
// keeps coming back.
constexpr int kTriesToClose = 100;

// Puts a space before each word, so that it can finish a line that Step, UseDialog and UseWidget
// began, as in "12 in Owner on Width click". The flush in std::endl gets the line out before the
// action that follows can crash.
template <class... Words>
void Say(const Words&... words) {
  ((std::cout << ' ' << words), ...) << std::endl;
}

// WhyUnreachable gives a reason or nothing, so a dialog with a reason is dropped. The display's
// order is kept, since Step and CloseEverything pick the last dialog.
std::vector<YORDlgDialog*> ReachableDialogs() {
  std::vector<YORDlgDialog*> dialogs = Display::Current().Dialogs();
  std::erase_if(dialogs, [](const YORDlgDialog* dialog) { return input::WhyUnreachable(*dialog); });
  return dialogs;
}

template <class Widget>
std::vector<Widget*> ReachableIn(const YORDialog& container) {
  std::vector<Widget*> reachable;
  for (YORDialog* widget : WidgetsOf(container)) {
    auto* fitting = dynamic_cast<Widget*>(widget);
    if (fitting && !input::WhyUnreachable(*fitting)) reachable.push_back(fitting);
  }
  return reachable;
}

// Reading a node runs the module's extensions, as showing it would.
void Collect(standin::TreeNode& node, std::vector<TreeNode_var>& nodes) {
  // The node itself goes in before its children, so the list holds at least the root and AnyNode
  // can draw from it.
  nodes.push_back(&node);
  node.GetLook();
  // Loops over a copy, so that extensions run by the recursion cannot invalidate the loop by
  // changing the children.
  for (const TreeNode_var& child : std::vector(node.Children())) Collect(*child, nodes);
}

// Looks into the children of an entry of whatever kind, so starters in nested menus are found too.
// Names without a header and unavailable commands are left out. A command listed twice is kept
// twice and is drawn twice as often.
void CollectStarters(const YORCmdAccesses& entries, std::vector<YORCommandHeader*>& headers) {
  for (const YORCmdAccess& entry : entries) {
    CollectStarters(entry.children, headers);
    if (entry.kind != YORCmdAccess::Kind::Starter) continue;
    YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(entry.name);
    if (header && header->IsAvailable()) headers.push_back(header);
  }
}

}  // namespace

Walker::Walker(int seed, std::filesystem::path folder) : dice_(seed), folder_(std::move(folder)) {
  Display::Current().SetPresenter(this);
  Say("seed", seed);
}

// The display would otherwise keep a pointer to a destroyed walker. It is set to null and not to
// an earlier presenter, so the lifetimes of two walkers must not overlap.
Walker::~Walker() { Display::Current().SetPresenter(nullptr); }

// Answers only with a button that the box offers, which takes at least one button. The
// expectations do not stop the walk, so the action that raised the box still gets its answer.
YORAnswer Walker::ShowBox(const standin::Box& box) {
  const YORAnswer answer = dice_.AnyOf(box.buttons);
  Say("  box", box.text, "->", static_cast<int>(answer));
  EXPECT_FALSE(box.text.IsEmpty()) << "The box " << box.name << " says nothing.";
  // The message filled with an empty argument serves as a prefix: a box that begins with it fails
  // the test, whatever detail follows.
  EXPECT_FALSE(box.text.StartsWith(YORMsgCatalog("Host")("CommandFailed", ""))) << box.text;
  return answer;
}

// With one modeless dialog open, about 7% of the steps wait, 19% go to the main window and 75% to
// the dialog. A modal dialog that is reachable rules out the main window.
void Walker::Step() {
  std::cout << ++steps_;
  const std::vector<YORDlgDialog*> dialogs = ReachableDialogs();
  if (dice_.OneIn(15)) {
    const int pause = dice_.AnyOf(kPauses);
    Say("wait", pause);
    Loop::Current().AdvanceClock(pause);
  } else if (dialogs.empty() || (!Display::Current().ModalDialog() && dice_.OneIn(5))) {
    UseMainWindow();
  } else {
    UseDialog(dice_.OneIn(8) ? *dice_.AnyOf(dialogs) : *dialogs.back());
  }
}

// Does one thing a round, dialogs before the command. Success takes a round that finds nothing
// left, so at most 99 closings and escapes can lead to true. Open documents stay open.
bool Walker::CloseEverything() {
  for (int attempt = 0; attempt < kTriesToClose; ++attempt) {
    if (const std::vector<YORDlgDialog*> dialogs = ReachableDialogs(); !dialogs.empty()) {
      Say("close", dialogs.back()->GetName());
      input::CloseWindow(*dialogs.back());
    } else if (standin::CommandStack::Current().Active()) {
      Say("escape");
      gestures::Escape();
    } else {
      return true;
    }
  }
  return false;
}

// Counts reachable dialogs only, so a command whose dialogs exist but cannot be used is stranded
// as well.
bool Walker::IsStranded() const {
  return standin::CommandStack::Current().Active() && ReachableDialogs().empty() && !gestures::WaitsForPick();
}

void Walker::UseMainWindow() {
  input::Focus(Display::Current().MainWindow());
  // Without a current editor the rest has no tree to draw nodes from, so a document must be opened
  // first.
  if (!YORFrmEditor::GetCurrentEditor() || dice_.OneIn(60)) return CloseOrOpenDocument();

  // Each chance below applies only to what the earlier ones left over. Being busy makes new
  // commands rarer, so that more clicks reach the running one: clicks on a node rise from about
  // 29% to 67% of the steps that get this far.
  const bool isBusy = !ReachableDialogs().empty() || gestures::WaitsForPick();
  if (dice_.OneIn(12)) return UseEditMenu();
  if (dice_.OneIn(isBusy ? 15 : 4)) return StartFromToolbar();
  if (dice_.OneIn(isBusy ? 15 : 2)) return UseObjectMenu();
  if (dice_.OneIn(8)) return SelectSeveral();
  if (dice_.OneIn(25)) {
    Say("escape");
    return gestures::Escape();
  }

  const TreeNode_var node = AnyNode();
  const bool twice = dice_.OneIn(3);
  Say(twice ? "double-click" : "click", node->GetLook().label, node->Tooltip());
  node->Click();
  // The first click may have opened a modal dialog, and then a person could not click the node
  // again.
  if (twice && !Display::Current().ModalDialog()) node->DoubleClick();
}

void Walker::StartFromToolbar() { Start(Frame::Current().Toolbar()); }

void Walker::UseObjectMenu() {
  const TreeNode_var node = AnyNode();
  Say("menu of", node->GetLook().label);
  const gestures::ObjectMenu menu(node->GetTree()->Editor(), node->Path());
  Start(menu.Entries());
}

// Selects first, so that the command has something to work on. If the drawn command is
// unavailable, Start only says so.
void Walker::UseEditMenu() {
  SelectSeveral();
  Start({YORCmdStarter(dice_.AnyOf(kEditHeaders))});
}

void Walker::Start(const YORCmdAccesses& entries) {
  std::vector<YORCommandHeader*> headers;
  CollectStarters(entries, headers);
  if (headers.empty()) return Say("nothing to start");
  YORCommandHeader* header = dice_.AnyOf(headers);
  Say("start", header->GetName());
  gestures::Start(*header);
}

// The first node is always taken and each further one has a chance of one in two. A node from
// another tree ends the loop, because the selection goes to a single editor. The same node may be
// added twice.
void Walker::SelectSeveral() {
  const TreeNode_var first = AnyNode();
  YORListValYORPathElement paths;
  for (TreeNode_var node = first; node && node->GetTree() == first->GetTree();
       node = dice_.OneIn(2) ? AnyNode() : nullptr) {
    Say("select", node->GetLook().label);
    paths.Append(node->Path());
  }
  gestures::Select(first->GetTree()->Editor(), paths);
}

void Walker::CloseOrOpenDocument() {
  standin::Session& session = standin::Session::Current();
  std::vector<std::filesystem::path> closed;
  for (const auto& file : std::filesystem::directory_iterator(folder_ / "documents")) {
    // Compares the names as text, so a document counts as open only if its storage name is spelled
    // exactly like the path in the folder.
    const auto isThatFile = [&](const auto& document) { return document->StorageName() == file.path().string(); };
    if (std::ranges::none_of(session.Documents(), isThatFile)) closed.push_back(file);
  }
  // The order of a directory iterator is unspecified; without sorting, a seed could open different
  // files on different machines.
  std::ranges::sort(closed);

  // The lambda holds locals by reference, so Perform has to run it before it returns. Documents
  // are closed only once every file is open.
  Loop::Current().Perform([&] {
    if (!closed.empty()) {
      Say("open", closed.front().filename());
      session.Open(closed.front());
      return;
    }
    const standin::Document_var document = dice_.AnyOf(session.Documents());
    const bool saves = dice_.OneIn(2);
    Say(saves ? "save and close" : "close", document->DisplayName());
    if (saves) session.Save(*document);
    session.Close(*document);
  });
}

void Walker::UseDialog(YORDlgDialog& dialog) {
  std::cout << " in " << dialog.GetName();
  // Random typing in a file chooser could lead out of the folder, so it gets its own method with
  // fixed names.
  if (dialog.GetResourceFilename(0) == "FileChooser") {
    return UseFileChooser(dialog, DialogDriver(&dialog).Widget<YORDlgEditor>("FileName"));
  }

  std::vector<YORDialog*> widgets = ReachableIn<YORDialog>(dialog);
  std::erase_if(widgets, [](const YORDialog* widget) {
    return !widget->IsAKindOf("YORDlgTabContainer") &&
           (!widget->IsAKindOf("YORDlgControl") || widget->IsAKindOf("YORDlgLabel"));
  });
  // Buttons get rarer as widgets increase, so that a large dialog is worked on for longer: one in
  // 5 with three widgets, and never rarer than one in 14.
  if (widgets.empty() || dice_.OneIn(2 + std::min<int>(widgets.size(), 12))) return PressButton(dialog);
  UseWidget(*dice_.AnyOf(widgets));
}

void Walker::UseFileChooser(YORDlgDialog& chooser, YORDlgEditor& fileName) {
  const char* file = dice_.AnyOf(kFiles);
  const bool accepts = !dice_.OneIn(5);
  Say(accepts ? "choose" : "cancel", file);
  input::Edit(fileName, (folder_ / file).string(), 0);
  input::Press(chooser, accepts ? YORDlgButton::OK : YORDlgButton::Cancel);
}

void Walker::PressButton(YORDlgDialog& dialog) {
  using enum YORDlgButton;
  // OK is listed four times to be drawn in four of seven cases. A drawn button that is missing or
  // insensitive closes the window instead, so a dialog without any of these can be left too.
  const YORDlgButton button = dice_.AnyOf(std::vector{OK, OK, OK, OK, Apply, Cancel, Close});
  if (dialog.HasButton(button) && dialog.IsButtonSensitive(button)) {
    Say("press", dialog.GetButtonTitle(button));
    input::Press(dialog, button);
  } else {
    Say("close");
    input::CloseWindow(dialog);
  }
}

void Walker::UseWidget(YORDialog& widget) {
  std::cout << " on " << widget.GetName();
  if (dice_.OneIn(5)) return UseMenu(widget);
  if (auto* field = dynamic_cast<YORDlgEditor*>(&widget)) return UseField(*field);
  if (auto* list = dynamic_cast<YORDlgListControl*>(&widget)) return UseList(*list);

  // A widget that fits none of the casts below logs a click and is left alone.
  Say("click");
  if (auto* button = dynamic_cast<YORDlgPushButton*>(&widget)) return input::Push(*button);
  if (auto* check = dynamic_cast<YORDlgCheckButton*>(&widget)) return input::Toggle(*check);
  if (auto* radio = dynamic_cast<YORDlgRadioButton*>(&widget)) return input::Choose(*radio);
  if (auto* slider = dynamic_cast<YORDlgSlider*>(&widget)) return input::Drag(*slider, dice_.Below(100));
  if (auto* tabs = dynamic_cast<YORDlgTabContainer*>(&widget)) {
    input::SelectPage(*tabs, dice_.Below(tabs->GetChildren().size()));
  }
}

void Walker::UseField(YORDlgEditor& field) {
  const auto direction = dice_.OneIn(2) ? YORDlgSpinner::Direction::Up : YORDlgSpinner::Direction::Down;
  auto* spinner = dynamic_cast<YORDlgSpinner*>(&field);
  if (spinner && spinner->IsButtonSensitive(direction) && dice_.OneIn(2)) {
    Say("step");
    return input::Step(*spinner, direction);
  }
  if (field.IsReadOnly() || dice_.OneIn(6)) {
    // The caret can also stand behind the last character, so "5mm" has four positions, 0 to 3. The
    // braces below fix the order of the two draws, which plain function arguments would not.
    const int positions = field.GetText().Length() + 1;
    Say("select text");
    return input::MoveCaret(field, {dice_.Below(positions), dice_.Below(positions)});
  }

  const YORUnicodeString typed = AnyText();
  // Zero replaces the whole text; another caret position inserts there. With the caret at 2 in
  // "12mm", typing "0.5" gives "120.5mm" and leaves the caret at 5.
  const int start = dice_.OneIn(4) ? field.GetCaret() : 0;
  const YORWeak<YORDlgEditor> stillThere = &field;
  Say("type", typed, "from", start);
  input::Edit(field, field.GetText().Replaced(start, start ? 0 : YORUnicodeString::kToTheEnd, typed),
              start + typed.Length());
  // The edit may have destroyed the field, hence the weak pointer. One text in four is left
  // uncommitted.
  if (stillThere && !dice_.OneIn(4)) input::Commit(field);
}

void Walker::UseList(YORDlgListControl& list) {
  auto* columns = dynamic_cast<YORDlgMultiList*>(&list);
  const int column = columns ? dice_.Below(columns->GetColumns().size()) : 0;
  // Below gives 0 for an empty list, and HasLine turns that line down before anything is selected.
  const int line = dice_.Below(list.GetLineCount());
  if (columns && !columns->GetColumns().empty() && dice_.OneIn(4)) {
    const bool edits = columns->GetColumns()[column].editable;
    Say(edits ? "edit cell" : "click title", column);
    return edits ? input::EditCell(*columns, {line, column}, AnyText()) : input::ClickTitle(*columns, column);
  }
  if (!list.HasLine(line)) return Say("empty");

  std::vector<int> lines{line};
  while (list.IsMultiSelect() && dice_.OneIn(3)) lines.push_back(dice_.Below(list.GetLineCount()));
  // A line drawn twice counts twice in the size, which rules out a double-click.
  const bool twice = lines.size() == 1 && !list.IsAKindOf("YORDlgCombo") && dice_.OneIn(4);
  const YORWeak<YORDlgListControl> stillThere = &list;
  Say(twice ? "double-click" : "select", list.GetLine(line), "of", lines.size());
  input::SelectLines(list, lines);
  // Selecting may have destroyed, hidden or blocked the list, so both are checked before the
  // second half of the double-click.
  if (twice && stillThere && !input::WhyUnreachable(list)) input::Activate(list);
}

void Walker::UseMenu(YORDialog& widget) {
  Say("menu");
  YORDlgContextualMenu* menu = input::OpenMenu(widget);
  if (!menu) return;
  const std::vector<YORDlgPushItem*> items = ReachableIn<YORDlgPushItem>(*menu);
  // Null closes the menu without a choice, which also covers a menu with no reachable item.
  YORDlgPushItem* chosen = items.empty() || dice_.OneIn(10) ? nullptr : dice_.AnyOf(items);
  if (chosen) Say("  choose", chosen->GetTitle());
  input::CloseMenu(*menu, chosen);
}

// Needs a current editor, which UseMainWindow checks before it gets here. The tree is read afresh
// for each draw, since any action may have changed it.
TreeNode_var Walker::AnyNode() {
  YORFrmEditor* editor =
      dice_.OneIn(8) ? dice_.AnyOf(Frame::Current().Editors()).get() : YORFrmEditor::GetCurrentEditor();
  std::vector<TreeNode_var> nodes;
  Collect(standin::Tree::Of(*editor).Root(), nodes);
  return dice_.AnyOf(nodes);
}

YORUnicodeString Walker::AnyText() { return dice_.AnyOf(kTexts); }
