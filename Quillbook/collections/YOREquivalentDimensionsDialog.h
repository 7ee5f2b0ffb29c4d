#pragma once

#include <optional>

#include "Quillbook/core/YORRymChooseParametersDlg.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"

class YORModifyParamFrame;

// The chooser of several parameters, with the words of equivalent dimensions.
class YOREquivalentDimensionsChooseParmsDlg : public YORRymChooseParametersDlg {
  YOR_CLASS(YOREquivalentDimensionsChooseParmsDlg, YORRymChooseParametersDlg)
  YOR_RESOURCES(YOREquivalentDimensionsChooseParmsDlg, YORRymChooseParametersDlg)
  using YORRymChooseParametersDlg::YORRymChooseParametersDlg;
};

// Shows the elements of equivalent dimensions, their value and their kind. The value and the kind go into the relation
// as they change, the elements with UpdateView.
class YOREquivalentDimensionsDialog : public YORFrmDialog {
  YOR_CLASS(YOREquivalentDimensionsDialog, YORFrmDialog)
  YOR_RESOURCES(YOREquivalentDimensionsDialog, YORFrmDialog)
  static constexpr YORMsgCatalog NLS_FILE{"YOREquivalentDimensionsDialog"};

  // Only in full edition can the user choose other elements. Call SetEquivalentDimensions next, and then Build.
  YOREquivalentDimensionsDialog(YORIRymType_var type, bool fullEdition);
  ~YOREquivalentDimensionsDialog() override;

  // "Length" or "Angle", in every language; none for any other type.
  static std::optional<YORUnicodeString> KindWordOf(const YORIRymType_var& type);

  void SetEquivalentDimensions(const YORIRymRelation_var& relation);
  void Build() override;

  // Gives the relation these elements, activates it and updates it.
  void UpdateView();
  void Ok() { UpdateView(); }

  // The reference parameter is the one that holds the relation's value.
  void BuildReferenceParameter();
  const YORIRymParm_var& GetReferenceParameter() const { return referenceParameter_; }
  void SetReferenceParameter(YORIRymParm_var parameter) { referenceParameter_ = std::move(parameter); }
  void ChangeReferenceParameterOnPanel(const YORIRymParm_var& parameter);

  // The elements. SetMultiListForDisplay shows them.
  const YORListValYORBaseUnknown_var& GetListOfParmSelected() const { return elements_; }
  void SetListOfParmSelected(const YORListValYORBaseUnknown_var& parameters);
  int ElementNumberOfListOfParmSelected() const { return elements_.Size(); }
  YORDlgMultiList* GetDlgMultiList() const { return elementList_; }
  void SetMultiListForDisplay();

 private:
  void BuildElementList();
  void BuildValueFrame();
  void BuildTypeFrame();
  void ShowType();
  void RefreshReferenceParameter();

  void ApplyElements();
  void TakeValueOfFirstElement();

  void Select();
  void OnComboSelectionChanged();

  // The chooser takes the panel's place until its command ends.
  void AddRemove();
  void OnChooseDlgOK();
  void OnChooseDlgCancel();
  void UpdateElementsListes();
  void EndChoosing(YORNotification* ending);
  void OnSelectionCommandDeleted();

  const bool fullEdition_;
  YORIRymRelation_var relation_;
  YORIEquivalentDimensions_var dimensions_;
  YORIRymType_var type_;
  YORIRymParm_var referenceParameter_;
  YORListValYORBaseUnknown_var elements_;  // all of them parameters
  bool firstFilling_ = false;              // the value is yet to be taken from the first element

  YORDlgMultiList* elementList_ = nullptr;
  YORModifyParamFrame* valueFrame_ = nullptr;
  YORDlgFrame* typeFrame_ = nullptr;
  YORDlgCombo* typeCombo_ = nullptr;
  YORWeak<YOREquivalentDimensionsChooseParmsDlg> chooser_;
  YORWeak<YORCommand> selectionCommand_;
};
