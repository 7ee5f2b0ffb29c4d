/*
 * Fills a Vocabulary with the built-in functions and gives list items their type. Each group has a
 * small helper, add, that registers a name, declared arguments, result type and body under the
 * group's package. Machine::Call hands a body its arguments already converted to the declared
 * types, so bodies read them by position. A body reports failure by throwing YORError or by
 * returning a number that is not finite; Machine adds the line.
 */
#include "standin/language/Library.h"

#include <cmath>

#include "Quillbook/host/knowledge/Parameter.h"
#include "standin/language/Error.h"
#include "standin/language/Vocabulary.h"

namespace standin::language {
namespace {

using namespace YORParmDictionary;
using Values = Function::Values;
using Dimensions = Function::Dimensions;
using Arguments = YORListVal<YORRymTypedName>;
using Body = std::function<YORRymValue(Values)>;

constexpr auto kFunction = YORRymSignatureKind::Function;
constexpr auto kMethod = YORRymSignatureKind::Method;

// The parameter's type picks the double version of overloaded functions such as std::fabs.
Body OfOne(double (*function)(double)) {
  return [function](Values values) { return function(values[0].AsReal()); };
}

Body OfTwo(double (*function)(double, double)) {
  return [function](Values values) { return function(values[0].AsReal(), values[1].AsReal()); };
}

void AddMathematics(Vocabulary& vocabulary) {
  const auto add = [&](const char* name, const Arguments& arguments, const YORIRymType_var& result, Body body,
                       Dimensions dimensions = Dimensions::AsDeclared) {
    vocabulary.Add("YORPackageMethodMath", {name, arguments, result, std::move(body), kFunction, dimensions});
  };
  const Arguments x{{"x", RealType()}};
  const Arguments xy{{"x", RealType()}, {"y", RealType()}};
  const Arguments angle{{"angle", AngleType()}};

  // Kept lets abs(-3 mm) be a length, although a real number is declared.
  add("abs", x, RealType(), OfOne(std::fabs), Dimensions::Kept);
  add("min", xy, RealType(), OfTwo(std::fmin), Dimensions::Kept);
  add("max", xy, RealType(), OfTwo(std::fmax), Dimensions::Kept);
  add("mod", xy, RealType(), OfTwo(std::fmod), Dimensions::Kept);
  // A negative argument gives no number, which Machine::Call reports as outside the domain.
  add("sqrt", x, RealType(), OfOne(std::sqrt), Dimensions::Halved);
  // Halves go away from zero: round(2.5) is 3 and round(-2.5) is -3.
  add("round", x, IntegerType(), OfOne(std::round));
  add("floor", x, IntegerType(), OfOne(std::floor));
  add("ceil", x, IntegerType(), OfOne(std::ceil));
  add("exp", x, RealType(), OfOne(std::exp));
  add("ln", x, RealType(), OfOne(std::log));
  add("log", x, RealType(), OfOne(std::log10));
  // Both an angle and a plain number are taken. The standard functions expect radians, so that
  // must be the internal unit of angles, and a plain number counts as radians.
  for (const Arguments& argument : {angle, x}) {
    add("sin", argument, RealType(), OfOne(std::sin));
    add("cos", argument, RealType(), OfOne(std::cos));
    add("tan", argument, RealType(), OfOne(std::tan));
  }
  add("asin", x, AngleType(), OfOne(std::asin));
  add("acos", x, AngleType(), OfOne(std::acos));
  add("atan", x, AngleType(), OfOne(std::atan));
}

YORRymValue ToReal(Values values) {
  const std::optional<double> number = values[0].AsText().ToReal();
  if (!number) throw YORError(kTexts("NotANumber", values[0].AsText()).Utf8());
  return *number;
}

YORRymValue Extract(Values values) {
  const YORUnicodeString& text = values[0].AsText();
  // Start and length are each brought into the range from 0 to the text's length: for 5
  // characters, a start of -2 and a length of 9 become 0 and 5.
  const auto within = [&](const YORRymValue& count) { return std::clamp(count.AsInteger(), 0, text.Length()); };
  return text.SubString(within(values[1]), within(values[2]));
}

void AddTextFunctions(Vocabulary& vocabulary) {
  const auto add = [&](YORRymSignatureKind kind, const char* name, const Arguments& arguments,
                       const YORIRymType_var& result, Body body) {
    vocabulary.Add("YORPackageMethodString", {name, arguments, result, std::move(body), kind});
  };
  const YORRymTypedName text{"text", StringType()};

  for (const YORIRymType_var& type : {RealType(), LengthType(), AngleType()}) {
    // The lambda keeps its own handle to the type, as it is called after the loop has ended.
    add(kFunction, "ToString", {{"x", type}}, StringType(), [type](Values values) { return values[0].Show(type); });
  }
  add(kFunction, "ToUpper", {text}, StringType(), [](Values values) { return values[0].AsText().ToUpper(); });
  add(kFunction, "ToLower", {text}, StringType(), [](Values values) { return values[0].AsText().ToLower(); });
  add(kMethod, "Length", {text}, IntegerType(), [](Values values) { return values[0].AsText().Length(); });
  add(kMethod, "Search", {text, {"part", StringType()}}, IntegerType(),
      [](Values values) { return values[0].AsText().Find(values[1].AsText()); });
  add(kMethod, "Extract", {text, {"start", IntegerType()}, {"length", IntegerType()}}, StringType(), Extract);
  add(kMethod, "ToReal", {text}, RealType(), ToReal);
}

YORRymValue GetItem(Values values) {
  const int position = values[1].AsInteger();
  if (!values[0].AsList().HasPosition(position)) {
    throw YORError(kTexts("NoSuchItem", YORUnicodeString::FromNumber(position)).Utf8());
  }
  return ItemAs(values[0].AsList()[position], FeatureType());
}

void AddListFunctions(Vocabulary& vocabulary) {
  const auto add = [&](const char* name, const Arguments& arguments, const YORIRymType_var& result, Body body) {
    vocabulary.Add("YORPackageMethodList", {name, arguments, result, std::move(body), kMethod});
  };
  const YORRymTypedName list{"list", ListType()};

  add("Size", {list}, IntegerType(), [](Values values) { return values[0].AsList().Size(); });
  add("GetItem", {list, {"position", IntegerType()}}, FeatureType(), GetItem);
  add("IndexOf", {list, {"item", FeatureType()}}, IntegerType(),
      [](Values values) { return values[0].AsList().Locate(values[1]); });
}

YORRymValue NameOf(const YORRymValue& object) {
  const YORISpecObject_var feature = object.AsObject();
  // Without an object the result is unset, which Machine::Load refuses with its own message.
  return feature ? feature->GetDisplayName() : YORRymValue();
}

}  // namespace

void AddLibrary(Vocabulary& vocabulary) {
  AddMathematics(vocabulary);
  AddTextFunctions(vocabulary);
  AddListFunctions(vocabulary);
  vocabulary.AddAttribute(FeatureType(), {"Name", StringType()}, NameOf);
}

YORRymValue ItemAs(const YORRymValue& item, const YORIRymType_var& type) {
  const YORIRymParm_var parameter = item.AsObject();
  std::optional<YORRymValue> value = item.ConvertedTo(type);
  // A parameter gives way to its value if its type fits and either the item itself does not
  // convert or the parameter belongs to an object. A parameter without an owner that converts as
  // it is stays itself.
  if (parameter && Typing(parameter->Type()).Fits(type) && (!value || parameter->OwningObject())) {
    // This replaces a successful conversion as well, and if the value does not convert, the error
    // below is thrown.
    value = parameter->Value().ConvertedTo(type);
  }
  if (!value) throw YORError(kTexts("WrongItem", type->UserName()).Utf8());
  return *value;
}

}  // namespace standin::language
