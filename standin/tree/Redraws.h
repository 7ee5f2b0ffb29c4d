#pragma once

#include "standin/host/Host.h"
#include "standin/tree/Tree.h"

namespace standin {

// Merges the redraws that documents ask for. A label may show what other features hold, even in other documents, so any
// change puts all nodes out of date.
class Redraws : public HostState {
 public:
  Redraws();

  static Redraws& Current() { return Host::State<Redraws>(); }

  TreeRevision OfContent() const { return content_; }
  TreeRevision OfView() const { return view_; }

  void NoteContentChange();
  void NoteViewChange() { ++view_; }

  // Drawing a check evaluates it, which must not ask for the next drawing.
  YORScopedValue<bool> Drawing() { return {drawing_, true}; }

 private:
  YOREventSubscriber subscriber_;
  TreeRevision content_ = 1;
  TreeRevision view_ = 1;
  bool drawing_ = false;
};

}  // namespace standin
