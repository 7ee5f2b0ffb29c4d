// The host's commands that bring the highlighted objects into view. There is no 3D view here to move.
#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/component/Dictionary.h"
#include "standin/frame/Frame.h"
#include "standin/host/Answers.h"

namespace {

// Records the name of a view command when it is activated, then requests its destruction and
// reports completion. The two derived structs supply only that name, and kEntries offers both in
// menus.
class ViewCommand : public YORCommand {
 public:
  explicit ViewCommand(YORString name) : YORCommand(std::move(name), YORCommandMode::Undefined) {}

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    standin::RecordCall(GetName());
    RequestDelayedDestruction();
    return YORStatusChange::Completed;
  }
};

struct ReframeOnHighlightCmd : ViewCommand {
  ReframeOnHighlightCmd() : ViewCommand("ReframeOnHSO") {}
};

struct CenterGraphCmd : ViewCommand {
  CenterGraphCmd() : ViewCommand("CenterGraph") {}
};

// The third string must match a class name registered below, whereas the second equals the name
// that is recorded.
const standin::WorkbenchEntry kEntries[] = {
    {standin::WorkbenchEntry::Group::MenusOnly, "ReframeOnHSO", "ReframeOnHighlightCmd"},
    {standin::WorkbenchEntry::Group::MenusOnly, "CenterGraph", "CenterGraphCmd"},
};

}  // namespace

YOR_REGISTER_COMMAND(ReframeOnHighlightCmd);
YOR_REGISTER_COMMAND(CenterGraphCmd);
