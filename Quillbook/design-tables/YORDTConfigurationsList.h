#pragma once

#include <vector>

#include "Quillbook/host/sheets/DesignTable.h"
#include "Quillbook/host/toolkit.h"

YOR_NOTIFICATION(YORConfigurationChangeNotification);

// The rows of a design table, with an index column and a column for each association. The user sorts them by a click
// on a title, and chooses the configuration by selecting one.
class YORDTConfigurationsList : public YORDlgMultiList {
  YOR_CLASS(YORDTConfigurationsList, YORDlgMultiList)
  YOR_RESOURCES(YORDTConfigurationsList, YORDlgMultiList)
  enum class Mode {
    Recorded = 0,  // the choice is only noted
    Direct = 1,    // it becomes the table's configuration at once
  };
  enum class Sorting { Reset = 0, Keep = 1 };

  YORDTConfigurationsList(YORDialog* parent, YORString name);

  void Build();

  // `filters` hides the rows that the table's filter rejects.
  void SetDesignTable(const YORIDesignTable_var& table, Mode mode, bool filters);
  const YORIDesignTable_var& GetDesignTable() const { return table_; }
  void ApplyFilter(bool filters);

  // Does nothing without a table or a sheet.
  void Fill(Sorting sorting);

  int GetChoosenConfiguration() const;

  // Goes to the father when the user has chosen.
  YORNotification* GetConfigurationChangeNotification() { return &changeNotification_; }

  // From the next Fill on. Without the index column the list cannot be sorted.
  void SetShowLineIndexMode(bool shown) { showsIndex_ = shown; }

 protected:
  // The root of the document that holds all the associated parameters, or the list's own when they are of several.
  // Null when there is none, or when one is of no document.
  YORIParmPublisher_var GetCommonRootForNaming() const;

 private:
  using Rows = std::vector<int>;

  static constexpr int kIndexColumn = 0;

  void ShowNotice(std::string_view key);
  Rows AcceptedRows() const;
  std::vector<int> SheetColumnsOfAssociations() const;
  void ShowTitles(const std::vector<int>& sheetColumns);
  void ShowRows(const std::vector<int>& sheetColumns);

  int RowOfLine(int line) const;
  int LineOfRow(int row) const;
  void ShowConfiguration();
  void OnConfigurationChange();
  void RefuseChoice();

  void OnSortColumn();
  void RearrangeLines();
  void MarkCurrentRow();
  bool SortBy(int column, Rows& rows);

  const YORIParmPublisher_var root_;
  YORIDesignTable_var table_;
  Mode mode_ = Mode::Direct;
  bool filters_ = true;
  bool showsIndex_ = true;
  int initialConfiguration_ = YORIDesignTable::kNoConfiguration;
  int chosenConfiguration_ = YORIDesignTable::kNoConfiguration;
  YORConfigurationChangeNotification changeNotification_;

  int sortColumn_ = kIndexColumn;
  bool descends_ = false;
  Rows rowOrder_;                                      // ascending, whatever the direction
  Rows shownRows_;                                     // what the index column shows
  int markedRow_ = YORIDesignTable::kNoConfiguration;  // the row that the index column shows as current
};
