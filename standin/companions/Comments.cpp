// The workbench's ways into the comment and URL dialog: in the mode that its header names, or else for editing.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"

namespace standin {

class EditCommentsCmd : public YORCommand {
 public:
  EditCommentsCmd() : YORCommand("EditCommentsCmd", YORCommandMode::Undefined) {
    YORString mode = YORCommandHeader::GetCurrentArgument();
    if (mode.empty()) mode = YORPuxCommentURLDlg::kEditingMode;
    new YORPuxCommentURLDlg(&mode);
    RequestDelayedDestruction();
  }
};

YOR_REGISTER_COMMAND(EditCommentsCmd);

}  // namespace standin
