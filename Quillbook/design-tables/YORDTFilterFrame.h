#pragma once

#include <functional>

#include "Quillbook/design-tables/YORDTConfigurationsList.h"
#include "Quillbook/host/knowledge/Relation.h"

class YORRymDTRequestDlg;

// The line above a configurations list in which the user switches the table's filter on and off, types it, or opens the
// expression editor on it. Each change goes to the table at once.
class YORDTFilterFrame : public YORDlgFrame {
  YOR_CLASS(YORDTFilterFrame, YORDlgFrame)
  YOR_RESOURCES(YORDTFilterFrame, YORDlgFrame)
  enum class Owner { EditionDialog, ConfigurationDialog };

  // Gives the parameters that a typed text may name.
  using KnownParameters = std::function<YORListValYORBaseUnknown_var()>;

  YORDTFilterFrame(YORDialog* parent, YORString name, Owner owner, YORIParmPublisher_var root,
                   KnownParameters knownParameters);
  ~YORDTFilterFrame() override;

  // The list that follows the filter.
  void SetList(YORDTConfigurationsList* list) { list_ = list; }

  // Shows its filter. In the edition dialog, the text is then checked as if it had been typed.
  void SetDesignTable(const YORIDesignTable_var& table);

  bool IsChecked() const { return checkButton_->IsChecked(); }

 private:
  void OnFilterCheckChange();
  void OnFilterEditorChange();
  bool ChangeFilter(const YORRymBody& body);
  bool CreateFilter(const YORRymBody& body);
  void GiveToTable(const YORIRymRelationExp_var& filter);
  void Refill();

  void OnEditFilter();
  YORIRymRelationExp_var FilterToEdit() const;
  void OpenEditor(const YORIRymRelationExp_var& filter);
  void OnFilterDlgOK();
  void OnFilterDlgApply();
  void OnFilterDlgCancel();
  void TakeEditedFilter();
  void CloseEditor(YORNotification* notification);

  const Owner owner_;
  const YORIParmPublisher_var root_;
  const KnownParameters knownParameters_;
  YORIDesignTable_var table_;

  YORDlgCheckButton* const checkButton_ = Add<YORDlgCheckButton>({0, 0}, "FilterCheckButton");
  YORDlgEditor* const editor_ = Add<YORDlgEditor>({0, 1}, "FilterEditor");
  YORWeak<YORDTConfigurationsList> list_;
  YORWeak<YORRymDTRequestDlg> requestDialog_;
  YORWeak<YORCommand> filterCommand_;
};
