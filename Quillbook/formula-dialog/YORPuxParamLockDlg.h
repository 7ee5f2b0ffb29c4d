#pragma once

#include <memory>
#include <vector>

#include "Quillbook/core/YORParameterNames.h"
#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/host/toolkit/Fields.h"

// Lists the parameters that its OK locks or unlocks. A pick adds those that are absent and removes the others.
class YORPuxParamLockDlg : public YORRymSelectionDlg {
  YOR_CLASS(YORPuxParamLockDlg, YORRymSelectionDlg)
  YOR_RESOURCES(YORPuxParamLockDlg, YORRymSelectionDlg)
  // One that is not `visible` never shows itself, and takes the first pick for an OK.
  YORPuxParamLockDlg(YORDialog* father, YORString name, bool lock, bool visible, YORDlgStyle style);
  ~YORPuxParamLockDlg() override;

  void Build() override;
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;

  bool IsVisible() const { return visible_; }
  bool HasParameters() const { return !listed_.empty(); }
  void ValidateIfInvisible();

 private:
  void FillFromSelection();
  void Toggle(const YORListValYORBaseUnknown_var& picked);
  void UpdateList();
  void OnOK();

  // The table of the current root, in which the listed parameters keep their numbers.
  YORParameterNames& Names();

  // Parameters are listed by their numbers among `names_`, each once, so that picks of thousands tell them apart
  // without reaching into them.
  std::shared_ptr<YORParameterNames> names_;
  std::vector<int> listed_;
  bool lock_;
  bool visible_;
  YORDlgEditor* editor_ = nullptr;
};
