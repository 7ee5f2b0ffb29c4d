#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/core/YORVudAddressIndex.h"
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
  // for the first time. They lie side by side in `namesText_`, found through `nameSpans_`, which `nameNumbers_`
  // numbers by object. Each named parameter is kept in `namedParameters_`, so that no other can take its address.
  struct NameSpan {
    std::size_t start;
    std::size_t length;
  };
  // The span of each listed parameter's name, in the list's order.
  std::vector<int> NameNewcomers(const YORIParmPublisher_var& root);
  YORVudAddressIndex nameNumbers_;
  std::vector<NameSpan> nameSpans_;
  std::u32string namesText_;
  std::vector<YORBaseUnknown_var> namedParameters_;
  YORIParmPublisher_var namesRoot_;
  bool lock_;
  bool visible_;
  YORDlgEditor* editor_ = nullptr;
};
