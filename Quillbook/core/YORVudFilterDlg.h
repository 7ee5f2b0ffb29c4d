#pragma once

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/toolkit.h"

// The frame in which the user edits a name pattern and chooses a type. It tells its father of each change with one of
// its two notifications; a YORVudFilter then does the filtering.
class YORVudFilterDlg : public YORDlgFrame {
  YOR_CLASS(YORVudFilterDlg, YORDlgFrame)
  YOR_RESOURCES(YORVudFilterDlg, YORDlgFrame)
  enum class Style { Plain = 0, WithFeatureLabel = 1 };

  static constexpr const char* kAnyName = "*";

  // With a relation the pattern is applied by a button, instead of at each key.
  YORVudFilterDlg(YORDialog* father, const YORIRymRelation_var& relation, Style style);
  YORVudFilterDlg(YORDialog* father, Style style) : YORVudFilterDlg(father, nullptr, style) {}

  YORUnicodeString GetFilterName() const { return nameEditor_->GetText(); }
  void SetFilterName(const YORUnicodeString& pattern) { nameEditor_->SetText(pattern); }

  YORUnicodeString GetFilterType() const { return typeCombo_->GetSelectedText(); }
  void SetTypeList(const YORListValYORUnicodeString& types) { typeCombo_->SetLines(types); }
  YORDlgCombo* GetTypeCombo() const { return typeCombo_; }

  // Appends and selects a type that is not listed yet.
  void AddFilterType(const YORUnicodeString& type);

  // Selects the first line for a type that is not listed.
  void SetFilterType(const YORUnicodeString& type);

  // Names the publisher in the feature label, if there is one.
  void SetFeatureFilter(const YORIParmPublisher_var& publisher);

  static YORNotification* GetVudFilterNameNotification() { return YORDlgEditor::GetEditModifyNotification(); }
  static YORNotification* GetVudFilterTypeNotification() { return YORDlgCombo::GetSelectNotification(); }

  void OnNameFilter() { SendToFather(GetVudFilterNameNotification()); }
  void OnTypeFilter() { SendToFather(GetVudFilterTypeNotification()); }

 private:
  void BuildFeatureLabel();
  YORDlgFrame* BuildFields(int row);
  void FollowTyping();
  void OnNameInput(const YORUnicodeString& text);
  bool HasFilter(const YORUnicodeString& type) const { return typeCombo_->FindLine(type) != YORNoLine; }

  YORDlgEditor* nameEditor_ = nullptr;
  YORDlgCombo* typeCombo_ = nullptr;
  YORDlgLabel* featureLabel_ = nullptr;
};
