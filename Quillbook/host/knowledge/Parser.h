#pragma once

#include <memory>
#include <optional>

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Relation.h"

class YORRymParseError {
 public:
  static constexpr int kNoLine = -1;

  YORRymParseError(YORUnicodeString message, YORUnicodeString title, int line = kNoLine)
      : message_(std::move(message)), title_(std::move(title)), line_(line) {}

  const YORUnicodeString& errmsg() const { return message_; }
  const YORUnicodeString& errtitle() const { return title_; }
  int Line() const { return line_; }  // from 1

 private:
  YORUnicodeString message_;
  YORUnicodeString title_;
  int line_;
};

class YORRymParseException : public YORVUDError {
  YOR_CLASS(YORRymParseException, YORVUDError)
  YORRymParseException(const YORRymParseError& error, YORBaseUnknown_var source)
      : YORVUDError(error.errmsg(), std::move(source), YORErrorSeverity::Error, error.errtitle()), error_(error) {}

  const YORRymParseError& GetParseError() const { return error_; }

 private:
  YORRymParseError error_;
};

// Parses texts as the body of one relation, with names relative to a publisher.
class YORRymParser {
 public:
  // A YORRymParserAction for an action; null for a null relation.
  static std::unique_ptr<YORRymParser> Create(const YORIRymRelationExp_var& relation,
                                              const YORIParmPublisher_var& publisher);

  YORRymParser(YORIRymRelationExp_var relation, YORIParmPublisher_var publisher)
      : relation_(std::move(relation)), publisher_(std::move(publisher)) {}
  virtual ~YORRymParser() = default;

  YORUnicodeString Body() const { return relation_->Body(publisher_); }

  // Names may then be relative to that publisher too.
  void SetAggregationContext(const YORIParmPublisher_var& publisher) { aggregationContext_ = publisher; }

  // An invalid text gives the error manager a YORRymParseException. While the parse is forced, that is all.
  // Otherwise a valid text becomes the relation's body, to be evaluated by its next update. If the relation then
  // cannot be active, it is deactivated and the error manager gets a YORVUDDovLoopDetected; the text counts as valid.
  void Parse(const YORUnicodeString& text, const YORListValYORBaseUnknown_var& knownParameters);

  bool IsValid() const { return valid_; }

 protected:
  std::optional<YORUnicodeString> signature_;

 private:
  YORIRymRelationExp_var relation_;
  YORIParmPublisher_var publisher_;
  YORIParmPublisher_var aggregationContext_;
  bool valid_ = false;
};

class YORRymParserAction : public YORRymParser {
 public:
  using YORRymParser::YORRymParser;

  // "(a:#In Length, b:#In Real) : VoidType". It is parsed, and stored, with the next text.
  void SetSignature(const YORUnicodeString& signature) { signature_ = signature; }
};

namespace YORVudServices {

// A flag, not a counter.
void EnableParseForced();
void DisableParseForced();
bool IsParseForced();

// Whether it is a valid body for a check; if not, the error manager is told why. Nothing changes.
bool TestCheck(const YORRymBody& body);

}  // namespace YORVudServices

namespace YORRymTermFactory {

// Why it is no valid body for a formula with that output; none when it is one. Nothing changes or is reported.
std::optional<YORRymParseError> ParseFormula(const YORIRymParm_var& output, const YORRymBody& body);

}  // namespace YORRymTermFactory
