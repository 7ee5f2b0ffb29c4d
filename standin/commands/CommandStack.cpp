/*
 * Takes each command from launch to its end, one step per call from the loop. Launch or Enqueue
 * adds a waiting entry, StartNext activates it later, and End removes it, after which ResumeTop
 * can wake the command beneath. A shared newcomer suspends the top command, while an exclusive one
 * has the stacked commands ended first. Entries hold weak pointers, so a command that is destroyed
 * elsewhere leaves an empty entry, which the searches pass over and End sweeps out.
 */
#include "standin/commands/CommandStack.h"

#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/documents/DocumentEvents.h"
#include "standin/component/Dictionary.h"

namespace standin {

YORCommand* CommandStack::Launch(std::string_view className, const YORString& argument, void* pointerArgument) {
  const YORCommandFactory factory = Dictionary::Instance().FindCommand(className);
  if (!factory) return nullptr;

  // Lets the constructor read its argument through CurrentArgument.
  const YORScopedValue duringConstruction(currentArgument_, argument);
  YORCommand* command = factory(pointerArgument);
  if (!command) return nullptr;
  if (!Find(*command)) Enqueue(*command, YORCommandMode::Undefined);  // a dialog that is a command of its own
  // Kept in the entry because the command starts later, when Start puts the argument back in
  // place.
  Find(*command)->argument = argument;
  return command;
}

void CommandStack::Enqueue(YORCommand& command, YORCommandMode mode) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  entries_.push_back({&command, mode, editor});
  if (editor) editor->Attach(&command);
}

void CommandStack::UndoAtEnd(const YORCommand& command) {
  if (Entry* entry = Find(command)) entry->undoAtEnd = true;
}

void CommandStack::End(YORCommand& command) {
  command.RequestDelayedDestruction();
  const Entry* found = Find(command);
  if (!found) return;

  // A copy, because the next line destroys the entry that found points to.
  const Entry entry = *found;
  entries_.remove_if([&](const Entry& other) { return !other.command || &other == found; });
  // Its creator may have hidden a dialog, which only Activate shows again.
  if (entry.stage == Stage::Waiting && entry.mode == YORCommandMode::Shared) SuspendTop(command);
  if (auto* stateCommand = dynamic_cast<YORStateCommand*>(&command)) stateCommand->LeaveGraph();
  command.Cancel(nullptr, nullptr);

  // A waiting command has taken no mark yet. Its default of 0 would take back the steps of all
  // other running commands too.
  if (entry.undoAtEnd && entry.stage != Stage::Waiting) {
    UndoLog::Current().UndoTo(entry.undoMark);
    if (entry.editor) entry.editor->GetDocument()->DispatchCallbacks(YORIDocEvents::UndoRedoEvent());
  }
  if (!Top()) UndoLog::Current().Close();
}

bool CommandStack::StartNext() {
  const auto isWaiting = [](const Entry& entry) { return entry.command && entry.stage == Stage::Waiting; };
  const auto next = std::ranges::find_if(entries_, isWaiting);
  if (next == entries_.end()) return false;

  // An exclusive command waits until the others have ended and are destroyed.
  if (const Entry* top = Top(); top && next->mode == YORCommandMode::Exclusive) {
    // Only the top one ends per call and the newcomer goes on waiting. With B stacked on A, an
    // exclusive C takes three calls: end B, end A, start C.
    End(*top->command);
  } else {
    Start(*next);
  }
  return true;
}

void CommandStack::Start(Entry& entry) {
  YORCommand& command = *entry.command;
  // Must come before the stage changes: once this entry is running, Top could return it and the
  // command would suspend itself.
  if (entry.mode == YORCommandMode::Shared) SuspendTop(command);
  entry.stage = Stage::Running;
  if (entry.IsStacked()) entry.undoMark = UndoLog::Current().Open();

  const YORScopedValue duringStart(currentArgument_, entry.argument);
  // Copied out because Activate may end the command and so erase the entry, which is not touched
  // after that.
  const YORWeak<YORFrmEditor> editor = entry.editor;
  auto* stateCommand = dynamic_cast<YORStateCommand*>(&command);
  try {
    if (stateCommand) stateCommand->BuildGraph();
    if (!command.IsDestructionRequested() && command.Activate(nullptr, nullptr) == YORStatusChange::Refused) {
      command.RequestDelayedDestruction();
    }
    if (!stateCommand || command.IsDestructionRequested()) return;
    stateCommand->EnterGraph(editor ? editor->GetCSO()->Elements() : YORListValYORPathElement());
  } catch (...) {
    // The entry is already marked as running, so the command must be asked to go before the error
    // travels on to Loop::Guarded.
    command.RequestDelayedDestruction();
    throw;
  }
}

void CommandStack::SuspendTop(YORCommand& newcomer) {
  Entry* top = Top();
  if (!top || top->stage != Stage::Running) return;
  top->stage = Stage::Suspended;
  top->command->Desactivate(&newcomer, nullptr);
}

bool CommandStack::ResumeTop() {
  Entry* top = Top();
  if (!top || top->stage != Stage::Suspended) return false;
  top->stage = Stage::Running;
  top->command->Activate(nullptr, nullptr);
  return true;
}

YORCommand* CommandStack::Active() const {
  // Searches from the newest entry back. Waiting commands, destroyed ones and those of Undefined
  // mode do not count as stacked.
  const auto top = std::find_if(entries_.rbegin(), entries_.rend(), std::mem_fn(&Entry::IsStacked));
  return top == entries_.rend() ? nullptr : top->command.get();
}

YORFrmEditor* CommandStack::ActiveEditor() const {
  const auto top = std::find_if(entries_.rbegin(), entries_.rend(), std::mem_fn(&Entry::IsStacked));
  return top == entries_.rend() ? nullptr : top->editor.get();
}

std::vector<YORWeak<YORCommand>> CommandStack::Commands() const {
  std::vector<YORWeak<YORCommand>> commands;
  for (const Entry& entry : entries_) {
    if (entry.command) commands.push_back(entry.command);
  }
  return commands;
}

CommandStack::Entry* CommandStack::Find(const YORCommand& command) {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.command == &command; });
  return found == entries_.end() ? nullptr : &*found;
}

CommandStack::Entry* CommandStack::Top() {
  const YORCommand* active = Active();
  return active ? Find(*active) : nullptr;
}

}  // namespace standin
