// What the user is told, asked and shown about placement.
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/tree/Node.h"

using YORUILevelManager::RYM_HYBRIDBODY;

namespace {

using Services = YORPuxHybridBodyServices;
using MoveDescription = Services::MoveDescription;

struct Report {
  const char* key;  // of its ".Title" and ".Text"
  void (*showBox)(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name);
  const char* boxName;
  const char* textWithoutNames = nullptr;
};

constexpr const char* kReportBox = "Move_Knowledge_Object_Report";

constexpr Report kMoved{"MoveKnowledgeObjectReport", YORShowInformation, kReportBox,
                        "Knowledge Object has been automatically moved."};
constexpr Report kNotMoved{"MoveKnowledgeObjectFailedReport", YORShowError, "Move_Knowledge_Object_FailedReport",
                           "No appropriate location has been found. Unable to move the Knowledge Object."};
constexpr Report kMorePrecisePlace{"MorePrecisedPositionCanBeFound", YORShowInformation, kReportBox};
constexpr Report kPossiblePlace{"AuthorizedPositionMightBeFound", YORShowInformation, kReportBox};

HRESULT Tell(const Report& report, const YORISpecObject_var& object, const MoveDescription& move) {
  if (!RYM_HYBRIDBODY()) return E_FAIL;
  const auto textOf = [&](const char* part) {
    return Services::kTexts(YORString(report.key) + part, move.kind, move.targetKind, move.name, move.targetName,
                            move.placement);
  };
  const bool lacksNames = move.name.IsEmpty() || move.targetName.IsEmpty() || move.placement.IsEmpty();
  const YORUnicodeString text = lacksNames && report.textWithoutNames ? report.textWithoutNames : textOf(".Text");
  const YORUnicodeString title = textOf(".Title");

  if (YORVudEnvVarServices::YORPUX_DISPLAY_BLOCK_ERRORS()) {
    report.showBox(text, title, report.boxName);
  } else {
    YORRymValueServices::AddDelayedMessage(YORRym_GetFeatContainer(object), move.name, text, title, "Information");
  }
  return S_OK;
}

YORISpecObject_var ChildAt(const YORIDescendants_var& body, int index) {
  return body ? body->GetChildAtPosition(index) : nullptr;
}

MoveDescription MoveInto(const YORISpecObject_var& holder, const YORUnicodeString& kind, const YORUnicodeString& name) {
  return {kind, name, Services::kTexts("LinearContainer"), Services::NameInReports(holder), Services::kTexts("in")};
}

std::string_view KeyOfHolderAt(const YORISpecObject_var& inWork) {
  const YORISpecObject_var body = Services::IsAShapeBody(inWork) ? inWork : Services::GetCurrentShapeBody(inWork);
  if (!body) return "LinearContainer";
  return body->IsAKindOf(YORBodyLateType) ? "PartBody" : "OGS";
}

bool IsInWork(const YORBaseUnknown_var& object) {
  const YORIPrtContainer_var container = YORRym_GetFeatContainer(object);
  const YORIPrtPart_var part = container ? container->GetPart() : nullptr;
  return part && part->GetCurrentFeature() == object;
}

}  // namespace

YORUnicodeString YORPuxHybridBodyServices::NameInReports(const YORISpecObject_var& feature) {
  if (const YORIAlias_var alias = feature) return alias->GetAlias();
  return feature ? feature->GetName() : YORUnicodeString();
}

HRESULT YORPuxHybridBodyServices::MoveObjectReport(const YORISpecObject_var& object, const MoveDescription& move) {
  return Tell(kMoved, object, move);
}

HRESULT YORPuxHybridBodyServices::MoveObjectFailedReport(const YORISpecObject_var& object,
                                                         const MoveDescription& move) {
  return Tell(kNotMoved, object, move);
}

HRESULT YORPuxHybridBodyServices::DisplayInfoIfMorePrecisePosExists(const YORISpecObject_var& object,
                                                                    const YORUnicodeString& kind,
                                                                    const YORUnicodeString& name, int index,
                                                                    const YORISpecObject_var& body) {
  if (!RYM_HYBRIDBODY() || !body) return E_FAIL;
  const YORISpecObject_var child = ChildAt(body, index);
  return IsAShapeBody(child) > 0 ? Tell(kMorePrecisePlace, object, MoveInto(child, kind, name)) : S_OK;
}

HRESULT YORPuxHybridBodyServices::DisplayWarningIfPosMightExist(const YORISpecObject_var& object,
                                                                const YORUnicodeString& kind,
                                                                const YORUnicodeString& name, int lower, int upper,
                                                                const YORISpecObject_var& body) {
  if (!RYM_HYBRIDBODY() || !body) return E_FAIL;
  if (lower != upper) return S_FALSE;
  const YORISpecObject_var child = ChildAt(body, lower);
  return IsAShapeBody(child) ? Tell(kPossiblePlace, object, MoveInto(child, kind, name)) : S_OK;
}

Services::AppendAnswer YORPuxHybridBodyServices::AskIfAppendObjectInHybridBody(const YORISpecObject_var& object,
                                                                               const YORUnicodeString& kind,
                                                                               const YORISpecObject_var& other) {
  const YORIPrtPart_var part = GetPartInAShapeBodyContext(object);
  if (!IsSpecInAShapeBodyContext(object, other)) return {.yes = false, .part = part};

  const YORUnicodeString holder = "current " + kTexts(KeyOfHolderAt(part->GetCurrentFeature()));
  const YORAnswer answer = YORAskQuestion(kTexts("NewKnowledgeObjectInHybidBody.Text", kind, holder),
                                          kTexts("NewKnowledgeObjectInHybidBody.Title", kind, holder));
  return {.yes = answer == YORAnswer::Yes, .part = part};
}

HRESULT YORPuxHybridBodyServices::UnderlineIWO(const YORIGraphNode_var& node, const YORBaseUnknown_var& object) {
  if (!node || !object) return E_FAIL;
  const bool underlined = IsInWork(object);
  if (node->IsUnderlined() == underlined) return underlined ? S_FALSE : E_FAIL;
  node->SetUnderlined(underlined);
  return S_OK;
}
