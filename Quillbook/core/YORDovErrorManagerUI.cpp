/*
 * Turns the error manager's events on the event bus into messages for the user. HandleEvent sends
 * a single error to ShowError, which opens a box or queues a delayed message, and a list to
 * ShowErrors, which joins the texts into one box. Both use the presentation table, which ties a
 * severity to its title, its queued type and its box.
 */
#include "Quillbook/core/YORDovErrorManagerUI.h"

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr YORMsgCatalog kTexts("YORDovErrorManagerUI");

struct Presentation {
  YORErrorSeverity severity;
  const char* titleKey;
  const char* queuedType;
  void (*showBox)(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name);
  const char* boxName;
};

constexpr Presentation kInformation{YORErrorSeverity::Information, "YORDovErrorManagerUI.Information.Title", "I",
                                    YORShowInformation, "Info"};
constexpr Presentation kPresentations[] = {
    kInformation,
    {YORErrorSeverity::Warning, "YORDovErrorManagerUI.Warning.Title", "W", YORShowWarning, "Warning"},
    {YORErrorSeverity::Error, "YORDovErrorManagerUI.Error.Title", "E", YORShowError, "Error"},
};

// Null for a severity that the user is not told of.
const Presentation* PresentationOf(const YORVUDError& error) {
  for (const Presentation& presentation : kPresentations) {
    if (presentation.severity == error.GetSeverity()) return &presentation;
  }
  return nullptr;
}

// A parameter goes by its relative name and another source by its alias; a source with neither
// gives an empty name.
YORUnicodeString NameOf(const YORBaseUnknown_var& source) {
  if (const YORIRymParm_var parameter = source) return parameter->RelativeName(nullptr);
  const YORIAlias_var alias = source;
  return alias ? alias->GetAlias() : YORUnicodeString();
}

void ShowError(const YORVUDError& error, bool inBox) {
  const Presentation* presentation = PresentationOf(error);
  if (!presentation) return;
  if (inBox) return presentation->showBox(error.ToString(), error.GetSummary(), presentation->boxName);
  YORRymValueServices::AddDelayedMessage(nullptr, NameOf(error.GetSource()), error.ToString(), error.GetSummary(),
                                         presentation->queuedType);
}

YORUnicodeString LineFor(const YORVUDError_var& error) {
  if (!error) return {};
  const Presentation* presentation = PresentationOf(*error);
  // In a list, an error whose severity has no presentation still shows its text, just without a
  // title, whereas ShowError drops such an error.
  return presentation ? error->ToString() + kTexts(presentation->titleKey) : error->ToString();
}

void ShowErrors(const YORListVal<YORVUDError_var>& errors) {
  if (errors.IsEmpty()) return;
  YORUnicodeString text = " ";
  for (const YORVUDError_var& error : errors) text += LineFor(error) + "\n";
  // The box is the information one whatever severities the list holds.
  kInformation.showBox(text, kTexts(kInformation.titleKey), kInformation.boxName);
}

}  // namespace

YORDovErrorManagerUI::YORDovErrorManagerUI() {
  AddCallback(this, YOREventBus::YOREventBusInstance(), YORVUDErrorManagerEvent::ClassName(),
              &YORDovErrorManagerUI::HandleEvent);
}

void YORDovErrorManagerUI::HandleEvent(const YOREvent& event) {
  // Read once, at the first event, so a later change of the variable has no effect. Only its
  // presence counts, not its value.
  static const bool panelIsForced = YORGetEnv("ForceDelayedPanel").has_value();
  const auto* report = dynamic_cast<const YORVUDErrorManagerEvent*>(event.notification);
  if (!report) return;

  if (const YORVUDError* error = report->GetError()) {
    // Without a record context, or with the panel forced, the error is queued as a delayed
    // message.
    ShowError(*error, /*inBox=*/YORVudRecServices::RecordContext() && !panelIsForced);
  } else {
    ShowErrors(report->GetErrorsList());
  }
}
