#pragma once

#include "Quillbook/host/frame/Editor.h"

// What is selected in the current editor; nothing when there is none.
inline YORListValYORPathElement YORSelectedPaths() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO()->Elements() : YORListValYORPathElement();
}

inline YORPathElement YORFirstSelectedPath() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  return editor && editor->GetCSO()->GetSize() > 0 ? editor->GetCSO()->Elements().First() : YORPathElement();
}
