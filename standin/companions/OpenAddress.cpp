// The header that opens its argument, an address or a file, in the user's browser. Addresses come from documents and
// must never reach a shell, so here the call is only recorded.
#include "Quillbook/host/component/Dictionary.h"
#include "standin/frame/Frame.h"
#include "standin/host/Answers.h"

namespace standin {

class OpenAddressCmd : public YORCommand {
 public:
  OpenAddressCmd() : YORCommand("OpenAddressCmd", YORCommandMode::Undefined) {
    RecordCall("OpenAddress " + YORCommandHeader::GetCurrentArgument());
    RequestDelayedDestruction();
  }
};

YOR_REGISTER_COMMAND(OpenAddressCmd);

static const WorkbenchEntry kEntry(WorkbenchEntry::Group::MenusOnly, "YORContextualHelpCommand", "OpenAddressCmd");

}  // namespace standin
