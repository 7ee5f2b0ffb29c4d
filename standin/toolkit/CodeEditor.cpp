#include "Quillbook/host/toolkit/CodeEditor.h"

#include <algorithm>
#include <cctype>
#include <ranges>

#include "Quillbook/host/toolkit/Windows.h"

namespace {

constexpr char32_t kLastAsciiCharacter = 0x7F;

bool IsWordCharacter(char32_t character) {
  return character > kLastAsciiCharacter || character == U'_' || std::isalnum(static_cast<int>(character));
}

bool IsPathCharacter(char32_t character) {
  return IsWordCharacter(character) || character == U'.' || character == U'\\';
}

YORUnicodeString RunAround(const YORUnicodeString& text, int position, bool (*belongs)(char32_t)) {
  int start = position;
  int end = position;
  while (belongs(text[start - 1])) --start;
  while (belongs(text[end])) ++end;
  return text.SubString(start, end - start);
}

std::optional<YORUnicodeString> QuotedNameAround(const YORUnicodeString& text, int position) {
  int lineStart = position;
  while (lineStart > 0 && text[lineStart - 1] != U'\n') --lineStart;
  for (int open = text.Find("`", lineStart); open != YORUnicodeString::kNotFound && open <= position;) {
    const int close = text.Find("`", open + 1);
    if (close == YORUnicodeString::kNotFound) break;
    if (position <= close + 1) return text.SubString(open, close + 1 - open);
    open = text.Find("`", close + 1);
  }
  return std::nullopt;
}

// The text as it was before an edit, read through the text after it, without a copy.
class TextBefore {
 public:
  TextBefore(std::u32string_view after, int start, std::u32string_view removed, std::u32string_view inserted)
      : after_(after), start_(start), removed_(removed), inserted_(inserted) {}

  int Length() const { return static_cast<int>(after_.size() - inserted_.size() + removed_.size()); }

  char32_t operator[](int offset) const {
    if (offset < start_) return after_[offset];
    const int removedEnd = start_ + static_cast<int>(removed_.size());
    if (offset < removedEnd) return removed_[offset - start_];
    return after_[offset - removedEnd + start_ + inserted_.size()];
  }

  YORUnicodeString SubString(int start, int length) const {
    std::u32string characters;
    for (int offset = start; offset < start + length; ++offset) characters += (*this)[offset];
    return YORUnicodeString(std::move(characters));
  }

 private:
  std::u32string_view after_;
  int start_;
  std::u32string_view removed_;
  std::u32string_view inserted_;
};

}  // namespace

void YORQZEditorDlg::Undo() { TakeBack(undoable_, redoable_); }

void YORQZEditorDlg::Redo() { TakeBack(redoable_, undoable_); }

YORUnicodeString YORQZEditorDlg::GetTokenBelowCursor(TokenExtent extent) const {
  if (extent == TokenExtent::Word) return RunAround(GetText(), GetCaret(), IsWordCharacter);
  return QuotedNameAround(GetText(), GetCaret()).value_or(RunAround(GetText(), GetCaret(), IsPathCharacter));
}

YORQZEditorDlg::Edit YORQZEditorDlg::Difference(const YORUnicodeString& former, const YORUnicodeString& present) {
  const std::u32string_view before = former.Characters();
  const std::u32string_view after = present.Characters();
  const int head = static_cast<int>(std::ranges::mismatch(before, after).in1 - before.begin());
  const auto restBefore = before.substr(head) | std::views::reverse;
  const auto restAfter = after.substr(head) | std::views::reverse;
  const int tail = static_cast<int>(std::ranges::mismatch(restBefore, restAfter).in1 - restBefore.begin());
  return {head, former.SubString(head, former.Length() - head - tail),
          present.SubString(head, present.Length() - head - tail)};
}

// As the difference between the text before `last` and the present one. Where both edits left the text alone, it is
// known to agree, so only the span around them is compared.
YORQZEditorDlg::Edit YORQZEditorDlg::Merged(const Edit& last, const Edit& next, const YORUnicodeString& former,
                                            const YORUnicodeString& present) {
  const TextBefore before(former.Characters(), last.start, last.removed.Characters(), last.inserted.Characters());
  const int shorter = std::min(before.Length(), present.Length());
  int head = std::min(last.start, next.start);
  while (head < shorter && before[head] == present[head]) ++head;

  const int untouchedByLast = former.Length() - last.start - last.inserted.Length();
  const int untouchedByNext = former.Length() - next.start - next.removed.Length();
  int tail = std::min({untouchedByLast, untouchedByNext, shorter - head});
  while (tail < shorter - head && before[before.Length() - 1 - tail] == present[present.Length() - 1 - tail]) ++tail;

  return {head, before.SubString(head, before.Length() - head - tail),
          present.SubString(head, present.Length() - head - tail)};
}

bool YORQZEditorDlg::ContinuesWord(const Edit& last, const Edit& next) {
  const auto addsToWord = [](const Edit& edit) {
    return edit.removed.IsEmpty() && std::ranges::all_of(edit.inserted.Characters(), IsWordCharacter);
  };
  return next.inserted.Length() == 1 && next.start == last.start + last.inserted.Length() && addsToWord(last) &&
         addsToWord(next);
}

void YORQZEditorDlg::OnTextReplaced(const YORUnicodeString& formerText) {
  const auto* dialog = dynamic_cast<YORDlgDialog*>(GetFatherWindow());
  if (takingBack_ || !dialog || !dialog->WasEverShown()) return;
  if (!firstShownText_) firstShownText_ = formerText;

  const Edit edit = Difference(formerText, GetText());
  if (undoable_.empty()) {
    undoable_.push_back(edit);
  } else if (Edit& last = undoable_.back(); amending_ || ContinuesWord(last, edit)) {
    last = Merged(last, edit, formerText, GetText());
  } else {
    undoable_.push_back(edit);
  }
  redoable_.clear();
  AnnounceAvailability();
}

void YORQZEditorDlg::TakeBack(std::vector<Edit>& from, std::vector<Edit>& to) {
  if (from.empty()) return;
  const Edit edit = std::move(from.back());
  from.pop_back();
  to.push_back({edit.start, edit.inserted, edit.removed});
  {
    const YORScopedValue takingBack(takingBack_, true);
    SetText(GetText().Replaced(edit.start, edit.inserted.Length(), edit.removed));
  }
  SetCaret(edit.start + edit.removed.Length());
  AnnounceAvailability();
  Notify(GetEditModifyNotification());
}

void YORQZEditorDlg::AnnounceAvailability() {
  YORVudUndoRedoAvailabilityChanged availability(!undoable_.empty(), !redoable_.empty());
  Notify(&availability);
}
