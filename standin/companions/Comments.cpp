// The workbench's way into the comment and URL dialog, in its editing mode.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"

namespace standin {

class EditCommentsCmd : public YORCommand {
 public:
  EditCommentsCmd() : YORCommand("EditCommentsCmd", YORCommandMode::Undefined) {
    YORString mode = YORPuxCommentURLDlg::kEditingMode;
    new YORPuxCommentURLDlg(&mode);
    RequestDelayedDestruction();
  }
};

YOR_REGISTER_COMMAND(EditCommentsCmd);

}  // namespace standin
