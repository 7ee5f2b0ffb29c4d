#pragma once

#include <unordered_map>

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
  bool HasParameters() const { return !parameters_.IsEmpty(); }
  void ValidateIfInvisible();

 private:
  void FillFromSelection();
  void Toggle(const YORListValYORBaseUnknown_var& picked);
  void UpdateList();
  void OnOK();

  YORListVal<YORIRymParm_var> parameters_;  // each once
  // The names of the parameters listed so far, as seen from `namesRoot_`, so that a pick names only those that join
  // for the first time. Each keeps its parameter, so that no other can take its address.
  struct Named {
    YORBaseUnknown_var parameter;
    YORUnicodeString name;
  };
  std::unordered_map<const YORBaseUnknown*, Named> names_;
  YORIParmPublisher_var namesRoot_;
  bool lock_;
  bool visible_;
  YORDlgEditor* editor_ = nullptr;
};
