/*
 * Ties one editor's selection, highlight, UI-active object and attached commands together, and
 * lets the functions at the end find their context through the frame's current editor.
 */
#include "Quillbook/host/frame/Editor.h"

#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "standin/frame/Frame.h"
#include "standin/visualization/Scene.h"

YORFrmEditor::YORFrmEditor(YORDocument_var document, YORPathElement uiActivePath)
    : document_(std::move(document)), uiActivePath_(std::move(uiActivePath)) {
  AddCallback(this, &selection_, YORCSO::ChangedEvent(), [this] {
    highlighted_.SetElements(selection_.Elements());
    standin::BuildHighlightLooks(*this);
  });
}

YORFrmEditor* YORFrmEditor::GetCurrentEditor() { return standin::Frame::Current().CurrentEditor(); }

void YORFrmEditor::SetUIActivePath(const YORPathElement& path) {
  // The new path is stored before the callbacks run, and setting an equal path sends none.
  if (std::exchange(uiActivePath_, path) != path) DispatchCallbacks(UIACTIVEOBJECT_CHANGECOMPLETED());
}

void YORFrmEditor::Attach(YORCommand* command) {
  // Commands are held weakly, so those that have ended are swept out here and the list does not
  // grow with them.
  std::erase_if(attached_, [](const YORWeak<YORCommand>& other) { return !other; });
  attached_.push_back(command);
}

void YORFrmEditor::DiscardAttached() {
  // Newest first, so a command goes before those attached earlier.
  std::for_each(attached_.rbegin(), attached_.rend(), [](YORWeak<YORCommand>& command) { YORDiscard(command); });
}

YORPathElement YORCurrentUIActivePath() {
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetUIActivePath() : YORPathElement();
}

YORIParmPublisher_var YORVudServices::GetLiteralsRootInUIContext(const YORBaseUnknown_var& object) {
  // The object's own root wins; the UI-active object is asked only when there is none.
  const YORIParmPublisher_var own = GetLocalLiteralsRoot(object);
  return own ? own : GetLocalLiteralsRoot(YORCurrentUIActivePath().Leaf());
}
