// The host's record of how relations are evaluated, and its rendering as HTML.
#pragma once

#include <string>

#include "Quillbook/host/component.h"
#include "Quillbook/host/text.h"

// How much of an evaluation is recorded, and how much of a record is rendered. None pauses the recording.
enum class ExecutionStepLevel { None = 0, Low = 1, Medium = 2, High = 3 };

// A node of the record. It lasts until the session ends.
class YORRymExecutionStep {
 public:
  virtual ~YORRymExecutionStep() = default;

  // Null when there is none.
  virtual const YORRymExecutionStep* GetFirstChild() const = 0;
  virtual const YORRymExecutionStep* GetNextSibling() const = 0;
};

// Renders the steps that it is led through. All text is escaped as by YOREscapeHtml.
class YORRymExecutionController {
 public:
  // A section is a <div> with one of these in its style. The last <img> before it is its button.
  static constexpr std::string_view kExpandedStyle = "visible";
  static constexpr std::string_view kCollapsedStyle = "hidden; display : none";
  static constexpr std::string_view kExpandedButton = "fermer";
  static constexpr std::string_view kCollapsedButton = "ouvrir";

  virtual ~YORRymExecutionController() = default;

  virtual void Reset() = 0;
  virtual void Enter(const YORRymExecutionStep& step) = 0;
  virtual void Leave(const YORRymExecutionStep& step) = 0;

  // The body of a page, in UTF-8.
  virtual std::string GetHtml() const = 0;
};

namespace YORRymExecutionManagerInternal {

void SetLevelOfdetails(ExecutionStepLevel level);
YORRymExecutionController& GetController();

// The first of the topmost steps; null when nothing is recorded.
const YORRymExecutionStep* GetRootStep();

}  // namespace YORRymExecutionManagerInternal

// What a relation with a body answers.
YOR_HANDLE(YORIDebugEvaluation);
class YORIDebugEvaluation : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDebugEvaluation)
  // Whether its steps are rendered. While all traces are active, the answer is yes whatever was set.
  virtual bool GetActivity() const = 0;
  virtual void SetActivity(bool active) = 0;
};

// Published on the event bus after each evaluation, while the console is activated.
class YORVudConsoleTrace : public YORNotification {
 public:
  static constexpr const char* ClassName() { return "YORVudConsoleTrace"; }

  explicit YORVudConsoleTrace(YORUnicodeString line) : YORNotification(ClassName()), line_(std::move(line)) {}

  const YORUnicodeString& Line() const { return line_; }

 private:
  YORUnicodeString line_;
};

namespace YORVudDebugServices {

// A session starts with an empty record, and takes it along at its end. In between, the recording can be stopped.
void StartDebugSession();
void StopRecording();
void EndDebugSession();

// What is recorded.
void SetRelationsRecorded(bool recorded);
void SetErrorsRecorded(bool recorded);
void SetBehaviorsRecorded(bool recorded);
bool AreBehaviorsRecorded();

// The objects that the record tells of, each once, in the order of their first steps.
YORListValYORBaseUnknown_var GetErrorTracesObjects();
void ResetErrorTracesObjects();

// What is rendered.
bool AreAllTracesActive();
void SetAllTracesActivity(bool active);
void SetErrorTracesActivity(bool active);
void SetParameterTracesActivity(bool active);
void SetMargin(int margin);

// The console needs no session.
void SetConsoleActivated(bool activated);

}  // namespace YORVudDebugServices

namespace YORVudDebugBehaviorsReportCleaner {
void CleanVariables();
}
