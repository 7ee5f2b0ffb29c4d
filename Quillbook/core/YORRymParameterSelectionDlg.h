#pragma once

#include <memory>

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/core/YORSpecialFilter.h"
#include "Quillbook/core/YORVudFilter.h"
#include "Quillbook/host/visualization/PathElement.h"

// Lets the user choose one parameter of a publisher, or a picked piece of geometry of another document.
// Its father hears its OK or Cancel notification, reads GetSelectedParameter and discards it.
class YORRymParameterSelectionDlg : public YORRymSelectionDlg {
  YOR_CLASS(YORRymParameterSelectionDlg, YORRymSelectionDlg)
  YOR_RESOURCES(YORRymParameterSelectionDlg, YORRymSelectionDlg)
  // The bits of a special filter style, which are not those of YORRymChooseParametersDlg.
  using FilterStyle = unsigned;
  static constexpr FilterStyle kReadOnly = 0x1;
  static constexpr FilterStyle kReal = 0x2;
  static constexpr FilterStyle kWritable = 0x4;
  static constexpr FilterStyle kRealButNoInteger = 0x8;
  static constexpr FilterStyle kWithoutAuthorizedValues = 0x10;
  static constexpr FilterStyle kDriven = 0x20;
  static constexpr FilterStyle kLocalToReference = 0x40;

  // It resets the editor context's root, and starts with the new one.
  YORRymParameterSelectionDlg(YORDialog* father, const YORString& name, YORDlgStyle style = 0,
                              FilterStyle specialStyle = 0, const YORISpecObject_var& referenceFeature = {});

  // Call these before Build. An empty path leaves the former one.
  void SetSpecialFilterStyle(FilterStyle style, const YORISpecObject_var& referenceFeature = {});
  void SetWantedType(const YORIRymType_var& type) { wantedType_ = type; }
  void SetPathOfSelectedFeature(const YORPathElement& path);

  void Build() override;
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;

  // Selected geometry is imported by this call, which answers a volatile parameter that refers to the import.
  // Null when the import fails, and when nothing is selected; `isParameter` is then left as it is.
  YORIRymParm_var GetSelectedParameter(bool* isParameter = nullptr);

 protected:
  void ApplySpecialFilter();
  void FillParametersList();
  void AddImportableGeometrie();
  YORIRymParm_var GetImportableGeometrie() const;

  void OnNameFilter() { Propose(filter_->FilterByName(all_)); }
  void OnTypeFilter() { Propose(filter_->FilterByType(all_, /*resetName=*/true)); }
  void OnDiaOKNotification() { SendToFather(GetDiaOKNotification()); }
  void OnDiaCANCELNotification() { SendToFather(GetDiaCANCELNotification()); }

 private:
  void AddPublicationsAndGeometry();
  void Propose(YORListValYORBaseUnknown_var entries);

  YORIParmPublisher_var publisher_;
  YORPathElement selectedFeature_;
  YORIRymType_var wantedType_;
  YORSpecialFilter specialFilter_;

  // Parameters, and at most one feature.
  YORListValYORBaseUnknown_var all_;
  YORListValYORBaseUnknown_var proposed_;  // by line

  std::unique_ptr<YORVudFilterParm> filter_;
  YORDlgSelectorList* list_ = nullptr;
};
