#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/core/YORSpecialFilter.h"
#include "Quillbook/core/YORVudAddressIndex.h"
#include "Quillbook/core/YORVudFilter.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"

// Lets the user choose several parameters, by moving them from a proposed list to an inserted one.
// The owner configures, builds and shows it, hears its OK or Cancel notification, reads GetInserted and discards it.
class YORRymChooseParametersDlg : public YORRymSelectionDlg {
  YOR_CLASS(YORRymChooseParametersDlg, YORRymSelectionDlg)
  YOR_RESOURCES(YORRymChooseParametersDlg, YORRymSelectionDlg)
  // The bits of a special filter style. A proposed parameter passes the test of each that is set.
  using FilterStyle = unsigned;
  static constexpr FilterStyle kWritable = 0x1;
  static constexpr FilterStyle kInfluencingReference = 0x2;  // any, when nothing influences the reference parameter
  static constexpr FilterStyle kReal = 0x4;
  static constexpr FilterStyle kRealButNoInteger = 0x8;
  static constexpr FilterStyle kWithoutAuthorizedValues = 0x10;
  static constexpr FilterStyle kDriven = 0x20;
  static constexpr FilterStyle kReadOnly = 0x40;
  static constexpr FilterStyle kFitForEquivalentDimensions = 0x80;
  static constexpr FilterStyle kLocalToReference = 0x100;

  // `father` is the window's parent; `owner` gets the notifications.
  YORRymChooseParametersDlg(YORDialog* father, YORDialog* owner, const YORString& name,
                            const YORIRymRelation_var& relation = {});

  // Call these before Build. Initial parameters are proposed instead of those of the editor context's root.
  void SetListInitialParameters(const YORListValYORBaseUnknown_var& parameters) {
    all_ = parameters;
    candidates_.clear();
  }
  void SetInsertedParameters(const YORListValYORBaseUnknown_var& parameters);
  void SetUnwantedParameters(const YORListValYORBaseUnknown_var& parameters) { unwanted_ = YORIdentitySet(parameters); }
  void SetSpecialFilterStyle(FilterStyle style, const YORIRymParm_var& referenceParameter = {},
                             const YORISpecObject_var& referenceFeature = {});

  void Build() override;
  void OnLiteralSelection(const YORIRymParm_var& parameter) override;
  void OnPublisherSelection(const YORIParmPublisher_var& publisher) override;

  // In line order.
  const YORListValYORBaseUnknown_var& GetInserted() const { return inserted_.parameters; }

 protected:
  // One of the two lists: a line for each parameter.
  struct Side {
    YORDlgSelectorList* list = nullptr;
    YORListValYORBaseUnknown_var parameters;

    YORIRymParm_var At(int line) const { return parameters[line + 1]; }
    void Append(YORBaseUnknown_var parameter, YORDlgListControl::SharedCells line);
    YORDlgListControl::SharedCells LineAt(int line) const;
    void RemoveLines(const std::vector<int>& lines);
    void ShowNames(const YORIParmPublisher_var& publisher);
    void HighlightSelection() const;

    // False when the parameter is not on this side.
    bool Select(const YORIRymParm_var& parameter);
  };

  virtual void OnOK();
  virtual void OnCancel();

  Side proposed_;
  Side inserted_;

 private:
  void BuildLists();
  YORDlgSelectorList* BuildList(int column, const YORString& labelName, const YORString& listName);
  void BindWidgets();
  void AppendPublications();

  // Some of all the parameters, in their order.
  void Propose(const YORListValYORBaseUnknown_var& candidates);
  // Those of all the parameters at these positions, from 1.
  void ProposeAt(std::vector<int> positions);
  void FillProposedList();
  void FillInsertedList();

  // What was decided about each candidate: whether it is a parameter that stands for no feature and that the style
  // lets through. Choosers that ask the same while no feature changes share it.
  class Verdicts;
  Verdicts& CurrentVerdicts();
  class AlreadyChosen;
  const AlreadyChosen& CurrentlyChosen();
  bool Accepts(const YORBaseUnknown_var& candidate, Verdicts& verdicts, std::optional<YORIdentitySet>& influencing);
  bool Refuses(const YORIRymParm_var& parameter, const YORIdentitySet& influencing,
               const YORIRymType_var& dimensionType) const;

  void AddSelection();
  void RemoveSelection();
  void DropInsertedOfOtherTypes();

  const YORIRymRelation_var relation_;
  const YORIEquivalentDimensions_var equivalentDimensions_ = relation_;
  YORIParmPublisher_var publisher_;

  YORListValYORBaseUnknown_var all_;  // what the name and type filter works on
  std::vector<int> candidates_;       // the positions, from 1, of those that it lets through
  YORIdentitySet unwanted_;

  FilterStyle filterStyle_ = 0;
  YORIRymParm_var referenceParameter_;
  YORISpecObject_var referenceFeature_;
  YORSpecialFilter specialFilter_;
  std::shared_ptr<Verdicts> verdicts_;
  bool startsVerdictsAfresh_ = false;
  std::shared_ptr<const AlreadyChosen> chosen_;

  YORVudFilterDlg* filterFrame_ = nullptr;
  std::unique_ptr<YORVudFilterParm> filter_;
  YORDlgPushButton* addButton_ = nullptr;
  YORDlgPushButton* removeButton_ = nullptr;
};
