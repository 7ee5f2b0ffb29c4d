#pragma once

#include <optional>
#include <vector>

#include "Quillbook/host/toolkit/Fields.h"

// Sent by a YORQZEditorDlg when what it can undo or redo has changed.
class YORVudUndoRedoAvailabilityChanged : public YORNotification {
 public:
  static constexpr const char* ClassName() { return "YORVudUndoRedoAvailabilityChanged"; }

  YORVudUndoRedoAvailabilityChanged(bool canUndo, bool canRedo)
      : YORNotification(ClassName()), canUndo_(canUndo), canRedo_(canRedo) {}

  bool CanUndo() const { return canUndo_; }
  bool CanRedo() const { return canRedo_; }

 private:
  bool canUndo_;
  bool canRedo_;
};

// An editor for the expression language. It notes every change of its text, the user's or the program's, from the
// moment that its dialog is first shown.
class YORQZEditorDlg : public YORDlgEditor {
  YOR_CLASS(YORQZEditorDlg, YORDlgEditor)
  enum class TokenExtent { Word = 0, Path = 1 };
  using YORDlgEditor::YORDlgEditor;

  // Each sends the modify notification, but leaves the input callback out. A typed word is one step.
  void Undo();
  void Redo();

  // While the answer lives, a new text counts as part of the last change, so that one Undo takes back both.
  YORScopedValue<bool> Amending() { return {amending_, true}; }

  // Whether the text differs from the one that the user first saw.
  bool ContainsChanges() const { return firstShownText_ && *firstShownText_ != GetText(); }

  // What the caret touches: "Depth" or "Block.1\Depth". A path in back-quotes comes with them. Empty between tokens.
  YORUnicodeString GetTokenBelowCursor(TokenExtent extent) const;

 private:
  struct Edit {
    int start = 0;
    YORUnicodeString removed;
    YORUnicodeString inserted;
  };

  static Edit Difference(const YORUnicodeString& former, const YORUnicodeString& present);
  static Edit Merged(const Edit& last, const Edit& next, const YORUnicodeString& former,
                     const YORUnicodeString& present);
  static bool ContinuesWord(const Edit& last, const Edit& next);

  void OnTextReplaced(const YORUnicodeString& formerText) override;
  void TakeBack(std::vector<Edit>& from, std::vector<Edit>& to);
  void AnnounceAvailability();

  std::optional<YORUnicodeString> firstShownText_;
  std::vector<Edit> undoable_;
  std::vector<Edit> redoable_;
  bool takingBack_ = false;
  bool amending_ = false;
};
