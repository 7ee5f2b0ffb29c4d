// What the frames of the knowledge debugger have in common.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/host/frame/FileChoosers.h"
#include "Quillbook/host/knowledge/Debugging.h"
#include "Quillbook/host/toolkit.h"

// A column of three radio buttons, High at the top. Choosing one sets the host's level of details and a preference.
class YORVudDebugLevelButtons {
 public:
  struct Names {
    const char* high;
    const char* medium;
    const char* low;
    const char* preference;
  };

  // Adds the buttons to `frame`.
  void Build(YORDialog& frame, const Names& names, std::function<void()> onChoice = {});

  // As the user would.
  void Choose(ExecutionStepLevel level);
  void ChoosePreferred();

  // Chooses that level, and leaves only those up to it sensitive. None changes nothing.
  void LimitTo(ExecutionStepLevel level);

  // None while no button is checked.
  ExecutionStepLevel Chosen() const;

  // Gives the host the chosen level, if there is one.
  void Apply() const;

 private:
  struct Button {
    ExecutionStepLevel level;
    YORDlgRadioButton* widget;
  };

  std::array<Button, 3> buttons_{};
  YORString preference_;
};

namespace YORVudDebugSaving {

// A hidden child of `father` that offers text files. Null when the host makes none.
YORIFmuDialogBox* CreateBox(YORDialog* father);

// Writes the file that was chosen in the box, or tells the user why it cannot.
void Save(const YORIFmuDialogBox& box, std::string_view text);

}  // namespace YORVudDebugSaving
