// Knowledge errors are not thrown: they are handed to the error manager, which collects or reports them.
#pragma once

#include <utility>
#include <vector>

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORVUDError);

enum class YORErrorSeverity { Information = 0, Warning = 1, Error = 2 };

class YORVUDError : public virtual YORBaseUnknown {
  YOR_CLASS(YORVUDError, YORBaseUnknown)
  // The summary is the error's title; the key lets code recognise an error.
  explicit YORVUDError(YORUnicodeString message, YORBaseUnknown_var source = nullptr,
                       YORErrorSeverity severity = YORErrorSeverity::Error, YORUnicodeString summary = {},
                       YORString key = {})
      : message_(std::move(message)),
        source_(std::move(source)),
        severity_(severity),
        summary_(std::move(summary)),
        key_(std::move(key)) {}

  const YORUnicodeString& ToString() const { return message_; }
  const YORBaseUnknown_var& GetSource() const { return source_; }
  YORErrorSeverity GetSeverity() const { return severity_; }
  const YORUnicodeString& GetSummary() const { return summary_; }
  const YORString& GetKey() const { return key_; }

 private:
  YORUnicodeString message_;
  YORBaseUnknown_var source_;
  YORErrorSeverity severity_;
  YORUnicodeString summary_;
  YORString key_;
};

// Defines a class of errors that adds nothing to its base.
#define YOR_ERROR_CLASS(Name, Base) \
  class Name : public Base {        \
    YOR_CLASS(Name, Base)           \
    using Base::Base;               \
  }

YOR_ERROR_CLASS(YORDovError, YORVUDError);
YOR_ERROR_CLASS(YORDovEvaluationError, YORDovError);
YOR_ERROR_CLASS(YORDovSLCreationError, YORDovError);  // a relation could not be made
YOR_ERROR_CLASS(YORVUDDovWrongFormat, YORDovError);   // a parameter refused a value

// Relations that fight over parameters, or that depend on their own results. Its source is the relation at fault.
class YORVUDDovLoopDetected : public YORDovError {
  YOR_CLASS(YORVUDDovLoopDetected, YORDovError)
  enum class Kind { Conflict = 0, Cycle = 1, Constraints = 2, SelfActivity = 3 };

  using YORDovError::YORDovError;

  Kind kind = Kind::Cycle;
  YORListValYORBaseUnknown_var parameters;  // those that are driven twice, or that the loop goes through
  YORBaseUnknown_var object;                // where a cycle closes
};

// Published on the event bus, under its class name, for the errors that are reported together.
class YORVUDErrorManagerEvent : public YORNotification {
 public:
  static constexpr const char* ClassName() { return "YORVUDErrorManagerEvent"; }

  explicit YORVUDErrorManagerEvent(YORListVal<YORVUDError_var> errors)
      : YORNotification(ClassName()), errors_(std::move(errors)) {}

  // Null when there are several.
  const YORVUDError* GetError() const { return errors_.Size() == 1 ? errors_.First().get() : nullptr; }
  const YORListVal<YORVUDError_var>& GetErrorsList() const { return errors_; }

 private:
  YORListVal<YORVUDError_var> errors_;
};

enum class YORErrorDisposal { Report = 1, Drop = 2 };

class YORDovErrorManager {
 public:
  // Never null.
  static YORDovErrorManager* Instance();

  // Collected by the innermost open scope; reported at once when there is none.
  void Throw(const YORVUDError_var& error);

  // Scopes nest, and an inner one reports to the one around it. Prefer YORErrorScope to these two.
  void BeginCollecting();
  void EndCollecting(YORErrorDisposal disposal);
  int OpenScopes() const { return static_cast<int>(scopes_.size()); }

  // The errors of a class that the innermost scope has collected, oldest first.
  template <class Error = YORVUDError>
  YORListVal<YORHandle<Error>> Errors() const {
    return scopes_.empty() ? YORListVal<YORHandle<Error>>() : YOROnly<Error>(scopes_.back());
  }

  // Takes them out of that scope, and drops them or shows them to the user at once.
  template <class Error = YORVUDError>
  void Clear(YORErrorDisposal disposal = YORErrorDisposal::Drop) {
    ClearIf([](const YORVUDError_var& error) { return YORQuery<Error>(error.get()) != nullptr; }, disposal);
  }

 private:
  void ClearIf(bool (*isMeant)(const YORVUDError_var&), YORErrorDisposal disposal);

  std::vector<YORListVal<YORVUDError_var>> scopes_;
};

// Collects knowledge errors until the end of the scope.
class [[nodiscard]] YORErrorScope {
 public:
  explicit YORErrorScope(YORErrorDisposal disposal = YORErrorDisposal::Report) : disposal_(disposal) {
    YORDovErrorManager::Instance()->BeginCollecting();
  }
  YORErrorScope(const YORErrorScope&) = delete;
  YORErrorScope& operator=(const YORErrorScope&) = delete;
  ~YORErrorScope() { YORDovErrorManager::Instance()->EndCollecting(disposal_); }

  void SetDisposal(YORErrorDisposal disposal) { disposal_ = disposal; }

  template <class Error = YORVUDError>
  YORListVal<YORHandle<Error>> Errors() const {
    return YORDovErrorManager::Instance()->Errors<Error>();
  }

 private:
  YORErrorDisposal disposal_;
};

//   YORThrowError<YORDovEvaluationError>(message, relation);
template <class Error = YORDovError, class... Arguments>
void YORThrowError(Arguments&&... arguments) {
  YORDovErrorManager::Instance()->Throw(YORMake<Error>(std::forward<Arguments>(arguments)...));
}
