#pragma once

#include "Quillbook/host/knowledge/Measure.h"
#include "Quillbook/host/sheets/DesignTable.h"

// What gives a parameter its value, as a parameter frame sees it.
struct YORRymParmDriver {
  enum class Kind {
    None = 0,
    DesignTable = 1,  // also for the table's configuration parameter
    Formula = 2,
    Rule = 3,
    Check = 4,  // the parameter is its result
    SetOfEquations = 5,
    Measure = 6,
    EquivalentDimensions = 7,
  };

  static YORRymParmDriver Of(const YORIRymParm_var& parameter, bool seesFormulas = true);

  // False for a relation that is not the user's to edit.
  bool IsEditable() const;

  // Each is null for another kind of driver.
  YORIRymRelation_var Relation() const { return object; }
  YORIRymRelationExp_var RelationExp() const { return object; }
  YORIDesignTable_var DesignTable() const { return object; }
  YORIMeasure_var Measure() const { return object; }

  Kind kind = Kind::None;
  YORBaseUnknown_var object;
};

// The equivalent dimensions that drive a parameter, or null.
YORIRymRelation_var YORDrivingEquivalentDimensions(const YORIRymParm_var& parameter);

// The parameter to write in order to change this one: the value of its equivalent dimensions, or else itself.
YORIRymParm_var YORParameterToWrite(const YORIRymParm_var& parameter);
