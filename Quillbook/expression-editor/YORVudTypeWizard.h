#pragma once

#include <optional>
#include <vector>

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/expression-editor/YORVudTypeCatalog.h"
#include "Quillbook/host/toolkit.h"

class YORVudTypeChooserEditor;

// Browses the types of the language: a type's ancestors, their attributes, and the functions that take or return it.
// Its creator calls Build, shows it, and destroys it when it sends GetWindCloseNotification.
class YORVudTypeWizard : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORVudTypeWizard, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORVudTypeWizard, YORVudRememberSizePositionDlg)
  explicit YORVudTypeWizard(YORDialog* father);
  ~YORVudTypeWizard() override;

  void Build() override;

  // The wizard sends these to its father on a double click, but not on a header line:
  //   On(wizard, wizard->GetTypeChoiceNotification(), &YORVudEditorDlg::OnTypeChosen);
  YORNotification* GetTypeChoiceNotification() const;
  YORNotification* GetAttributeChoiceNotification() const { return YORDlgSelectorList::GetSelectNotification(); }
  YORNotification* GetMethodChoiceNotification() const { return YORDlgSelectorList::GetActivateNotification(); }

  // Null, or without a name, when there is none.
  YORIRymType_var GetSelectedType() const;
  YORAttributeInfos GetSelectedAttribute() const { return selectedAttribute_; }
  YORIRymSignature_var GetSelectedMethod() const { return selectedMethod_; }

  // Browses the type of an instance or a parameter.
  void OnObjectSelection(const YORBaseUnknown_var& object);

  // Browses the type of that name and answers true; or else a type that a function of that name has to do with.
  bool OnStringSelection(const YORUnicodeString& text);

 private:
  // A list with the entry behind each of its lines; a header line has none.
  template <class Entry>
  struct EntryList {
    void Clear() {
      widget->ClearLines();
      entries.clear();
    }
    void Add(const YORUnicodeString& line, std::optional<Entry> entry = std::nullopt) {
      widget->AddLine(line);
      entries.push_back(std::move(entry));
    }
    // As Clear and Add, with lines that the widget shares with their keeper.
    void Share(std::vector<YORDlgListControl::SharedCells> lines, std::vector<std::optional<Entry>> lineEntries) {
      widget->ShareLines(std::move(lines));
      entries = std::move(lineEntries);
    }

    // A header does not stay selected.
    const Entry* Selected() const {
      const int line = widget->GetSelect();
      if (line != YORNoLine && entries[line]) return &*entries[line];
      widget->ClearSelect();
      return nullptr;
    }

    YORDlgSelectorList* widget = nullptr;
    std::vector<std::optional<Entry>> entries;
  };
  struct Attribute {
    YORIRymType_var owner;
    YORAttributeInfos infos;
  };
  using FunctionList = EntryList<const YORRymFunctionAsText*>;

  void BuildTypeColumn();
  void BuildFunctionColumn();
  void PutCallbacks();
  void AddBrowseMenu(YORDlgSelectorList* list, const YORString& name);
  YORString SashPreference() const { return GetName() + "sposition"; }

  void OnTypeChanged();
  void Refresh();
  YORListVal<YORIRymType_var> TypesToShow() const;
  void RefreshTypesList(const YORListVal<YORIRymType_var>& types);
  void OnSupportedTypeListListSelection();
  void ListAttributes(const YORListVal<YORIRymType_var>& types);
  void ListFunctions(const YORListVal<YORIRymType_var>& types);
  void BrowseFunction(const YORUnicodeString& name);

  // These make the selected line the choice, and answer its entry. A header makes none.
  const YORRymFunctionAsText* ChooseFunction(const FunctionList& list);
  const Attribute* ChooseAttribute();

  void ShowFunction(const FunctionList& list);
  void ShowAttribute();
  YORUnicodeString Describe(const YORAttributeInfos& attribute) const;
  void ShowInformation(const YORUnicodeString& text);
  void BuildContextualMenu(YORDlgContextualMenu* menu);
  YORListValYORUnicodeString TypeNamesOfChoice(const YORDialog* list);

  YORDlgEditor* objectEditor_ = nullptr;
  YORVudTypeChooserEditor* objectTypeEditor_ = nullptr;
  YORDlgSelectorList* supportedTypeList_ = nullptr;
  YORDlgSplitter* splitter_ = nullptr;
  std::vector<YORWeak<YORDialog>> browseItems_;  // of the menu that is shown
  EntryList<Attribute> attributes_;
  FunctionList applicableFunctions_;
  FunctionList outputFunctions_;

  std::shared_ptr<const YORVudTypeCatalog> catalog_ = YORVudTypeCatalog::Current();  // the lists point into it
  YORBaseUnknown_var currentObject_;  // null when the type was chosen by name
  YORIRymType_var currentType_;
  YORIRymSignature_var selectedMethod_;
  YORAttributeInfos selectedAttribute_;
};
