#pragma once

#include <functional>
#include <vector>

#include "standin/host/Host.h"

namespace standin {

class Feature;

// How to take back what the running commands have changed, for YORStateCommand::ExecuteUndoAtEnd.
// It keeps nothing while no command runs.
class UndoLog : public HostState {
 public:
  using Mark = std::size_t;

  static UndoLog& Current() { return Host::State<UndoLog>(); }

  // Ask before preparing a costly step.
  bool IsRecording() const { return open_ && !undoing_; }
  // What changes on a clipboard is no change to a document, and the next copy replaces it whole.
  bool IsRecordingFor(const Feature& changed) const;
  void Record(std::function<void()> undoStep);

  Mark Open();
  void UndoTo(Mark mark);
  void Close();

 private:
  std::vector<std::function<void()>> steps_;
  bool open_ = false;
  bool undoing_ = false;
};

}  // namespace standin
