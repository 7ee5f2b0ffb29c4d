/*
 * Types names into a rename frame and checks the parameter, the journal and the name box after
 * each entry. Open switches the journal on before it builds the frame, so that later entries are
 * recorded, and the tests type through the dialog it returns. The frame is held weakly, and hole
 * and depth give the tests a parameter whose shown name is a path, Body\Hole.1\Depth.
 */
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "tests/support/UserTest.h"

namespace {

constexpr const char* kCatalog = "YORModifyParamFrame";

class RenameFrame : public UserTest {
 protected:
  DialogDriver Open(const YORIRymParm_var& parameter) {
    answers.journal.isActive = true;
    return user.Do([&] {
      frame = new YORModifyParamFrame(&Owner(), parameter, part, YORRymNoLabel, "rename", YORDlgFraBare, 25, 0);
      frame->Build();
    });
  }

  std::string ShownValue(const DialogDriver& dialog) const {
    return dialog.Widget<YORRymParamFrame>("ParamFrame").GetCurrentText().Utf8();
  }

  YORWeak<YORModifyParamFrame> frame;
  TestFeature hole = part.AddBody("Body").AddFeature("Hole.1");
  TestParameter depth = hole.AddLength("Depth", "8mm");
};

TEST_F(RenameFrame, KeepingThePathRenamesTheLastStepAndDroppingItRenamesTheWhole) {
  auto dialog = Open(depth);
  RedrawLog redraws;

  // The typed path is the parameter's own, so just its last step changes and the parameter still
  // counts as not renamed. A name without a path, as typed next, replaces the whole.
  dialog.Enter("Name", "Body\\Hole.1\\Cut depth");
  EXPECT_EQ(depth.Name(), "`Body\\Hole.1\\Cut depth`");
  EXPECT_FALSE(depth->IsRenamed());
  EXPECT_THAT(redraws.names, Contains("Cut depth"));

  dialog.Enter("Name", "Bore");
  EXPECT_EQ(depth.Name(), "Bore");
  EXPECT_THAT(dialog.Widget("Name").GetShortHelp().Utf8(), HasSubstr("Hole.1"));

  dialog.Enter("Name", "");
  EXPECT_EQ(dialog.Text("Name"), "Body\\Hole.1\\Cut depth");
  EXPECT_THAT(answers.journal.lines,
              ElementsAre("OrvelParameter Depth.Rename(\"Cut depth\")", "OrvelParameter Cut depth.Rename(\"Bore\")",
                          "OrvelParameter Bore.Rename(\"\")"));
}

TEST_F(RenameFrame, RefusedNameChangesNothingAndTheOldOneComesBack) {
  part.AddLength("Width");
  hole.AddLength("Radius");
  auto dialog = Open(depth);

  const std::pair<const char*, const char*> refusals[] = {
      {"Width", "YORModifyParamFrame.Warning.Text"},
      {"Body\\Hole.1\\Radius", "YORModifyParamFrame.Warning.Text"},
      {"Body\\Depth2", "YORModifyParamFrame.BackSlash.Text"},
      {"\\Depth2", "YORModifyParamFrame.BackSlash.Text"},
      {"Body\\Hole.1\\", nullptr},
  };
  for (const auto& [name, message] : refusals) {
    SCOPED_TRACE(name);
    // A null message means that no box is expected, yet the old name must still come back to the
    // name box.
    message ? dialog.Enter("Name", name, Answering(Told(kCatalog, message))) : dialog.Enter("Name", name);
    EXPECT_EQ(dialog.Text("Name"), "Body\\Hole.1\\Depth");
    EXPECT_EQ(depth.Name(), "Body\\Hole.1\\Depth");
  }
  EXPECT_THAT(answers.journal.lines, IsEmpty());
}

TEST_F(RenameFrame, FollowsTheParameterThatItIsGiven) {
  auto dialog = Open(nullptr);
  EXPECT_EQ(dialog.Text("Name"), "");

  user.Do([&] { frame->ChangeParm(depth, true); });
  EXPECT_EQ(ShownValue(dialog), "8mm");
  depth->Rename("Bore");
  frame->UpdateParamName();
  EXPECT_EQ(dialog.Text("Name"), "Bore");

  user.Do([&] { frame->ChangeParm(nullptr, false); });
  EXPECT_EQ(dialog.Text("Name"), "");
  EXPECT_EQ(ShownValue(dialog), "");
  // Width no parameter left in the frame, a typed name must not reach the one it showed before.
  dialog.Enter("Name", "Other");
  EXPECT_EQ(depth.Name(), "Bore");
}

}  // namespace
