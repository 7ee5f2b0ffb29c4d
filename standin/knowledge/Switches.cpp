/*
 * Answers questions about levels, switches, recording and naming from the one shared object that
 * TheAnswers returns. The queries read it at the moment of the call and keep no copy, so a change
 * there shows at the next question. SetRecordVersion and SetMode write to that same object, and
 * their getters read it back.
 */
#include "Quillbook/host/knowledge/Switches.h"

#include "standin/host/Answers.h"

using standin::TheAnswers;

namespace {

// A level includes those below it: at 9, the questions for 6, 8 and 9 say yes, and those from 11
// on say no.
bool IsOfLevel(int level) { return TheAnswers().switches.knowledgeLevel >= level; }

}  // namespace

bool YORRymVersion6() { return IsOfLevel(6); }
bool YORRymVersion8() { return IsOfLevel(8); }
bool YORRymVersion9() { return IsOfLevel(9); }
bool YORRymVersion11() { return IsOfLevel(11); }
bool YORRymVersion12() { return IsOfLevel(12); }
bool YORRymVersion13() { return IsOfLevel(13); }
bool YORRymVersion15() { return IsOfLevel(15); }

bool YORRymNoPropag() { return TheAnswers().switches.noPropagation; }
bool YORDevelopmentStage() { return TheAnswers().switches.developmentStage; }
bool YORNewKD3Advanced() { return TheAnswers().switches.editorStepsAside; }

bool YORUILevelManager::RYM_HYBRIDBODY() { return TheAnswers().switches.hybridBody; }
bool YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() { return TheAnswers().switches.hybridBodyPhase2; }
bool YORVudEnvVarServices::PART_BODIES_HYBRID_FOR_KNOWLEDGE() { return TheAnswers().switches.partBodiesAreHybrid; }
bool YORVudEnvVarServices::YORPUX_CUT_PASTE_AS_DRAG_DROP() { return TheAnswers().switches.cutPasteAsDragDrop; }
bool YORVudEnvVarServices::YORPUX_DISPLAY_BLOCK_ERRORS() { return TheAnswers().switches.displayBlockingErrors; }

const YORRecord* YORRecord::GetMain() {
  // One constant object serves all callers. It carries no recording state, which IsCapturing and
  // IsReplaying take from the answers.
  static constexpr YORRecord kRecorder;
  return TheAnswers().record.hasRecorder ? &kRecorder : nullptr;
}

bool YORRecord::IsCapturing() const { return TheAnswers().record.capturing; }
bool YORRecord::IsReplaying() const { return TheAnswers().record.replaying; }

// Reads the same field as YORRecord::IsCapturing, so the two cannot disagree.
bool YORVudRecServices::IsRecording() { return TheAnswers().record.capturing; }
bool YORVudRecServices::IsReplaying() { return TheAnswers().record.replaying; }
int YORVudRecServices::GetRecordVersion() { return TheAnswers().record.version; }
void YORVudRecServices::SetRecordVersion(int version) { TheAnswers().record.version = version; }

std::optional<YORPDMContext> YORVudServices::GetPDMContext(const YORBaseUnknown_var&) {
  const auto& context = TheAnswers().dataManagementContext;
  // Without a readable context the result is empty, which a caller can tell from a context that
  // says it is not in use.
  return context.isReadable ? std::optional(YORPDMContext{context.inContext, context.mode}) : std::nullopt;
}

bool YORRymParmServices::GetHeaderAvailability(int identifier) {
  // The set lists the exceptions, so an identifier nobody entered counts as available.
  return !TheAnswers().frame.unavailableHeaderIdentifiers.contains(identifier);
}

int YORRymNamingManager::GetMode() const { return TheAnswers().switches.namingMode; }
// Can be const because the mode lives in the answers and not in the manager, of which
// GetNamingManager hands out only a constant one.
void YORRymNamingManager::SetMode(int mode) const { TheAnswers().switches.namingMode = mode; }
// Every pasted relation asks for it, so the text is made only while calls are kept.
void YORRymNamingManager::Refresh() const {
  standin::RecordCall([] {
    constexpr std::string_view kCall = "NamingManager Refresh";
    return std::string().append(kCall);
  });
}

const YORRymNamingManager* YORGlobalFunctions2::GetNamingManager() {
  static constexpr YORRymNamingManager kManager;
  return &kManager;
}
