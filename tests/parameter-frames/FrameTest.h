#pragma once

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/UserTest.h"

// A parameter frame in another module's dialog, with the journal on and the announced changes counted.
class FrameTest : public UserTest {
 protected:
  static constexpr const char* kCatalog = "YORRymParamFrame";

  FrameTest() {
    answers.journal.isActive = true;
    AddCallback(listener_.get(), &YOREditorContext::current_, YORRymServices::ParameterChangedAndRelationsEvaluated(),
                [this] { ++announced; });
  }

  // It takes the place of the frame opened before.
  DialogDriver Open(const YORIRymParamFrame_var& parameter, YORRymStyle style = YORRymLabel) {
    user.Do([&] {
      YORDiscard(frame);
      frame = parameter->CreateParamFrame(part, &Owner(), style);
    });
    return DialogDriver(&Owner());
  }

  Texts TakeJournal() { return std::exchange(answers.journal.lines, {}); }

  TestParameter width = part.AddLength("Width", "10mm");
  YORWeak<YORRymParamFrame> frame;
  int announced = 0;

 private:
  YORHandle<YOREventSubscriber> listener_ = YORMake<YOREventSubscriber>();
};
