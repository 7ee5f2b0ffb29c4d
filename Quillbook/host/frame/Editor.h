#pragma once

#include <vector>

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/visualization.h"

YOR_HANDLE(YORDocument);
YOR_HANDLE(YORIParmPublisher);

// The window of one open document, with what the user has selected and activated in it.
class YORFrmEditor : public YORCallbackManager {
  YOR_CLASS(YORFrmEditor, YORCallbackManager)
  YORFrmEditor(YORDocument_var document, YORPathElement uiActivePath);

  // Null while no document is open.
  static YORFrmEditor* GetCurrentEditor();

  // Published by the layout, with the editor as data.
  static constexpr const char* EDITOR_CLOSE_ENDED() { return "EditorCloseEnded"; }

  // Published by the editor.
  static constexpr const char* UIACTIVEOBJECT_CHANGECOMPLETED() { return "UIActiveObjectChangeCompleted"; }

  const YORDocument_var& GetDocument() const { return document_; }

  // What becomes selected is highlighted too.
  YORCSO* GetCSO() { return &selection_; }
  YORHSO* GetHSO() { return &highlighted_; }
  YORPSO* GetPSO() { return &preselected_; }

  // The path of the object that is being designed: the document's root, or a part or a sketch within it.
  const YORPathElement& GetUIActivePath() const { return uiActivePath_; }
  void SetUIActivePath(const YORPathElement& path);

  // The path of the document's root, from which the editor's other paths start.
  YORPathElement GetReferencePath() const { return YORPathElement(uiActivePath_.Top()); }

  // A dialog or a command that is to go when the editor closes. Commands that start by themselves do so anyway.
  void Attach(YORCommand* command);
  void DiscardAttached();

 private:
  YORDocument_var document_;
  YORPathElement uiActivePath_;
  YORCSO selection_;
  YORHSO highlighted_;
  YORPSO preselected_;
  std::vector<YORWeak<YORCommand>> attached_;
};

// The current editor's UI-active path; empty when there is no editor.
YORPathElement YORCurrentUIActivePath();

namespace YORVudServices {
// The literals root of the object, or else of what is UI-active; null when there is none.
YORIParmPublisher_var GetLiteralsRootInUIContext(const YORBaseUnknown_var& object = nullptr);
}  // namespace YORVudServices

// The arrangement of the editors' windows.
class YORFrmLayout : public YORCallbackManager {
  YOR_CLASS(YORFrmLayout, YORCallbackManager)
  static YORFrmLayout* GetCurrentLayout();

  static constexpr const char* CurrentEditorChangedEvent() { return "CurrentEditorChanged"; }

  void SetCurrentEditor(YORFrmEditor* editor);
};
