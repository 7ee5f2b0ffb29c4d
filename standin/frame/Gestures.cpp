/*
 * Turns the user's clicks, menus and Escape into work for commands and editors, run inside the
 * command loop. A click becomes a pick when the active command's state has agents for a path, and
 * a selection otherwise. For a pick, PickerIn finds the receiving command and OfferPick tries its
 * agents in turn. OfferPick also leaves the message of a refusal in the host's state, where
 * StatusText reads it.
 */
#include "standin/frame/Gestures.h"

#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/component/Dictionary.h"
#include "standin/frame/Frame.h"

namespace standin::gestures {
namespace {

constexpr YORMsgCatalog kTexts("Host");
constexpr const char* kEditHeaders[] = {"Cut", "Copy", "Paste", "Delete"};

struct Refusal : HostState {
  YORWeak<YORCommand> command;
  YORUnicodeString message;
};

// Null for no command and for one that is not a state command.
YORDialogState* CurrentStateOf(YORCommand* command) {
  const auto* stateCommand = dynamic_cast<YORStateCommand*>(command);
  return stateCommand ? stateCommand->GetCurrentState() : nullptr;
}

template <class Agent>
std::vector<Agent*> WaitingAgentsOf(YORCommand* command) {
  std::vector<Agent*> agents;
  const YORDialogState* state = CurrentStateOf(command);
  if (!state) return agents;
  for (const YORWeak<YORDialogAgent>& agent : state->GetAgents()) {
    // An agent that has gone is null here, and the cast passes that on, so it is skipped.
    if (auto* fitting = dynamic_cast<Agent*>(agent.get())) agents.push_back(fitting);
  }
  return agents;
}

// The first agent that accepts the pick has it.
void OfferPick(YORCommand* command, const YORPathElement& path, bool isDouble) {
  Refusal& refusal = Host::State<Refusal>();
  // A double pick follows a single one, so it keeps the message which that first click left.
  if (!isDouble) refusal.message = {};
  // Records the active command rather than the one picked for, because StatusText compares with
  // the active one.
  refusal.command = CommandStack::Current().Active();
  for (YORPathElementAgent* agent : WaitingAgentsOf<YORPathElementAgent>(command)) {
    if (agent->HasBehavior(YORDlgEngDoubleClick) != isDouble) continue;
    if (agent->Offer({path})) return;
    if (refusal.message.IsEmpty()) refusal.message = agent->GetMessage();
  }
}

// The command that takes the picks made in `editor`: the active one, or the one that it runs in other documents.
YORWeak<YORCommand> PickerIn(YORFrmEditor& editor) {
  CommandStack& commands = CommandStack::Current();
  YORWeak<YORCommand> picker = commands.Active();
  const auto otherDocumentAgents = WaitingAgentsOf<YOROtherDocumentAgent>(picker);
  if (otherDocumentAgents.empty()) return picker;
  Loop::Current().Perform([&] {
    Frame::Current().SetCurrentEditor(&editor);
    // In its own document the active command picks for itself; only another editor's picks go to
    // the agent's command.
    if (&editor != commands.ActiveEditor()) picker = &otherDocumentAgents.front()->OtherDocumentCommand();
  });
  return picker;
}

void Pick(YORFrmEditor& editor, const YORPathElement& path, bool isDouble) {
  // Held weakly between the two Performs: if the command ends in the first, the pick finds no
  // agents and does nothing.
  const YORWeak<YORCommand> picker = PickerIn(editor);
  Loop::Current().Perform([&] { OfferPick(picker, path, isDouble); });
}

void DropStartersWithoutHeader(YORCmdAccesses& entries) {
  // Only starters go; a submenu stays even if the recursion below empties it.
  std::erase_if(entries, [](const YORCmdAccess& entry) {
    return entry.kind == YORCmdAccess::Kind::Starter && !YORCommandHeader::GetHeaderFromList(entry.name);
  });
  for (YORCmdAccess& entry : entries) DropStartersWithoutHeader(entry.children);
}

}  // namespace

void Start(YORCommandHeader& header) {
  Loop::Current().Perform([&] {
    if (Dictionary::Instance().FindCommand(header.GetCommandClass())) {
      header.StartCommand();
    } else {
      YORShowError(kTexts("UnknownCommand", header.GetCommandClass()), kTexts("Error.Title"));
    }
  });
}

void Click(YORFrmEditor& editor, const YORPathElement& path) {
  WaitsForPick() ? Pick(editor, path, /*isDouble=*/false) : Select(editor, {path});
}

void DoubleClick(YORFrmEditor& editor, const YORPathElement& path) {
  if (WaitsForPick()) return Pick(editor, path, /*isDouble=*/true);
  Loop::Current().Perform([&] {
    // Edition comes before activation, and a leaf that offers neither is left alone.
    if (const YORIEdit_var edit = path.Leaf()) {
      edit->Activate(path);
    } else if (path.Leaf().Answers<YORIUIActivate>()) {
      editor.SetUIActivePath(path);
    }
  });
}

void Select(YORFrmEditor& editor, const YORListValYORPathElement& paths) {
  Loop::Current().Perform([&] {
    Frame::Current().SetCurrentEditor(&editor);
    editor.GetCSO()->SetElements(paths);
  });
}

void Escape() {
  Loop::Current().Perform([] {
    if (YORCommand* active = CommandStack::Current().Active()) active->RequestDelayedDestruction();
  });
}

bool WaitsForPick() { return !WaitingAgentsOf<YORPathElementAgent>(CommandStack::Current().Active()).empty(); }

YORUnicodeString StatusText() {
  YORCommand* active = CommandStack::Current().Active();
  const YORDialogState* state = CurrentStateOf(active);
  if (!state) return {};
  const Refusal& refusal = Host::State<Refusal>();
  // A refusal counts only while the command it was noted for is active; a later command shows its
  // own prompt.
  return refusal.command == active && !refusal.message.IsEmpty() ? refusal.message : state->GetPrompt();
}

ObjectMenu::ObjectMenu(YORFrmEditor& editor, const YORPathElement& path) {
  // With A and B selected, a menu on B keeps both, while one on C selects C alone. Either way the
  // editor becomes the current one.
  Select(editor, editor.GetCSO()->Contains(path) ? editor.GetCSO()->Elements() : YORListValYORPathElement{path});
  Loop::Current().Perform([&] {
    if (const YORIContextualSubMenu_var subMenu = path.Leaf()) entries_ = subMenu->GetContextualSubMenu();
  });
  DropStartersWithoutHeader(entries_);
}

ObjectMenu::~ObjectMenu() {
  // All four are made available again, whether or not the object withdrew them.
  for (const char* name : kEditHeaders) YORCommandHeader::SetAvailability(name, true);
}

}  // namespace standin::gestures
