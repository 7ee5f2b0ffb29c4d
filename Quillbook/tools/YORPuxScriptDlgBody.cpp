// The caret, the selection and the focus of the body, and what is inserted into it.
#include <algorithm>
#include <optional>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/tools/YORPuxScriptDlg.h"

namespace {

// Together with the dialog it also tells RemoveTimeOut which time-out to drop, so SetFocusOnEditor
// and CancelDelayedFocus must pass the same value.
constexpr int kFocusDelay = 350;  // milliseconds

// Without its line end. A text with fewer lines gives its last.
YORTextSpan SpanOfLine(const YORUnicodeString& text, int line) {
  int start = 0;
  int lineFeed = text.Find("\n");
  for (; line > 1 && lineFeed != YORUnicodeString::kNotFound; --line) {
    start = lineFeed + 1;
    lineFeed = text.Find("\n", start);
  }
  if (lineFeed == YORUnicodeString::kNotFound) return {start, text.Length()};
  // On an empty line the line feed sits at start itself, and the character before it belongs to
  // the previous line or does not exist.
  const bool endsWithReturn = lineFeed > start && text[lineFeed - 1] == U'\r';
  return {start, endsWithReturn ? lineFeed - 1 : lineFeed};
}

YORTextSpan Forwards(const YORTextSpan& span) {
  return {std::min(span.start, span.end), std::max(span.start, span.end)};
}

std::optional<YORUnicodeString> ResolutionOf(const YORBaseDispatch_var& object) {
  YORScriptManager* manager = GetScriptManager();
  if (!manager || manager->IsBusy()) return std::nullopt;
  manager->Begin();
  // Pairs with Begin on each way out from here on, the one without a context included.
  const YORScopeExit end([manager] { manager->End(); });

  YORScriptContext* context = manager->GetScriptContext();
  if (!context) return std::nullopt;
  if (const OrvelApplication_var application = YORApplicationFrame::GetFrame()) {
    context->RegisterObject("Orvel", application);
  }
  return manager->GetResolutionText(object, YORScriptManager::Resolution::FromApplication);
}

}  // namespace

void YORPuxScriptDlg::OnBodySelectionChanged() {
  if (std::exchange(ignoresNextSelectionChange_, false)) return;
  const YORUnicodeString before = bodyEditor_->GetText().SubString(0, Forwards(bodyEditor_->GetSelection()).start);
  lineEditor_->SetIntegerValue(static_cast<int>(std::ranges::count(before.Characters(), U'\n')) + 1);
  columnEditor_->SetIntegerValue(before.Length() - before.FindLast("\n"));
}

void YORPuxScriptDlg::OnLineColumnEditorChanged() {
  const int line = lineEditor_->GetIntegerValue();
  if (line < 1) return;
  const YORTextSpan span = SpanOfLine(bodyEditor_->GetText(), line);
  // A line of two characters takes columns 1 to 3, the third being the place after its last
  // character.
  const int column = std::clamp(columnEditor_->GetIntegerValue(), 1, span.end - span.start + 1);
  bodyEditor_->SetCaret(span.start + column - 1);
  bodyEditor_->SetFirstVisibleLine(line - 1);
  // A flag left by SetSelectedLine would make the direct call below return at once, and the fields
  // would keep a column that was clamped.
  ignoresNextSelectionChange_ = false;
  OnBodySelectionChanged();
  SetFocusOnEditor();
}

void YORPuxScriptDlg::SetSelectedLine(int line) {
  if (line < 1) return;
  bodyEditor_->SetSelection(SpanOfLine(bodyEditor_->GetText(), line));
  // Makes the next call of OnBodySelectionChanged return without touching the line and column
  // fields.
  ignoresNextSelectionChange_ = true;
  SetFocusOnEditor();
  bodyEditor_->SetFirstVisibleLine(line - 1);
}

void YORPuxScriptDlg::OnBaseSelection(const YORBaseDispatch_var& object) {
  // The request is used up by this pick even if no text comes of it, so a later pick inserts
  // nothing until the button is pushed again.
  if (!std::exchange(insertionRequested_, false)) return;
  std::optional<YORUnicodeString> text = ResolutionOf(object);
  if (!text) return;
  SetFocusOnEditor();
  RemoveDuplicates(*text);
  InsertText(*text);
}

// A line is looked for with its line feed, so that one that begins a longer line of the body is still new.
void YORPuxScriptDlg::RemoveDuplicates(YORUnicodeString& text) const {
  const YORUnicodeString& body = bodyEditor_->GetText();
  YORListValYORUnicodeString lines = std::exchange(text, {}).Split("\n");
  // Drops what follows the last line feed, which is an empty piece when the text ends with one.
  // Positions count from 1, so Size() is the last.
  lines.RemovePosition(lines.Size());
  for (const YORUnicodeString& line : lines) {
    const YORUnicodeString piece = line + "\n";
    if (body.Contains(piece)) continue;
    // Line feeds in a row make one.
    if (!line.IsEmpty()) {
      text += piece;
    } else if (text.IsEmpty()) {
      text = piece;
    }
  }
}

void YORPuxScriptDlg::InsertText(const YORUnicodeString& text) {
  const auto [start, end] = Forwards(bodyEditor_->GetSelection());
  // Read before SetText and put back at the end, so that the insertion leaves the view where it
  // was.
  const int firstVisibleLine = bodyEditor_->GetFirstVisibleLine();
  bodyEditor_->SetText(bodyEditor_->GetText().Replaced(start, end - start, text));
  OnBodyEditorChanged();
  bodyEditor_->SetCaret(start + text.Length() + 1);
  bodyEditor_->SetFirstVisibleLine(firstVisibleLine);
}

void YORPuxScriptDlg::SetFocusOnEditor() {
  if (YORRecord::IsMainActive()) return;
  YORApplication::MainApplication()->AddTimeOut(kFocusDelay, this, [this] { DelayedPutFocusOnBodyEditor(); });
}

void YORPuxScriptDlg::DelayedPutFocusOnBodyEditor() {
  if (isClosed_) return;
  CancelDelayedFocus();
  bodyEditor_->SetFocus();
}

void YORPuxScriptDlg::CancelDelayedFocus() { YORApplication::MainApplication()->RemoveTimeOut(kFocusDelay, this); }
