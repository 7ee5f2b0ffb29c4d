// A configuration is a row of a table's sheet, from 1. The sheet's first line holds the columns' names.
#pragma once

#include "Quillbook/host/sheets/DesignTable.h"
#include "Quillbook/host/text/Catalog.h"

namespace YORDTConfigurations {

inline constexpr int kFirst = 1;

constexpr int SheetLineOf(int row) { return row + 1; }

// Zero for a table without a sheet.
int Count(const YORIDesignTable_var& table);
bool Exists(const YORIDesignTable_var& table, int row);

// Through the automation interface, and so into the journal, wherever that can carry the number.
void Choose(const YORIDesignTable_var& table, int row);

// What a dialog's title says of the row; empty for one that does not exist.
YORUnicodeString TitleSuffix(const YORMsgCatalog& texts, const YORIDesignTable_var& table, int row);

}  // namespace YORDTConfigurations
