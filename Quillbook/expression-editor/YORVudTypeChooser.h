#pragma once

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/toolkit.h"

YOR_NOTIFICATION(YORVudTypeChooserNotif);

// Picks the name of a type. Typing narrows the list, whatever the case: a plain prefix is also completed in the field,
// and in a pattern "*" stands for any text. The constructors build it.
class YORVudTypeChooser : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORVudTypeChooser, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORVudTypeChooser, YORVudRememberSizePositionDlg)
  static constexpr YORDlgStyle kDefaultStyle = YORDlgWndButtonsCentred | YORDlgGridLayout;

  // Offers these names in their order, and lists them once the field has a text or is emptied.
  YORVudTypeChooser(YORDialog* father, YORString name, YORListValYORUnicodeString typeNames, YORDlgStyle style);

  // These offer the types of the host's dictionary.
  YORVudTypeChooser(YORDialog* father, YORString name, YORDlgStyle style);
  YORVudTypeChooser();

  void AddType(const YORUnicodeString& name, bool refresh);
  void Clean();

  // Goes to the father on OK or a double click.
  YORNotification* GetNotification() { return &notification_; }

  // The field's text if it is an offered name, else "None".
  YORUnicodeString GetType() const;
  void SetText(const YORUnicodeString& text);

  // Notes where the caret is, and answers that.
  int GetSelection();

  // While completing: selects from `offset` behind the noted caret to the end of the text.
  void SetSelection(int offset);

  // Lists these names, or all when there is none.
  void Refresh(const YORListValYORUnicodeString& names);

  void SwapVisibility() { SetShown(!IsShown()); }

 protected:
  void Build() override;

  virtual void OnYORVudTypeChooserVisibilityNotification();
  virtual void OnTypeListListSelectNotification();
  virtual void OnTypeEditorEditModifyNotification();
  virtual void OnYORVudTypeChooserDiaOKNotification();
  virtual void OnYORVudTypeChooserDiaCANCELNotification();
  virtual void OnTypeListListActivateNotification() { OnYORVudTypeChooserDiaOKNotification(); }

  static void QuickSort(YORListValYORUnicodeString& names) { std::ranges::sort(names); }

 private:
  struct Pattern {
    bool Matches(const YORUnicodeString& name) const;

    YORListValYORUnicodeString pieces;  // between the stars, in lower case
    bool startAnchored = false;
    bool endAnchored = false;
  };

  void ReadDictionary();
  void OnTyping(const YORUnicodeString& text);
  void ShowMatchesOf(const YORUnicodeString& text);
  static Pattern ComputePattern(const YORUnicodeString& text);
  YORListValYORUnicodeString FindType(const Pattern& pattern) const;
  bool FieldNamesAType() const { return allNames_.Contains(typeField_->GetText()); }

  YORListValYORUnicodeString allNames_;
  YORDlgSelectorList* typeList_ = nullptr;
  YORDlgEditor* typeField_ = nullptr;
  YORVudTypeChooserNotif notification_;
  int selectionEnd_ = 0;
  bool cancelled_ = false;
  bool completing_ = false;
};
