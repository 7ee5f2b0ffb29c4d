/*
 * Joins a container of features to a file name and a modified flag; changes reach the session's
 * listeners only once the session has given the document its callback manager.
 */
#include "standin/documents/Document.h"

#include "standin/documents/Session.h"

namespace standin {

Document::Document(std::string_view lateType)
    : lateType_(fct_FindMetaObject(lateType)),
      container_(YORMake<Container>(
          lateType == YORPartDocumentType ? Container::kPartLateType : Container::kProductLateType, this)) {}

YORISpecObject_var Document::Root() const { return container_->Root(); }

YORUnicodeString Document::DisplayName() const {
  if (!file_.empty()) return file_.filename().string();
  return container_->Root() ? container_->Root()->DisplayName() : YORUnicodeString();
}

void Document::NoteChange() {
  // Without a callback manager a change, such as one made while loading, leaves the document
  // unmodified and nobody is told.
  if (!sessionEvents_) return;
  modified_ = true;
  sessionEvents_->DispatchCallbacks(Session::kDocumentChanged, nullptr, static_cast<YORDocument*>(this));
}

}  // namespace standin
