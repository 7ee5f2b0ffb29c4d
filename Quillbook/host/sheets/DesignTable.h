#pragma once

#include "Quillbook/host/knowledge/Relation.h"

YOR_HANDLE(YORIDesignTable);

// A relation that gives its outputs the values of one row of a sheet.
class YORIDesignTable : public virtual YORIRymRelation {
  YOR_INTERFACE(YORIDesignTable)
  // The integer that holds the number of that row.
  virtual YORIRymParm_var ConfigurationParameter() const = 0;

  // An association ties an output to a column, and bears the column's name.
  virtual YORListValYORUnicodeString AssociationNames() const = 0;

  // The position among those names; 0 for a parameter that has no association.
  virtual int AssociationIndexOf(const YORIRymParm_var& parameter) const = 0;

  // The parameter keeps its value.
  virtual void RemoveAssociation(const YORUnicodeString& name) = 0;
};
