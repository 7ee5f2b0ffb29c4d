/*
 * Checks how value types relate to one another and how values pass between typed text, stored
 * number and shown text. Reading takes a text and a type and may give no value; showing takes the
 * type again to choose the unit. The display unit affects both directions but not the stored
 * number, which for lengths is in metres.
 */
#include "Quillbook/host/knowledge/Value.h"

#include "standin/knowledge/Types.h"
#include "tests/support/HostTest.h"

using namespace YORParmDictionary;

namespace {

using Values = HostTest;

TEST_F(Values, TypesFormFamilies) {
  EXPECT_TRUE(IntegerType()->IsKindOf(RealType()));
  EXPECT_TRUE(LengthType()->IsKindOf(RealType()));
  EXPECT_TRUE(BooleanType()->IsKindOf(YORRymContext::EnumType()));
  EXPECT_TRUE(ListType()->IsKindOf(FeatureType()));
  EXPECT_TRUE(YORRymContext::LawType()->IsKindOf(YORRymContext::RelationExpPgType()));
  // The relation goes one way: an integer is a kind of real, but a real is no kind of integer.
  // Asking about a null type answers false.
  EXPECT_FALSE(ListType()->IsKindOf(YORRymContext::AtomType()));
  EXPECT_FALSE(RealType()->IsKindOf(IntegerType()));
  EXPECT_FALSE(RealType()->IsKindOf(nullptr));
}

TEST_F(Values, TextsAreReadAndShownInTheDisplayUnit) {
  const YORIRymType_var finish = standin::DeclareEnumeration("Finish", {"Matt", "Gloss"});
  // Each row gives the type, the typed text and the text shown. A bare 12 takes the display unit,
  // -2in becomes -50.8mm, a real is shown with nine significant digits, and a string keeps its
  // blanks and quotes.
  const std::tuple<YORIRymType_var, const char*, const char*> cases[] = {
      {LengthType(), "12", "12mm"},
      {LengthType(), " 1.5 cm ", "15mm"},
      {LengthType(), "-2in", "-50.8mm"},
      {LengthType(), "1e-9mm", "1e-09mm"},
      {AngleType(), "0.25turn", "90deg"},
      {RealType(), "0.1234567891", "0.123456789"},
      {RealType(), "-0", "0"},
      {IntegerType(), "2147483647", "2147483647"},
      {BooleanType(), "True", "true"},
      {finish, "Gloss", "Gloss"},
      {StringType(), " \"a\" ", " \"a\" "},
  };
  for (const auto& [type, typed, shown] : cases) {
    EXPECT_EQ(YORRymValue::Parse(typed, type).value().Show(type), shown);
    // What is shown must read back to a value that is shown the same.
    EXPECT_EQ(YORRymValue::Parse(shown, type).value().Show(type), shown);
  }

  EXPECT_EQ(YORRymValue::Parse("12mm", LengthType())->AsReal(), 0.012);
  // From here 0.0508 m shows as 2in, while the model value stays in millimetres at 50.8.
  standin::SetDisplayUnit(FindUnit("in"));
  EXPECT_EQ(YORRymValue(0.0508).Show(LengthType()), "2in");
  EXPECT_DOUBLE_EQ(YORVudServices::MKSToModel(0.0508, LengthType()), 50.8);
}

TEST_F(Values, WhatIsNoValueOfTheTypeIsRefused) {
  // Some fail by form, such as a unit without a number; others by range: 3e9 exceeds the largest
  // integer above, and 1e308km overflows once turned into metres.
  const std::pair<YORIRymType_var, const char*> cases[] = {
      {LengthType(), "2deg"}, {LengthType(), "2inmm"}, {LengthType(), "mm"},   {LengthType(), "1e308km"},
      {RealType(), "1,5"},    {RealType(), "="},       {RealType(), "nan"},    {IntegerType(), "1.5"},
      {IntegerType(), "3e9"}, {BooleanType(), "1"},    {FeatureType(), "Pad"},
  };
  for (const auto& [type, text] : cases) EXPECT_FALSE(YORRymValue::Parse(text, type)) << text;
}

}  // namespace
