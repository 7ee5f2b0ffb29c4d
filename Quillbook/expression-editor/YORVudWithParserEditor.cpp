/*
 * Text areas that hand their text to a parser and keep the status and first error of the last
 * validation. ValidateText clears the old error, runs Parse and stores its status;
 * GetLastLineErrorNumber later reads the stored error to find its line. The action variant gives
 * the parser a signature first, then takes the same path.
 */
#include "Quillbook/expression-editor/YORVudWithParserEditor.h"

#include <algorithm>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/expression-editor/YORVudBodyText.h"

YORVudWithParserEditor::YORVudWithParserEditor(YORDialog* parent, YORString name, YORRymParser* parser,
                                               YORDlgStyle style)
    : YORQZEditorDlg(parent, std::move(name), style), parser_(parser) {}

YORParseStatus YORVudWithParserEditor::ValidateText(const YORListValYORBaseUnknown_var& knownParameters,
                                                    const YORIParmPublisher_var& publisher, YORValidationFlags flags) {
  // Cleared first, so that a text without errors, or an editor without a parser, does not answer
  // with the error of an earlier call.
  lastError_ = nullptr;
  lastStatus_ = parser_ ? Parse(knownParameters, publisher, flags) : YORParseStatus::Refused;
  return lastStatus_;
}

YORParseStatus YORVudWithParserEditor::Parse(const YORListValYORBaseUnknown_var& knownParameters,
                                             const YORIParmPublisher_var& publisher, YORValidationFlags flags) {
  // Opened before the parse, so that the errors read below cover both the parse and the cycle
  // check.
  YORErrorScope scope;
  parser_->Parse(GetText(), knownParameters);
  const bool mayStand = (flags & YORValidateWithoutCycleCheck) ||
                        YORPuxServices::CheckCycleOrConflicts(YORDovErrorManager::Instance(), publisher);

  if (const auto errors = scope.Errors(); !errors.IsEmpty()) lastError_ = errors.First();
  // An invalid parse whose first error is milder than Error does not block, so its errors are not
  // dropped here.
  const bool blocks = !parser_->IsValid() && (!lastError_ || lastError_->GetSeverity() == YORErrorSeverity::Error);
  if (blocks && !(flags & YORValidateReportingErrors)) scope.SetDisposal(YORErrorDisposal::Drop);

  if (!mayStand) return YORParseStatus::Refused;
  return parser_->IsValid() ? YORParseStatus::Valid : YORParseStatus::Invalid;
}

int YORVudWithParserEditor::GetLastLineErrorNumber(bool show) {
  const auto* syntaxError = YORQuery<YORRymParseException>(lastError_.get());
  const int line = syntaxError ? syntaxError->GetParseError().Line() : YORRymParseError::kNoLine;
  if (show && line != YORRymParseError::kNoLine) {
    SetSelection(ConvertLineNbToPosInText(*this, line));
    ScrollToLine(*this, line);
  }
  return line;
}

int YORVudWithParserEditor::GetCurrentLine(const YORDlgEditor* editor) {
  if (!editor) return 0;
  const YORTextSpan& selection = editor->GetSelection();
  return YORVudBodyText::LineAt(editor->GetText(), std::min(selection.start, selection.end));
}

void YORVudWithParserEditor::GotoLine(YORDlgEditor* editor, int line) {
  if (!editor) return;
  editor->SetCaret(YORVudBodyText::LineStart(editor->GetText(), line));
  ScrollToLine(*editor, GetCurrentLine(editor));
}

void YORVudWithParserEditor::ScrollToLine(YORDlgEditor& editor, int line) {
  constexpr int kLinesShownAbove = 2;
  const int index = line - 1;
  editor.SetFirstVisibleLine(index > kLinesShownAbove ? index - kLinesShownAbove : index);
}

YORTextSpan YORVudWithParserEditor::ConvertLineNbToPosInText(const YORDlgEditor& editor, int line) {
  const YORUnicodeString& text = editor.GetText();
  const int first = YORVudBodyText::LineStart(text, line);
  const int lineFeed = text.Find("\n", first);
  return {std::max(first - 1, 0), lineFeed == YORUnicodeString::kNotFound ? text.Length() : lineFeed};
}

YORVudWithParserActionEditor::YORVudWithParserActionEditor(YORDialog* parent, YORString name,
                                                           YORRymParserAction* parser, YORDlgEditor* argumentField,
                                                           YORDlgStyle style)
    : YORVudWithParserEditor(parent, std::move(name), parser, style),
      actionParser_(parser),
      argumentField_(argumentField) {}

YORParseStatus YORVudWithParserActionEditor::ValidateText(const YORListValYORBaseUnknown_var& knownParameters,
                                                          const YORIParmPublisher_var& publisher,
                                                          YORValidationFlags flags) {
  // Both classes point to the same parser, so the signature must be set before the base class
  // parses. The field is held weakly and may be gone.
  if (actionParser_ && argumentField_) {
    actionParser_->SetSignature(YORVudBodyText::ActionSignature(argumentField_->GetText()));
  }
  return YORVudWithParserEditor::ValidateText(knownParameters, publisher, flags | YORValidateWithoutCycleCheck);
}
