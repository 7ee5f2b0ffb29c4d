// What restricts a parameter's value: its range, its allowed values and its tolerance.
#include "Quillbook/parameter-frames/YORMultipleValuesFrame.h"
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"
#include "Quillbook/parameter-frames/YORRangeFrame.h"
#include "Quillbook/parameter-frames/YORRymToleranceFrame.h"
#include "standin/knowledge/Types.h"
#include "tests/parameter-frames/FrameTest.h"

namespace {

using enum YORBoundKind;

YORRange RangeOf(const TestParameter& parameter) { return parameter->Options()->Range(); }

class Restrictions : public FrameTest {
 protected:
  // The menu belongs to the control inside the frame, so its name is asked of the child dialog.
  // The result drives whichever dialog is on top after the choice, which is the one the item
  // opened.
  DialogDriver ChooseInMenu(const TestParameter& parameter, const std::string& item) {
    DialogDriver owner = Open(parameter);
    owner.Menu(frame->GetTheChildDialog()->GetName()).Choose(item);
    return user.TopDialog();
  }
};

class Range : public Restrictions {
 protected:
  static constexpr const char* kLower = "InfRangeEditor/Value";
  static constexpr const char* kUpper = "SupRangeEditor/Value";

  // Matches the confirmation by its catalogue key and also by the proposed value, so a test fails
  // if the frame asks the right question with the wrong number.
  static Reply Proposing(const std::string& value, YORAnswer answer) {
    return Asked("YORPuxRangeFrame", "YORPuxRangeFrame.RangeConfirmation_.Text", answer).Saying("to " + value + "?");
  }
  static Reply Refusing(const std::string& box) {
    return Told("YORPuxRangeFrame", "YORPuxRangeFrame." + box + "_.Text");
  }
};

TEST_F(Range, BoundBeyondTheValueIsWrittenOnlyWithANewValue) {
  const auto ratio = part.AddReal("Ratio", 5);
  auto dialog = ChooseInMenu(ratio, "Add range...");
  // Whether a bound is inclusive can't be set until the bound itself exists.
  EXPECT_FALSE(dialog.CanUse("InclusiveInfRangeCheck"));
  dialog.Check("InfRangeCheck");
  EXPECT_EQ(RangeOf(ratio), (YORRange{{0, Inclusive}, {}}));

  // A lower bound of 10 would shut out the present value 5, so the frame asks first. On No the
  // value, the box and the stored range all stay as they were.
  dialog.Enter(kLower, "10", Answering(Proposing("10", No)));
  EXPECT_EQ(ratio.Text(), "5");
  EXPECT_EQ(dialog.Text(kLower), "0");
  EXPECT_EQ(RangeOf(ratio), (YORRange{{0, Inclusive}, {}}));

  dialog.Enter(kLower, "10", Answering(Proposing("10", Yes)));
  EXPECT_EQ(ratio.Text(), "10");
  // The value now sits on the bound at 10. Making that bound exclusive shuts the value out again,
  // so a new one, 11, is proposed.
  dialog.Uncheck("InclusiveInfRangeCheck", Answering(Proposing("11", Yes)));
  EXPECT_EQ(ratio.Text(), "11");
  EXPECT_EQ(RangeOf(ratio), (YORRange{{10, Exclusive}, {}}));

  dialog.Uncheck("InfRangeCheck").Ok();
  EXPECT_EQ(RangeOf(ratio), YORRange());
  EXPECT_FALSE(dialog.Exists());
}

TEST_F(Range, LengthIsBoundedInModelUnits) {
  width.Set("5000mm");
  auto dialog = ChooseInMenu(width, "Add range...").Check("SupRangeCheck");
  EXPECT_EQ(dialog.Text(kUpper), "5000mm");
  // Drops what ticking the box recorded, so that the next check sees the typed bound alone.
  TakeJournal();

  // 0.5cm is 5mm, and the journal gets 5 for both the bound and the value: model units, whatever
  // unit was typed. The bound is recorded before the value.
  dialog.Enter(kUpper, "0.5cm", Answering(Proposing("5mm", Yes)));
  EXPECT_EQ(width.Text(), "5mm");
  EXPECT_THAT(TakeJournal(),
              ElementsAre("OrvelRealParam Width.put_UpperBound(5)", "OrvelDimension Width.put_Value(5)"));
  dialog.Close();
  EXPECT_EQ(RangeOf(width), (YORRange{{}, {5, Inclusive}}));
}

TEST_F(Range, ProposalIsTakenThoughTheFormerRangeExcludesIt) {
  // The value 10mm already lies outside 0 to 2, and so does the proposed 8mm. The proposal has to
  // be judged by the new upper bound, or it could not be written.
  width.SetRange(0, 2);
  ChooseInMenu(width, "Range/Edit...").Enter(kUpper, "8mm", Answering(Proposing("8mm", Yes)));
  EXPECT_EQ(width.Text(), "8mm");
}

TEST_F(Range, ProposalIsTheFirstAllowedValueInside) {
  const auto size = part.AddReal("Size", 1);
  size->Options()->SetAuthorizedNumbers({1, 20, 7, 5});
  size.SetRange(0, 10);
  auto dialog = ChooseInMenu(size, "Range/Edit...");
  // From 8 to 10 there is no allowed value, so the bound is refused. From 3 to 10 both 7 and 5
  // fit, and 7 is proposed because it stands first in the list, not because it is nearest. From 3
  // to 3 nothing fits again.
  dialog.Enter(kLower, "8", Answering(Refusing("ImpossibleRangeWarning")));
  dialog.Enter(kLower, "3", Answering(Proposing("7", Yes)));
  dialog.Enter(kUpper, "3", Answering(Refusing("ImpossibleRangeWarning")));
  EXPECT_EQ(size.Text(), "7");
  EXPECT_EQ(RangeOf(size), (YORRange{{3, Inclusive}, {10, Inclusive}}));
}

TEST_F(Range, RangeThatHoldsNoValueIsRefused) {
  const YORRange range = {{5, Exclusive}, {10.5, Exclusive}};
  width->Options()->SetRange(range);
  auto dialog = ChooseInMenu(width, "Range/Edit...");
  // Each lower bound fails for its own reason against the exclusive upper bound 10.5: 11 lies
  // above it, 10.5 meets it where both ends are excluded, and 10 leaves a gap between 10 and 10.5
  // in which no value is found.
  for (const auto& [bound, box] : {std::pair("11", "InvalidRangeWarning"),
                                   {"10.5", "InvalidRangeDueToInclusionError"},
                                   {"10", "NoParamValueWithThisRangeWarning"}}) {
    dialog.Enter(kLower, bound, Answering(Refusing(box)));
    EXPECT_EQ(RangeOf(width), range) << box;
    EXPECT_EQ(dialog.Text(kLower), "5mm") << box;
  }
}

TEST_F(Range, EqualBoundsProposeThemselves) {
  width.SetRange(4, 50);
  // Two inclusive bounds at 4 still hold one value, so this range is valid and proposes 4mm.
  ChooseInMenu(width, "Range/Edit...").Enter(kUpper, "4", Answering(Proposing("4mm", Yes)));
  EXPECT_EQ(width.Text(), "4mm");
}

TEST_F(Range, FixedBoundStays) {
  width->Options()->SetRange({{0.1, FixedExclusive}, {50, Inclusive}});
  auto dialog = ChooseInMenu(width, "Range/Edit...");
  // A fixed bound locks its tick box, its editor and its inclusive box, while the opposite bound
  // can still be edited.
  for (const char* widget : {"InfRangeCheck", kLower, "InclusiveInfRangeCheck"}) EXPECT_FALSE(dialog.CanUse(widget));
  dialog.Enter(kUpper, "40");
  EXPECT_EQ(RangeOf(width), (YORRange{{0.1, FixedExclusive}, {40, Inclusive}}));
}

TEST_F(Range, CheckForOtherModulesTakesInternalUnitsAndGivesTheModelValue) {
  YORPuxRangeFrame* frame = nullptr;
  user.Do([&] {
    frame = new YORPuxRangeFrame(&Owner());
    frame->ChangeParameter(width);
  });
  const auto check = [&](YORAnswer answer, double& value, bool& accepted) {
    long result = 0;
    // The bound goes in as 0.02, in metres, and the question shows it as 20mm. The lower bound is
    // given as inclusive and the upper one as absent.
    user.Do([&] { result = frame->CheckNewRanges(0.02, Inclusive, 0, None, value, 0.001, accepted); },
            Answering(Proposing("20mm", answer)));
    return result;
  };

  // 0.01 is the present 10mm in internal units. After No it is untouched, while after Yes it holds
  // 20, the new value in model units, so the unit of this argument changes across the call.
  double value = 0.01;
  // Starts as true so that the first check proves that the call itself cleared it.
  bool accepted = true;
  EXPECT_EQ(check(No, value, accepted), 1);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(value, 0.01);
  EXPECT_EQ(check(Yes, value, accepted), 0);
  EXPECT_TRUE(accepted);
  EXPECT_DOUBLE_EQ(value, 20);
  EXPECT_EQ(RangeOf(width), YORRange()) << "the check writes nothing";

  // This text brings the warning that no value fits in place of a question, and the result is the
  // same as for a refusal: 1, with accepted cleared.
  user.Do([&] { EXPECT_EQ(frame->AskIfUserWantToChangeParamValue("PasTrouve", accepted), 1); },
          Answering(Refusing("NoParamValueWithThisRangeWarning")));
  EXPECT_FALSE(accepted);
}

class RangePanel : public FrameTest {
 protected:
  // The parameter is picked before the bounds are typed, since the panel starts without one.
  DialogDriver OpenOn(const TestParameter& parameter, const std::string& lower, const std::string& upper) {
    auto dialog = user.Start("RangePanel");
    user.Pick(parameter);
    return dialog.Enter("InfRange/Spinner", lower).Enter("SupRange/Spinner", upper);
  }

  static Reply Refusing(const std::string& box) { return Told("YORRangeFrame", "YORRangeFrame." + box + "_.Text"); }
};

TEST_F(RangePanel, DisjointRangeMovesTheValueIfTheUserAgrees) {
  for (const bool automation : {true, false}) {
    answers.parameters.haveAutomation = automation;
    // Puts the start back for each pass, because the pass before ends at 20mm with the range 20 to
    // 30.
    width.SetRange(0, 10);
    width.Set("10mm");
    auto dialog = OpenOn(width, "20", "30");
    // 10mm is outside the new range and 20mm is outside the old one, so value and range have to
    // change together. After No neither is written and the panel stays open for the second Ok.
    dialog.Ok(Answering(Reply(No).Saying("10mm lies outside the range [20mm, 30mm]")));
    EXPECT_EQ(RangeOf(width), (YORRange{{0, Inclusive}, {10, Inclusive}}));

    dialog.Ok(Answering(Reply(Yes).Saying("to 20mm?")));
    EXPECT_EQ(width.Text(), "20mm");
    EXPECT_EQ(RangeOf(width), (YORRange{{20, Inclusive}, {30, Inclusive}}));
    EXPECT_FALSE(dialog.Exists());
  }
}

TEST_F(RangePanel, StaysOpenUntilAnAllowedValueFits) {
  const auto size = part.AddReal("Size", 2);
  size->Options()->SetAuthorizedNumbers({2, 15, 7});
  // Three attempts on one open panel: 5 to 4 is crossed, 5 to 6 holds none of 2, 15 and 7, and 5
  // to 10 holds 7. Nothing is written before the last.
  auto dialog = OpenOn(size, "5", "4");
  dialog.Ok(Answering(Refusing("InvalidRangeWarning")));
  dialog.Enter("SupRange/Spinner", "6").Ok(Answering(Refusing("ImpossibleRangeWarning")));
  EXPECT_EQ(RangeOf(size), YORRange());

  dialog.Enter("SupRange/Spinner", "10").Ok(Answering(Yes));
  EXPECT_EQ(size.Text(), "7");
}

TEST_F(RangePanel, OpensOnTheValueAndReportsWhetherItWrote) {
  user.Do([&] {
    // Confirmed as opened, the panel writes the present value as both bounds, 10 to 10, and
    // reports true. A list parameter can't take a range, so the result is false.
    EXPECT_TRUE((new YORRangeFrame(&Owner(), width))->OnOK());
    EXPECT_FALSE((new YORRangeFrame(&Owner(), part.AddParameter(YORParmDictionary::ListType(), "Holes")))->OnOK());
  });
  EXPECT_EQ(RangeOf(width), (YORRange{{10, Inclusive}, {10, Inclusive}}));
}

class AllowedValues : public Restrictions {
 protected:
  static DialogDriver Add(DialogDriver dialog, const Texts& values) {
    for (const std::string& value : values) dialog.Enter("Value", value);
    return dialog;
  }
};

TEST_F(AllowedValues, FirstListGivesItsFirstValueOnOkOnly) {
  const auto count = part.AddInteger("Count", 7);
  const auto fill = [&] {
    // The second 5 adds no line, which leaves 5, 7, 9. Moving 9 up gives 5, 9, 7, the order in
    // which the list is later stored and shown.
    auto dialog = Add(ChooseInMenu(count, "Add allowed values..."), {"5", "7", "5", "9"});
    dialog.List("List_").SelectRow("9");
    return dialog.Push("Up_");
  };
  const std::string before = part.Snapshot();
  fill().Cancel();
  EXPECT_EQ(part.Snapshot(), before);

  auto dialog = fill();
  // Leaves out earlier announcements, so the count below covers Ok alone: one announcement for the
  // list and the value together.
  announced = 0;
  dialog.Ok();
  EXPECT_THAT(user.TopDialog().List("Combo").Lines(), ElementsAre("5", "9", "7"));
  // The former value 7 is in the list too, yet a first list sets its first entry. Where a list
  // existed before, a value that is still allowed is kept.
  EXPECT_EQ(count.Text(), "5");
  EXPECT_EQ(announced, 1);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("OrvelRealParam Count.SetAuthorizedValues(5, 9, 7)", "OrvelIntParam Count.put_Value(5)"));
}

TEST_F(AllowedValues, ListIsEditedInDisplayUnitsAndKeptInModelUnits) {
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm"));
  width->Options()->SetAuthorizedNumbers({5, 10});
  auto dialog = ChooseInMenu(width, "Allowed values/Edit...");
  EXPECT_EQ(dialog.Title(), "Allowed Values of Width");

  dialog.List("List_").SelectRow("1cm");
  dialog.Push("Down_");
  // Typed numbers count as centimetres here, so 2 is stored as 20. The repeated 2 adds no line.
  Add(dialog, {"0", "2", "2"});
  EXPECT_EQ(dialog.Text("Value"), "");
  dialog.List("List_").SelectRow("0.5cm");
  dialog.Push("Up_").Push("Down_");
  EXPECT_THAT(dialog.List("List_").Lines(), ElementsAre("0cm", "0.5cm", "1cm", "2cm"));

  dialog.Ok();
  EXPECT_THAT(width->Options()->AuthorizedNumbers(), ElementsAre(0, 5, 10, 20));
  EXPECT_EQ(width.Text(), "1cm");
}

TEST_F(AllowedValues, RemovingTheValueGivesTheFirstAndEmptyingFreesIt) {
  const auto material = part.AddString("Material", "Oak");
  material->Options()->SetAuthorizedTexts({"Ash", "Oak", "Elm"});
  auto dialog = ChooseInMenu(material, "Allowed values/Edit...");
  dialog.List("List_").SelectRow("Oak");
  // The first press removes Oak, the present value, and the second removes nothing more. On Ok the
  // value has left the list, so the first remaining entry, Ash, takes its place.
  dialog.Push("RemovePBt_").Push("RemovePBt_").Ok();
  EXPECT_THAT(material->Options()->AuthorizedTexts(), ElementsAre("Ash", "Elm"));
  EXPECT_EQ(material.Text(), "Ash");

  // Without any allowed values the parameter is free again: it keeps Ash, and the frame shows a
  // plain editor instead of a combo.
  ChooseInMenu(material, "Allowed values/Edit...").Push("RemoveAllPBt_").Ok();
  EXPECT_EQ(material->Options()->AuthorizedCount(), 0);
  EXPECT_EQ(user.TopDialog().Text("Value"), "Ash");
}

TEST_F(AllowedValues, ListPassesToAnotherParameterOfItsKindOnly) {
  const auto depth = part.AddLength("Depth");
  const auto label = part.AddString("Label");
  YORMultipleValuesFrame* values = nullptr;
  auto dialog = Add(user.Do([&] { values = new YORMultipleValuesFrame(&Owner(), width, part); }), {"1"});
  // Both parameters are lengths, so the 1 typed for width moves on to depth, and Ok writes 1 and 2
  // there while width gets nothing. A string parameter can't hold these numbers, so the later
  // change to label starts an empty list.
  user.Do([&] { values->SetParam(depth); });
  Add(dialog, {"2"});
  user.Do([&] { values->OnOK(); });
  EXPECT_THAT(depth->Options()->AuthorizedNumbers(), ElementsAre(1, 2));
  EXPECT_EQ(width->Options()->AuthorizedCount(), 0);

  user.Do([&] { values->SetParam(label); });
  EXPECT_THAT(Add(dialog, {"a"}).List("List_").Lines(), ElementsAre("a"));
}

class Tolerance : public Restrictions {
 protected:
  static constexpr const char* kMaximum = "ParamFrame1/Spinner";
  static constexpr const char* kMinimum = "ParamFrame2/Spinner";

  // Gives the minimum first, then the maximum.
  static std::pair<double, double> Of(const YORIParmTolerance_var& tolerance) {
    return {tolerance->MinimumTolerance(), tolerance->MaximumTolerance()};
  }
};

TEST_F(Tolerance, IsWrittenAtOnceAndRemovedByCancel) {
  auto dialog = ChooseInMenu(width, "Add tolerance...");
  EXPECT_FALSE(width->HasTolerance());
  // Opening the dialog wrote nothing, but a typed limit reaches the parameter without waiting for
  // Ok. Cancel therefore has to take the tolerance away again.
  dialog.Enter(kMaximum, "0.2mm");
  EXPECT_DOUBLE_EQ(width->MaximumTolerance(), 0.2);
  dialog.Cancel();
  EXPECT_FALSE(width->HasTolerance());
  EXPECT_FALSE(dialog.Exists());
}

TEST_F(Tolerance, ClosingRestoresAndOkKeepsEvenACrossedPair) {
  width->SetMinimumTolerance(-1);
  width->SetMaximumTolerance(2);
  auto dialog = ChooseInMenu(width, "Tolerance/Edit...");
  EXPECT_EQ(dialog.Text(kMinimum), "-1mm");
  // Closing the window puts back the pair found on opening, -1 and 2.
  dialog.Enter(kMaximum, "5").Close();
  EXPECT_EQ(Of(width), std::pair(-1.0, 2.0));

  dialog = ChooseInMenu(width, "Tolerance/Edit...").Enter(kMinimum, "3");
  TakeJournal();
  // A minimum of 3 above a maximum of 2 is kept as typed. Ok records both limits, minimum first,
  // although just one was edited.
  dialog.Ok();
  EXPECT_EQ(Of(width), std::pair(3.0, 2.0));
  EXPECT_THAT(TakeJournal(), ElementsAre("OrvelRealParam Width.put_MinimumTolerance(3)",
                                         "OrvelRealParam Width.put_MaximumTolerance(2)"));
}

TEST_F(Tolerance, OnlyAVolatileParameterDoesWithoutAutomation) {
  answers.parameters.haveAutomation = false;
  const YORIRymParm_var loose = YORParmDictionary::GetVolatileFactory()->CreateParameter(width->Type(), "Loose");
  for (const YORIRymParm_var& parameter : {loose, YORIRymParm_var(width)}) {
    // Setting the maximum alone leaves the minimum at 0, hence 0 and 4 for the volatile parameter.
    // The ordinary one is left without a tolerance.
    user.Do([&] { (new YORRymToleranceFrame(&Owner(), parameter, 0, "Frame"))->SetDoubleMaximumTolerance(4); });
  }
  EXPECT_EQ(Of(loose), std::pair(0.0, 4.0));
  EXPECT_FALSE(width->HasTolerance());
}

}  // namespace
