/*
 * Counts the configurations of a design table from its sheet, then checks, chooses and names them
 * by row number. Exists rests on Count, and TitleSuffix on Exists.
 */
#include "Quillbook/design-tables/YORDTConfigurations.h"

#include <algorithm>
#include <cstdint>
#include <utility>

int YORDTConfigurations::Count(const YORIDesignTable_var& table) {
  const YORIRymSheet_var sheet = table->GetSheet();
  // The line of names is no configuration: 5 lines give 4, and a sheet without lines gives 0, not
  // -1.
  return sheet ? std::max(sheet->LineCount() - 1, 0) : 0;
}

bool YORDTConfigurations::Exists(const YORIDesignTable_var& table, int row) {
  return row >= kFirst && row <= Count(table);
}

void YORDTConfigurations::Choose(const YORIDesignTable_var& table, int row) {
  // Row 32767 still goes this way; 32768 goes straight to the table.
  if (const OrvelDesignTable_var automation = table; automation && std::in_range<std::int16_t>(row)) {
    automation->SetConfiguration(static_cast<std::int16_t>(row));
  } else {
    table->SetConfiguration(row);
  }
}

YORUnicodeString YORDTConfigurations::TitleSuffix(const YORMsgCatalog& texts, const YORIDesignTable_var& table,
                                                  int row) {
  if (!Exists(table, row)) return {};
  return ", " + texts("ConfigurationRow") + YORUnicodeString::FromNumber(row);
}
