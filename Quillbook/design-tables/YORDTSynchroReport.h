// What the synchronization panel says about one design table, and which repair it offers.
#pragma once

#include <optional>

#include "Quillbook/host/sheets/DesignTable.h"

// The state of a table that has a sheet with a file.
struct DTSynchroStateBits {
  bool isFound = false;
  bool holdsData = false;
  bool isModified = false;
  bool isUnreadable = false;
  bool lacksLocalCopy = false;  // it lies in data management; no other is set then

  bool IsDesynchronized() const { return holdsData && isModified && !isUnreadable; }
};

// None for any other table, and for a null one.
std::optional<DTSynchroStateBits> GetTableState(const YORIDesignTable_var& table);

// Whether each action on a table has succeeded; none until it is attempted.
struct YORDTRepairResults {
  std::optional<bool> synchronize;
  std::optional<bool> changeFile;
  std::optional<bool> saveAs;
  std::optional<bool> projection;
  std::optional<bool> lastVersion;
  std::optional<bool> editable;
};

enum class YORDTRepair { None, Synchronize, SynchronizeDataManagement, ChangeFile, SaveAs };

struct YORDTAdvice {
  YORUnicodeString text;
  YORDTRepair repair = YORDTRepair::None;
};

YORUnicodeString YORDTShortState(const YORIDesignTable_var& table, const YORDTRepairResults& results);
YORDTAdvice YORDTAdviceFor(const YORIDesignTable_var& table, const YORDTRepairResults& results);
