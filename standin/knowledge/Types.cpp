/*
 * Builds the table of types, magnitudes and units, and answers lookups by name, symbol or
 * dimension. The built-in ones are entered once by the constructor of BuiltInTypes and reached
 * through Forever; declared types and chosen display units live in RunTypes, as part of the host's
 * state. Declarations go through Enter, and FindType searches the built-in table before the
 * declared one. A Unit converts between internal values and its own, and the first unit of a
 * magnitude is the one that model values are in.
 */
#include "standin/knowledge/Types.h"

#include <numbers>
#include <optional>
#include <unordered_map>

#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Feature.h"
#include "standin/host/Forever.h"
#include "standin/host/Host.h"
#include "standin/language/Vocabulary.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kUserNames("YORLiteralTypes");
constexpr double kZeroThreshold = 1e-8;

class Type : public YORIRymType {
 public:
  Type(YORUnicodeString name, YORIRymType_var superType) : name_(std::move(name)), superType_(std::move(superType)) {}

  const YORUnicodeString& Name() const override { return name_; }
  YORUnicodeString UserName() const override {
    // The catalog is asked on the first call, by the internal name, which also stands in when
    // there is no entry. The field is mutable so that this const method can fill it.
    if (!userName_) userName_ = kUserNames.Find(name_.Utf8()).value_or(name_);
    return *userName_;
  }
  const YORIRymType_var& SuperType() const override { return superType_; }
  bool IsKindOf(const YORIRymType_var& type) const override {
    // Climbs the super types and compares objects, not names. Length is thus a kind of Dimension,
    // Real and Atom, and no type is a kind of null.
    return type.get() == this || (superType_ && superType_->IsKindOf(type));
  }

 private:
  YORUnicodeString name_;
  YORIRymType_var superType_;
  mutable std::optional<YORUnicodeString> userName_;  // the catalog's, read once
};

class Enumeration : public Type, public YORIEnumere {
 public:
  Enumeration(YORUnicodeString name, YORIRymType_var superType, YORListValYORUnicodeString names,
              YORListValYORUnicodeString descriptions = {})
      : Type(std::move(name), std::move(superType)), names_(std::move(names)), descriptions_(std::move(descriptions)) {}

  const YORListValYORUnicodeString& ValueNames() const override { return names_; }
  const YORListValYORUnicodeString& ValueDescriptions() const override { return descriptions_; }

 private:
  YORListValYORUnicodeString names_;
  // May be empty, as it is for Boolean and Severity, so it cannot be indexed by a value's position
  // without a check.
  YORListValYORUnicodeString descriptions_;
};

// A ratio, so that 12mm is 12 / 1000: the very number that 0.012m is.
struct UnitRow {
  const char* symbol;
  // Numerator over denominator is the size of one such unit in internal units: an inch is 254 /
  // 10000 = 0.0254. A row with the symbol alone is the internal unit itself.
  double numerator = 1;
  double denominator = 1;
};

class Unit : public YORIRymUnit {
 public:
  Unit(const UnitRow& row, YORIRymMagnitude* magnitude) : row_(row), symbol_(row.symbol), magnitude_(magnitude) {}

  const YORUnicodeString& Symbol() const override { return symbol_; }
  YORIRymMagnitude_var Magnitude() const override { return magnitude_; }
  double FromInternal(double value) const override { return value * row_.denominator / row_.numerator; }
  // Multiplies before it divides, so 12mm is 12 * 1 / 1000 with a single rounding. Multiplying by
  // a ready-made 0.001 would round twice and could miss the number that 0.012 is.
  double ToInternal(double value) const override { return value * row_.numerator / row_.denominator; }
  YORUnicodeString Show(double value) const override {
    // Takes an internal value and puts the symbol straight after the number: 0.012 in mm gives 12
    // and then mm, with no space.
    return YORRymNumbersDisplay::DoubleToUString(FromInternal(value)) + symbol_;
  }

 private:
  UnitRow row_;
  YORUnicodeString symbol_;
  // A plain pointer, because the magnitude already holds its units by handle, and a handle back
  // would have the two hold each other.
  YORIRymMagnitude* magnitude_;
};

struct RunTypes : HostState {
  YORListVal<YORIRymType_var> declared;
  std::unordered_map<YORUnicodeString, YORIRymType_var> byName;
  // Keyed by the magnitude that the unit itself names, which for a declared kind is its base.
  std::unordered_map<const YORIRymMagnitude*, YORIRymUnit_var> displayUnits;
};

class Magnitude : public Type, public YORIRymMagnitude {
 public:
  // The first unit is the model's.
  Magnitude(const char* name, YORIRymType_var superType, Dimension dimension, std::initializer_list<UnitRow> units)
      : Type(name, std::move(superType)), dimension_(dimension) {
    // Every magnitude needs at least one row, since ReferenceUnit takes the first. Unit only
    // stores the pointer and calls nothing through it, which matters while this object is still
    // being built.
    for (const UnitRow& row : units) units_.Append(YORMake<Unit>(row, this));
  }

  // A kind of another magnitude, whose units it shares.
  Magnitude(YORUnicodeString name, Magnitude& base)
      : Type(std::move(name), &base), dimension_(base.dimension_), units_(base.units_) {}

  const Dimension& GetDimension() const { return dimension_; }

  YORIRymUnit_var ReferenceUnit() const override { return units_.First(); }
  YORIRymUnit_var DisplayUnit() const override {
    const auto& chosen = Host::State<RunTypes>().displayUnits;
    // Looks up the owner of the reference unit and not this object. A kind declared under Length
    // shares Length's units, so it finds the choice that SetDisplayUnit stored for Length and
    // shows in the same unit.
    const auto found = chosen.find(ReferenceUnit()->Magnitude().get());
    return found == chosen.end() ? ReferenceUnit() : found->second;
  }
  const YORListVal<YORIRymUnit_var>& Units() const override { return units_; }
  double ZeroThreshold() const override { return kZeroThreshold; }

 private:
  Dimension dimension_;
  YORListVal<YORIRymUnit_var> units_;
};

struct BuiltInTypes {
  BuiltInTypes() {
    constexpr double pi = std::numbers::pi;
    // Order matters throughout the constructor: a super type has to exist before the types that
    // are entered under it.
    const auto atom = Add<Type>("Atom", nullptr);
    const auto real = Add<Type>("Real", atom);
    const auto enumeration = Add<Type>("Enum", atom);
    Add<Type>("Integer", real);
    Add<Type>("String", atom);
    Add<Enumeration>("Boolean", enumeration, YORListValYORUnicodeString{"true", "false"});
    Add<Enumeration>("Severity", enumeration, YORListValYORUnicodeString{"Silent", "Information", "Warning"});
    Add<Type>("VoidType", nullptr);

    // Must come before the first AddMagnitude, which fetches it by name and would throw if it were
    // not there.
    Add<Type>("Dimension", real);
    // The exponents stand for length, mass, time and angle, in that order. Internal lengths are in
    // metres, while the first row makes mm the model's unit.
    AddMagnitude("Length", {1, 0, 0, 0},
                 {{"mm", 1, 1e3}, {"cm", 1, 1e2}, {"m"}, {"km", 1e3}, {"in", 254, 1e4}, {"ft", 3048, 1e4}});
    // A degree is pi / 180 radians, so 180 deg comes to 180 * pi / 180, which is pi.
    AddMagnitude("Angle", {0, 0, 0, 1}, {{"deg", pi, 180}, {"rad"}, {"turn", 2 * pi}});
    AddMagnitude("Area", {2, 0, 0, 0}, {{"mm2", 1, 1e6}, {"cm2", 1, 1e4}, {"m2"}, {"in2", 64516, 1e8}});
    AddMagnitude("Volume", {3, 0, 0, 0}, {{"mm3", 1, 1e9}, {"cm3", 1, 1e6}, {"L", 1, 1e3}, {"m3"}});
    AddMagnitude("Mass", {0, 1, 0, 0}, {{"kg"}, {"g", 1, 1e3}, {"lb", 45359237, 1e8}});
    AddMagnitude("Density", {-3, 1, 0, 0}, {{"kg_m3"}, {"g_cm3", 1e3}});
    AddMagnitude("Time", {0, 0, 1, 0}, {{"s"}, {"ms", 1, 1e3}, {"min", 60}, {"h", 3600}});
    // Mass times length over time squared, hence 1, 1, -2, 0; Pressure divides that by an area,
    // which takes the length exponent from 1 to -1.
    AddMagnitude("Force", {1, 1, -2, 0}, {{"N"}, {"kN", 1e3}});
    AddMagnitude("Pressure", {-1, 1, -2, 0}, {{"Pa"}, {"kPa", 1e3}, {"MPa", 1e6}, {"bar", 1e5}});

    const auto feature = Add<Type>("Feature", nullptr);
    // The inner call runs first: ListType is entered under Feature, and List then under ListType.
    // The nested calls further down work the same way.
    Add<Type>("List", Add<Type>("ListType", feature));
    const auto relation = Add<Type>("Relation", feature);
    for (const char* name : {"DesignTable", "EquivalentDimensions", "ConstraintSatisfaction", "vudVBScript"}) {
      Add<Type>(name, relation);
    }
    const auto withBody = Add<Type>("RelationExp", relation);
    for (const char* name : {"RelationExpFct", "RelationExpEqu", "vudReaction"}) Add<Type>(name, withBody);
    Add<Type>("vudPattern", Add<Type>("vudAction", withBody));
    Add<Type>("RymLaw", Add<Type>("RelationExpPg", withBody));
    Add<Type>("OptimizationConstraint", Add<Type>("RelationExpCtr", withBody));
  }

  template <class T, class... Arguments>
  YORIRymType_var Add(const char* name, Arguments&&... arguments) {
    const YORIRymType_var type = YORMake<T>(name, std::forward<Arguments>(arguments)...);
    all.Append(type);
    // Names have to differ: a second entry would take over the first in the map, while the list
    // kept both.
    return byName[name] = type;
  }

  void AddMagnitude(const char* name, Dimension dimension, std::initializer_list<UnitRow> rows) {
    const YORIRymType_var type = Add<Magnitude>(name, byName.at("Dimension"), dimension, rows);
    magnitudes.Append(type);
    // Symbols of all magnitudes share one map, so each may be used only once. A repeated symbol
    // would take the unit away from the magnitude entered earlier.
    for (const YORIRymUnit_var& unit : YORIRymMagnitude_var(type)->Units()) units[unit->Symbol()] = unit;
  }

  YORListVal<YORIRymType_var> all;
  YORListVal<YORIRymType_var> magnitudes;
  std::unordered_map<YORUnicodeString, YORIRymType_var> byName;
  std::unordered_map<YORUnicodeString, YORIRymUnit_var> units;
};

YORIRymType_var Enter(const YORIRymType_var& type) {
  // The name must be free among built-in and declared types alike. FindType would keep returning a
  // built-in type of the same name, and the new one could not be reached by it.
  YOR_ASSERT(!YORParmDictionary::FindType(type->Name()));
  RunTypes& types = Host::State<RunTypes>();
  types.declared.Append(type);
  // Only declared types are reported to the language code; the built-in ones are entered without
  // it.
  language::NoteDictionaryChange();
  return types.byName[type->Name()] = type;
}

}  // namespace

Dimension DimensionOf(const YORIRymType_var& type) {
  const auto* magnitude = dynamic_cast<const Magnitude*>(type.get());
  // Anything that is not a magnitude, null included, has the zero dimension. Real and String
  // therefore look the same here, and a caller who must tell them apart has to compare the types.
  return magnitude ? magnitude->GetDimension() : Dimension{};
}

YORIRymType_var TypeOfDimension(const Dimension& dimension) {
  // Zero exponents mean a plain number, so the search is skipped.
  if (dimension == Dimension{}) return YORParmDictionary::RealType();
  // Goes through the built-in magnitudes only, so a declared kind is never the answer: 1, 0, 0, 0
  // gives Length even when kinds of Length exist. Exponents that match no row, such as 2, 1, -2,
  // 0, give null.
  for (const YORIRymType_var& magnitude : Magnitudes()) {
    if (DimensionOf(magnitude) == dimension) return magnitude;
  }
  return nullptr;
}

const YORListVal<YORIRymType_var>& Magnitudes() { return Forever<BuiltInTypes>().magnitudes; }

YORListVal<YORIRymType_var> AllTypes() {
  // Works on a copy, so the declared types that are appended do not get into the built-in list.
  // The built-in ones come first.
  YORListVal<YORIRymType_var> types = Forever<BuiltInTypes>().all;
  types.AppendAll(Host::State<RunTypes>().declared);
  return types;
}

YORIRymType_var DeclareType(const YORUnicodeString& name, const YORIRymType_var& superType) {
  // Under a magnitude the new type takes over its dimension and units, so its values convert and
  // show like those of the base. Any other super type, or none, gives a plain type.
  if (auto* magnitude = dynamic_cast<Magnitude*>(superType.get())) return Enter(YORMake<Magnitude>(name, *magnitude));
  return Enter(YORMake<Type>(name, superType));
}

YORIRymType_var DeclareEnumeration(const YORUnicodeString& name, YORListValYORUnicodeString valueNames,
                                   YORListValYORUnicodeString valueDescriptions) {
  return Enter(
      YORMake<Enumeration>(name, YORRymContext::EnumType(), std::move(valueNames), std::move(valueDescriptions)));
}

// Every value of that magnitude shows otherwise, which what was worked out from features must see.
void SetDisplayUnit(const YORIRymUnit_var& unit) {
  // Replaces an earlier choice for the same magnitude, under the key that DisplayUnit looks for.
  // It reaches the kinds declared under that magnitude too.
  Host::State<RunTypes>().displayUnits[unit->Magnitude().get()] = unit;
  NoteChange();
}

}  // namespace standin

// Each function looks its name up on its first call and then keeps a reference into the built-in
// table, which is not changed after its construction. A name that is not in the table makes that
// first call throw.
#define BUILT_IN_TYPE(Function, name)                                                               \
  const YORIRymType_var& Function() {                                                               \
    static const YORIRymType_var& type = standin::Forever<standin::BuiltInTypes>().byName.at(name); \
    return type;                                                                                    \
  }

// clang-format off
BUILT_IN_TYPE(YORParmDictionary::RealType, "Real")
BUILT_IN_TYPE(YORParmDictionary::IntegerType, "Integer")
BUILT_IN_TYPE(YORParmDictionary::StringType, "String")
BUILT_IN_TYPE(YORParmDictionary::BooleanType, "Boolean")
BUILT_IN_TYPE(YORParmDictionary::LengthType, "Length")
BUILT_IN_TYPE(YORParmDictionary::AngleType, "Angle")
BUILT_IN_TYPE(YORParmDictionary::FeatureType, "Feature")
BUILT_IN_TYPE(YORParmDictionary::ListType, "List")
BUILT_IN_TYPE(YORRymContext::AtomType, "Atom")
BUILT_IN_TYPE(YORRymContext::DimensionType, "Dimension")
BUILT_IN_TYPE(YORRymContext::EnumType, "Enum")
BUILT_IN_TYPE(YORRymContext::ListType, "ListType")
BUILT_IN_TYPE(YORRymContext::VoidType, "VoidType")
BUILT_IN_TYPE(YORRymContext::RelationType, "Relation")
BUILT_IN_TYPE(YORRymContext::RelationExpType, "RelationExp")
BUILT_IN_TYPE(YORRymContext::RelationExpFctType, "RelationExpFct")
BUILT_IN_TYPE(YORRymContext::RelationExpPgType, "RelationExpPg")
BUILT_IN_TYPE(YORRymContext::RelationExpCtrType, "RelationExpCtr")
BUILT_IN_TYPE(YORRymContext::RelationExpEquType, "RelationExpEqu")
BUILT_IN_TYPE(YORRymContext::LawType, "RymLaw")
BUILT_IN_TYPE(YORRymContext::OptConstraintType, "OptimizationConstraint")
BUILT_IN_TYPE(YORRymContext::ActionType, "vudAction")
BUILT_IN_TYPE(YORRymContext::KnowledgePatternType, "vudPattern")
BUILT_IN_TYPE(YORRymContext::ReactionType, "vudReaction")
BUILT_IN_TYPE(YORRymContext::MacroWithArgsType, "vudVBScript")
BUILT_IN_TYPE(YORRymContext::ConstraintSatisfactionType, "ConstraintSatisfaction")
BUILT_IN_TYPE(YORRymContext::DesignTableType, "DesignTable")
BUILT_IN_TYPE(YORRymContext::EquivalentDimensionsType, "EquivalentDimensions")
BUILT_IN_TYPE(standin::SeverityType, "Severity")
// clang-format on

YORIRymType_var standin::FindBuiltInType(const YORUnicodeString& name) {
  // Finds built-in types only; for a declared one the answer is null, where FindType would return
  // it.
  const auto& byName = standin::Forever<standin::BuiltInTypes>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

YORIRymType_var YORParmDictionary::FindType(const YORUnicodeString& name) {
  using namespace standin;
  // Both tables have the same form, so one loop serves them, and the built-in one is asked first.
  for (const auto* byName : {&Forever<BuiltInTypes>().byName, &Host::State<RunTypes>().byName}) {
    if (const auto found = byName->find(name); found != byName->end()) return found->second;
  }
  return nullptr;
}

YORIRymUnit_var YORParmDictionary::FindUnit(const YORUnicodeString& symbol) {
  // The built-in units are all there are, because a declared magnitude brings no symbols of its
  // own.
  const auto& units = standin::Forever<standin::BuiltInTypes>().units;
  const auto found = units.find(symbol);
  return found == units.end() ? nullptr : found->second;
}

double YORVudServices::MKSToModel(double internalValue, const YORIRymType_var& type) {
  const YORIRymMagnitude_var magnitude = type;
  // Goes from internal to model values: 0.012 as a Length gives 12, its reference unit being mm.
  // Without a magnitude, the number passes through unchanged.
  return magnitude ? magnitude->ReferenceUnit()->FromInternal(internalValue) : internalValue;
}

double YORVudServices::ModelToMKS(double modelValue, const YORIRymType_var& type) {
  const YORIRymMagnitude_var magnitude = type;
  // The way back: 12 as a Length gives 0.012, and 180 as an Angle gives pi, since the model keeps
  // angles in degrees.
  return magnitude ? magnitude->ReferenceUnit()->ToInternal(modelValue) : modelValue;
}
