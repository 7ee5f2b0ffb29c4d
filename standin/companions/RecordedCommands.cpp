// The host's commands that need a 3D view or geometry, of which there is none here. Their start is only recorded.
#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/component/Dictionary.h"
#include "standin/frame/Frame.h"
#include "standin/host/Answers.h"

namespace {

// Leaves a trace of each command's start: Activate records the command's name, requests its
// destruction and reports completion. The derived structs differ only in the name that they hand
// to RecordedCommand, and that name is what the record shows. Two of the five are also offered in
// menus through kEntries.
class RecordedCommand : public YORCommand {
 public:
  explicit RecordedCommand(YORString name) : YORCommand(std::move(name), YORCommandMode::Undefined) {}

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    standin::RecordCall(GetName());
    RequestDelayedDestruction();
    return YORStatusChange::Completed;
  }
};

struct ReframeOnHighlightCmd : RecordedCommand {
  ReframeOnHighlightCmd() : RecordedCommand("ReframeOnHSO") {}
};

struct CenterGraphCmd : RecordedCommand {
  CenterGraphCmd() : RecordedCommand("CenterGraph") {}
};

struct YORReorderCom : RecordedCommand {
  YORReorderCom() : RecordedCommand("YORReorderCom") {}
};

struct YORCheckHighlightCmd : RecordedCommand {
  YORCheckHighlightCmd() : RecordedCommand("YORCheckHighlightCmd") {}
};

// The argument's text becomes part of the name, so it is recorded as well: the text "A" gives
// "YORUdfFeatureInstanciateSelect A".
struct YORUdfFeatureInstanciateSelect : RecordedCommand {
  explicit YORUdfFeatureInstanciateSelect(void* argument)
      : RecordedCommand("YORUdfFeatureInstanciateSelect " + YORParamHeader::TextAt(argument)) {}
};

// The second string equals the recorded name, and the third is the class name registered below.
const standin::WorkbenchEntry kEntries[] = {
    {standin::WorkbenchEntry::Group::MenusOnly, "ReframeOnHSO", "ReframeOnHighlightCmd"},
    {standin::WorkbenchEntry::Group::MenusOnly, "CenterGraph", "CenterGraphCmd"},
};

}  // namespace

YOR_REGISTER_COMMAND(ReframeOnHighlightCmd);
YOR_REGISTER_COMMAND(CenterGraphCmd);
YOR_REGISTER_COMMAND(YORReorderCom);
YOR_REGISTER_COMMAND(YORCheckHighlightCmd);
YOR_REGISTER_COMMAND(YORUdfFeatureInstanciateSelect);
