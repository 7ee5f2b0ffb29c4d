#pragma once

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/sheets/Sheet.h"

YOR_HANDLE(YORIDesignTable);
YOR_HANDLE(OrvelDesignTable);
YOR_HANDLE(YORIRymDesignTableFactory);

// A relation that gives its outputs the values of one row of a sheet. Its one input is its configuration parameter;
// its Outputs are the associated parameters, parallel to AssociationNames. It also answers OrvelDesignTable,
// YORIParmRestore and YORISynchronize. What goes wrong with a file, it tells the error manager.
class YORIDesignTable : public virtual YORIRymRelation {
  YOR_INTERFACE(YORIDesignTable)
  static constexpr int kNoConfiguration = 0;

  // The integer that holds the number of that row. Row r is line r + 1 of the sheet; a number that is no row leaves
  // the outputs as they are.
  virtual YORIRymParm_var ConfigurationParameter() const = 0;
  virtual int GetConfiguration() const = 0;
  virtual void SetConfiguration(int row) = 0;

  // Null when it has none. The sheet becomes its child.
  virtual YORIRymSheet_var GetSheet() const = 0;
  virtual void SetSheet(const YORIRymSheet_var& sheet) = 0;

  // As the sheet writes them, but without their units. Lines and columns count from 1; a cell that is not there is
  // empty, or zero.
  virtual YORListValYORUnicodeString ColumnNames() const = 0;
  virtual YORIRymType_var ColumnType(int column) const = 0;  // null for a column with neither unit nor values
  virtual YORUnicodeString GetCellText(int line, int column) const = 0;
  virtual double GetCellValue(int line, int column) const = 0;  // in internal units
  virtual YORUnicodeString GetCellToShow(int line, int column) const = 0;

  // An association ties an output to a column, and bears the column's name.
  virtual YORListValYORUnicodeString AssociationNames() const = 0;

  // The position among those names; 0 for a parameter that has no association.
  virtual int AssociationIndexOf(const YORIRymParm_var& parameter) const = 0;

  // Null for a column that has no association.
  virtual YORIRymParm_var ParameterOfColumn(const YORUnicodeString& name) const = 0;

  // A parameter whose type does not suit the column is refused silently. The error manager is told of any other
  // refusal: a second use of either, or an active table and a parameter that something else drives.
  virtual HRESULT AddAssociation(const YORUnicodeString& name, const YORIRymParm_var& parameter) = 0;

  // The parameter keeps its value.
  virtual void RemoveAssociation(const YORUnicodeString& name) = 0;

  // Between positions among the names. False when either is none.
  virtual bool MoveAssociation(int from, int to) = 0;

  // Fails when names and outputs differ in number, as after loading a table that drove a parameter which another
  // document has lost since. Such a table drives nothing until its associations are reset, which removes them all.
  // While the reset switch is on, it does not complain of that.
  virtual HRESULT CheckAssociationsSizes() const = 0;
  virtual void ResetAssociations() = 0;
  virtual void SetResetSwitch(bool on) = 0;

  // The two steps before an activation. The first drops the associations whose column is gone or no longer suits, and
  // is false when the sheet has no content. The second is false when the table could not be active. Each tells the
  // error manager what it finds.
  virtual bool UpdateAssociations() = 0;
  virtual bool CheckAssociations() = 0;

  // A check, or null. It becomes the table's child, and the former one is deleted.
  virtual YORIRymRelationExp_var GetFilter() const = 0;
  virtual void SetFilter(const YORIRymRelationExp_var& filter) = 0;

  // The rows, ascending, for whose values an active and valid filter does not hold. They are worked out at each call,
  // so there is nothing to recompute, and nothing changes in the document.
  virtual YORRawCollint RejectedRows() const = 0;

  // Fills the sheet's file with a column for each parameter, named relative to the root, and one row of their values.
  virtual bool WriteColumnNames(const YORListValYORBaseUnknown_var& parameters, const YORIParmPublisher_var& root) = 0;

  // Reads the sheet's file again and evaluates. A failure changes nothing.
  virtual HRESULT ReloadFromSheet() = 0;

  // The same if the file has changed and the data is not kept in the document.
  virtual void ForceRestoreIfNeeded() = 0;

  // Takes the content of another file from now on. One that lacks an associated column is refused, as it is by
  // YORISynchronize::Synchronize, and the table then keeps its file.
  virtual bool ChangeDTFile(const YORUnicodeString& path) = 0;

  // Whether the content is that of the file; none when the file cannot be read.
  virtual std::optional<bool> SynchronizeStatus() const = 0;

  virtual bool IsUnresolved() const = 0;   // it has no content to rely on
  virtual bool IsLightBroken() const = 0;  // the sheet has lost an associated column

  // Between these two the sheet-update message is off, and YORRymSheet::DuringSheetEdition_ is set.
  virtual void StartSheetEdition() = 0;
  virtual void EndSheetEdition() = 0;
  virtual bool IsSheetUpdateMessageActivated() const = 0;
};

// The automation interface of a table. Its calls go to the execution log.
class OrvelDesignTable : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelDesignTable)
  virtual void SetConfiguration(std::int16_t row) = 0;
  virtual void SetCopyMode(bool copyMode) = 0;
  virtual HRESULT AddAssociation(const YORIRymParm_var& parameter, const YORUnicodeString& column) = 0;
  virtual HRESULT RemoveAssociation(const YORUnicodeString& column) = 0;

  // Appends the present values of the associated parameters to the sheet's file.
  virtual HRESULT AddNewRow() = 0;
};

// What a container answers. Neither has a father; the empty names give "DesignTable.1" and so on, and "Sheet".
class YORIRymDesignTableFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymDesignTableFactory)
  // Active, with no sheet and no configuration.
  virtual YORIDesignTable_var CreateDesignTable(const YORUnicodeString& name = {}) = 0;
  virtual YORIRymSheet_var CreateSheet(const YORUnicodeString& name, DesignTableFileKind kind) = 0;
};

namespace YORRymDesignTable {

// The user's choice for new tables: whether their data is kept in the document.
bool GetCopyModeSetting();

// The tables whose sheets were found to need attention. The host has them shown by a panel, which empties the list.
YORListValYORBaseUnknown_var& GetListDTToHeal();

}  // namespace YORRymDesignTable

namespace YORRymSheet {
// Fetches the table's sheet from data management and synchronizes the table with it.
HRESULT Synchronize(const YORIDesignTable_var& table);
}  // namespace YORRymSheet
