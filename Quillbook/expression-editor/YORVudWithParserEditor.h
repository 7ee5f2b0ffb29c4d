#pragma once

#include "Quillbook/host/knowledge/Parser.h"
#include "Quillbook/host/toolkit/CodeEditor.h"

// The bits that say how a text is validated.
using YORValidationFlags = unsigned long;
inline constexpr YORValidationFlags YORValidateReportingErrors = 1;  // the error manager shows a syntax error
inline constexpr YORValidationFlags YORValidateKeepingErrors = 2;    // the caller does
inline constexpr YORValidationFlags YORValidateWithoutCycleCheck = 4;

enum class YORParseStatus {
  Refused = -1,  // by the user, who was asked about a cycle or a conflict; or there was no parse
  Invalid = 0,
  Valid = 1,
};

// The text area of a relation's body, which validates its own text and remembers the last error.
class YORVudWithParserEditor : public YORQZEditorDlg {
  YOR_CLASS(YORVudWithParserEditor, YORQZEditorDlg)
  // The parser is not owned.
  YORVudWithParserEditor(YORDialog* parent, YORString name, YORRymParser* parser, YORDlgStyle style = 0);

  // Unless the parse is forced, a valid text becomes the body of the parser's relation.
  virtual YORParseStatus ValidateText(const YORListValYORBaseUnknown_var& knownParameters,
                                      const YORIParmPublisher_var& publisher, YORValidationFlags flags);
  virtual YORParseStatus GetLastValidateTextStatus() const { return lastStatus_; }

  // Of the first error of the last validation; empty when it had none.
  YORUnicodeString GetLastTextError() const { return lastError_ ? lastError_->ToString() : YORUnicodeString(); }
  YORUnicodeString GetLastTextErrorTitle() const { return lastError_ ? lastError_->GetSummary() : YORUnicodeString(); }

  // YORRymParseError::kNoLine unless that was a syntax error. With `show`, the line is selected and brought into view.
  int GetLastLineErrorNumber(bool show);

  // Lines count from 1. The current one holds the start of the selection; it is 0 without an editor.
  static int GetCurrentLine(const YORDlgEditor* editor);
  static void GotoLine(YORDlgEditor* editor, int line);
  static void ScrollToLine(YORDlgEditor& editor, int line);

  // From the line feed before the line up to the one that ends it.
  static YORTextSpan ConvertLineNbToPosInText(const YORDlgEditor& editor, int line);

 private:
  YORParseStatus Parse(const YORListValYORBaseUnknown_var& knownParameters, const YORIParmPublisher_var& publisher,
                       YORValidationFlags flags);

  YORRymParser* parser_;
  YORParseStatus lastStatus_ = YORParseStatus::Refused;
  YORVUDError_var lastError_;
};

// The text area of an action, whose arguments are typed in another field: "a: Length; b: Real".
class YORVudWithParserActionEditor : public YORVudWithParserEditor {
  YOR_CLASS(YORVudWithParserActionEditor, YORVudWithParserEditor)
  // Without an argument field the action keeps its signature.
  YORVudWithParserActionEditor(YORDialog* parent, YORString name, YORRymParserAction* parser,
                               YORDlgEditor* argumentField, YORDlgStyle style = 0);

  // It never checks for cycles.
  YORParseStatus ValidateText(const YORListValYORBaseUnknown_var& knownParameters,
                              const YORIParmPublisher_var& publisher, YORValidationFlags flags) override;

 private:
  YORRymParserAction* actionParser_;
  YORWeak<YORDlgEditor> argumentField_;
};
