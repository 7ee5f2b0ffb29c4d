// The types of parameters, features and relations. Two handles on the same type compare equal.
#pragma once

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORIRymType);
class YORIRymType : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymType)
  // As written in expressions, files and settings.
  virtual const YORUnicodeString& Name() const = 0;
  virtual YORUnicodeString UserName() const = 0;

  // Null at the top of a family.
  virtual const YORIRymType_var& SuperType() const = 0;

  // True for the type itself and for its super types; false for a null one.
  virtual bool IsKindOf(const YORIRymType_var& type) const = 0;
};

// What an enumeration type answers. A value is a position in these lists; Boolean has "true", then "false".
YOR_HANDLE(YORIEnumere);
class YORIEnumere : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIEnumere)
  virtual const YORListValYORUnicodeString& ValueNames() const = 0;

  // Parallel to the names, or empty.
  virtual const YORListValYORUnicodeString& ValueDescriptions() const = 0;
};

namespace YORParmDictionary {

const YORIRymType_var& RealType();
const YORIRymType_var& IntegerType();  // a kind of Real
const YORIRymType_var& StringType();
const YORIRymType_var& BooleanType();  // a kind of Enum
const YORIRymType_var& LengthType();
const YORIRymType_var& AngleType();
const YORIRymType_var& FeatureType();
const YORIRymType_var& ListType();  // of list parameters; a kind of YORRymContext::ListType

// By its name, not its user name; null when there is none.
YORIRymType_var FindType(const YORUnicodeString& name);

}  // namespace YORParmDictionary

namespace YORRymContext {

const YORIRymType_var& AtomType();       // above Real, String and Enum
const YORIRymType_var& DimensionType();  // a kind of Real, above the magnitudes
const YORIRymType_var& EnumType();
const YORIRymType_var& ListType();  // a kind of Feature
const YORIRymType_var& VoidType();

// Each is named after the late type of its relations.
const YORIRymType_var& RelationType();
const YORIRymType_var& RelationExpType();     // any relation with a body
const YORIRymType_var& RelationExpFctType();  // formula
const YORIRymType_var& RelationExpPgType();   // rule
const YORIRymType_var& RelationExpCtrType();  // check
const YORIRymType_var& RelationExpEquType();  // set of equations
const YORIRymType_var& LawType();             // a kind of rule
const YORIRymType_var& OptConstraintType();   // a kind of check
const YORIRymType_var& ActionType();
const YORIRymType_var& ReactionType();
const YORIRymType_var& MacroWithArgsType();
const YORIRymType_var& ConstraintSatisfactionType();
const YORIRymType_var& DesignTableType();
const YORIRymType_var& EquivalentDimensionsType();

inline const YORIRymType_var& SetOfEquationType() { return RelationExpEquType(); }

}  // namespace YORRymContext
