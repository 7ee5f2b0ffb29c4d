#include "standin/tree/Redraws.h"

#include "standin/documents/Session.h"

namespace standin {

Redraws::Redraws() {
  for (const char* event : {Session::kRedraw, Session::kRedrawNode, Session::kDocumentChanged, Session::kDocumentLoaded,
                            Session::kDocumentUnloading}) {
    AddCallback(&subscriber_, Session::Current().Events(), event, [this] { NoteContentChange(); });
  }
}

void Redraws::NoteContentChange() {
  if (drawing_) return;
  ++content_;
  NoteViewChange();
}

}  // namespace standin
