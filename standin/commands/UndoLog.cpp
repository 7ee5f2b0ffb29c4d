/*
 * Keeps undo steps as functions and runs them newest first, back to a mark. A mark is the number
 * of steps held when a command started: from 5 steps, mark 3 undoes two. Nothing is recorded
 * meanwhile.
 */
#include "standin/commands/UndoLog.h"

#include "Quillbook/host/component/ScopedValue.h"
#include "standin/documents/Container.h"

namespace standin {

bool UndoLog::IsRecordingFor(const Feature& changed) const {
  const Container* container = changed.GetContainer();
  return IsRecording() && !(container && container->IsClipboard());
}

void UndoLog::Record(std::function<void()> undoStep) {
  if (IsRecording()) steps_.push_back(std::move(undoStep));
}

UndoLog::Mark UndoLog::Open() {
  open_ = true;
  return steps_.size();
}

void UndoLog::UndoTo(Mark mark) {
  const YORScopedValue undoing(undoing_, true);
  while (steps_.size() > mark) {
    const auto step = std::move(steps_.back());
    steps_.pop_back();
    step();
  }
}

void UndoLog::Close() {
  open_ = false;
  steps_.clear();
}

}  // namespace standin
