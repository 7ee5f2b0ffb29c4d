#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Quillbook/host/toolkit/Controls.h"

// A span of a text, in characters from 0. The caret stands at `end`, which may come before `start`.
struct YORTextSpan {
  int start = 0;
  int end = 0;

  friend bool operator==(const YORTextSpan&, const YORTextSpan&) = default;
};

// A text field. Its input callback comes on each key. Its modify notification comes when the user commits a
// changed text, by Enter or by leaving the field; in a multi-line editor it comes on each key as well.
class YORDlgEditor : public YORDlgControl {
  YOR_CLASS(YORDlgEditor, YORDlgControl)
  // Gets the new text, with the caret already moved. It may set the text itself.
  using InputCallback = std::function<void(const YORUnicodeString& text)>;
  using YORDlgControl::YORDlgControl;

  // With notification, a text that differs goes to the input callback and sends the modify notification.
  // The caret stays where it is, as far as the text allows.
  void SetText(YORUnicodeString text, YORNotify notify = YORNotify::No);
  const YORUnicodeString& GetText() const { return *text_; }

  // A text that is no number reads as 0.
  void SetIntegerValue(int value, YORNotify notify = YORNotify::No);
  void SetRealValue(double value, YORNotify notify = YORNotify::No);
  int GetIntegerValue() const { return text_->ToInteger().value_or(0); }
  double GetRealValue() const { return text_->ToReal().value_or(0); }

  // Positions are kept within the text.
  void SetSelection(const YORTextSpan& span);
  const YORTextSpan& GetSelection() const { return selection_; }
  YORUnicodeString GetSelectedText() const;
  void SetCaret(int position) { SetSelection({position, position}); }
  int GetCaret() const { return selection_.end; }

  // Lines count from 0.
  void SetFirstVisibleLine(int line) { Change(firstVisibleLine_, line); }
  int GetFirstVisibleLine() const { return firstVisibleLine_; }

  // In a gutter beside a multi-line text.
  void SetShowLineNumbers(bool shown) { Change(showsLineNumbers_, shown); }
  bool ShowsLineNumbers() const { return showsLineNumbers_; }

  void SetReadOnly(bool readOnly) { Change(readOnly_, readOnly); }
  bool IsReadOnly() const { return readOnly_; }
  virtual bool IsMultiline() const { return HasStyle(YORDlgEdtMultiline); }

  void SetInputCallback(InputCallback callback) { inputCallback_ = std::move(callback); }

  // The user's side: a key has made the text and the caret so; the text is committed.
  void Input(const YORUnicodeString& text, int caret);
  void Commit();

  YOR_SENDS(GetEditModifyNotification)
  YOR_SENDS(GetEditValidateNotification)  // the user has pressed Enter, whether or not the text has changed
  YOR_SENDS(GetCaretNotification)         // the user has moved the caret, by a key or a click
  static YORNotification* GetMainNotification() { return GetEditModifyNotification(); }

 protected:
  // Called after every change of the text, before any callback.
  virtual void OnTextReplaced([[maybe_unused]] const YORUnicodeString& formerText) {}

 private:
  // A text is never changed in place, so that the committed text, the former one and the one that a callback reads
  // can share it: a long text is not copied on each key.
  using SharedText = std::shared_ptr<const YORUnicodeString>;

  bool Replace(YORUnicodeString text);
  void RunInputCallback();

  SharedText text_ = std::make_shared<const YORUnicodeString>();
  SharedText committedText_ = text_;
  YORTextSpan selection_;
  int firstVisibleLine_ = 0;
  bool showsLineNumbers_ = false;
  bool readOnly_ = HasStyle(YORDlgEdtReadOnly);
  InputCallback inputCallback_;
};

// A field with an up and a down button. With a range they step its number; without one they only notify.
class YORDlgSpinner : public YORDlgEditor {
  YOR_CLASS(YORDlgSpinner, YORDlgEditor)
  enum class Direction { Up, Down };
  struct Range {
    double minimum = 0;
    double maximum = 0;
    double step = 1;
    int decimals = 0;
  };
  using YORDlgEditor::YORDlgEditor;

  bool IsMultiline() const override { return false; }

  // The value is kept within the range.
  void SetRange(const Range& range) { range_ = range; }
  void SetValue(double value, YORNotify notify = YORNotify::No);
  double GetValue() const { return WithinRange(GetRealValue()); }

  void SetButtonSensitive(Direction direction, bool sensitive);
  bool IsButtonSensitive(Direction direction) const;

  // The user's side.
  void Step(Direction direction);

  static YORNotification* GetSpinnerModifyNotification() { return GetEditModifyNotification(); }
  YOR_SENDS(GetSpinnerBtnUpNotification)
  YOR_SENDS(GetSpinnerBtnDownNotification)

 private:
  double WithinRange(double value) const;

  std::optional<Range> range_;
  bool upSensitive_ = true;
  bool downSensitive_ = true;
};
