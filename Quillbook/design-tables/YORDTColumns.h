#pragma once

#include <unordered_map>

#include "Quillbook/host/sheets/DesignTable.h"

// Finds many columns of a table's sheet by name, asking for the names once.
class YORDTColumns {
 public:
  static constexpr int kAbsent = 0;

  explicit YORDTColumns(const YORIDesignTable_var& table) {
    int position = 0;
    for (const YORUnicodeString& name : table->ColumnNames()) positions_.try_emplace(name, ++position);
  }

  // From 1.
  int PositionOf(const YORUnicodeString& name) const {
    const auto found = positions_.find(name);
    return found == positions_.end() ? kAbsent : found->second;
  }

 private:
  std::unordered_map<YORUnicodeString, int> positions_;
};
