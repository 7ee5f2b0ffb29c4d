// The commands that bring the part or the product being designed up to date.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

// A product comes after its components, and one that is used several times is updated once.
void UpdateWithComponents(const YORISpecObject_var& root, YORIdentitySet& updated) {
  if (!root || root->IsRemoved() || !updated.Insert(root)) return;
  if (const OrvelProduct_var product = root) {
    for (const OrvelProduct_var& instance : product->GetProducts()) {
      UpdateWithComponents(instance->GetParameterPublisher(), updated);
    }
  }
  root->Update();
}

// It leaves the running commands alone. The header's pointer argument is the YORString that names the mode.
class UpdateCommand : public YORCommand {
 public:
  explicit UpdateCommand(void* mode)
      : YORCommand("Update", YORCommandMode::Undefined),
        mode_(mode ? *static_cast<const YORString*>(mode) : YORString()),
        root_(YORVudServices::GetLiteralsRootInUIContext()) {}

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    RecordCall("Update " + mode_);
    YORIdentitySet updated;
    UpdateWithComponents(root_, updated);
    RequestDelayedDestruction();
    return YORStatusChange::Completed;
  }

 private:
  YORString mode_;
  YORISpecObject_var root_;
};

using YORPrtUpdateCom = UpdateCommand;
using YORAsmCmdUpdate = UpdateCommand;

}  // namespace

YOR_REGISTER_COMMAND(YORPrtUpdateCom);
YOR_REGISTER_COMMAND(YORAsmCmdUpdate);

}  // namespace standin
