// The panel of a knowledge pattern as another module would build it, around the frame for its update priority.
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/relation-editors/YORPuxUpdatePriorityFrame.h"
#include "standin/frame/Frame.h"

namespace {

class UpdatePriorityPanel : public YORFrmDialog {
  YOR_RESOURCES(UpdatePriorityPanel, YORFrmDialog)
  explicit UpdatePriorityPanel(const YORIVudUpdatePriorityClient_var& client)
      : YORFrmDialog(YORMainWindow(), "UpdatePriorityPanel", YORDlgWndClose) {
    (new YORPuxUpdatePriorityFrame(this))->SetObject(client);
  }
};

class PatternEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override {
    return new YORRymStandardCmd(new UpdatePriorityPanel(path.Leaf()), "UpdatePriorityPanel");
  }
};

}  // namespace

YOR_REGISTER_CLASS(PatternEdit, DataExtension, YORExtIEdit, "vudPattern");
YOR_REGISTER_TIE(PatternEdit, YORIEdit);
