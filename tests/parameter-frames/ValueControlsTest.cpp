// Which control a frame shows, and what each does to the parameter.
#include <climits>

#include "standin/knowledge/Types.h"
#include "tests/parameter-frames/FrameTest.h"
#include "tests/support/Tables.h"

namespace {

using Control = YORRymParamFrame::ControlKind;
using enum YORBoundKind;

class ValueControls : public FrameTest {
 protected:
  // Each value has an internal name and a shown one: Painted is shown as Blue in helps and is
  // accepted under that name by SetText, while the parameter's text stays Painted.
  TestParameter AddFinish() {
    const auto type =
        standin::DeclareEnumeration("Finish", {"Raw", "Painted", "Polished"}, {"As cast", "Blue", "Shiny"});
    return part.AddParameter(type, "Finish");
  }

  // The numbers are in model units, so 10 for a length means 10mm.
  static void Allow(const TestParameter& parameter, const YORRawColldouble& numbers) {
    parameter->Options()->SetAuthorizedNumbers(numbers);
  }
};

TEST_F(ValueControls, TypeAndStyleChooseTheControl) {
  const auto flag = part.AddBoolean("Flag");
  const auto bounded = part.AddReal("Bounded", 1);
  bounded.SetRange(0, 10);
  const auto halfBounded = part.AddReal("HalfBounded", 1);
  halfBounded->Options()->SetRange({{0, Inclusive}, {}});
  const auto listed = part.AddReal("Listed", 1);
  Allow(listed, {1, 2});
  const auto listedAndDriven = part.AddReal("ListedAndDriven", 1);
  Allow(listedAndDriven, {1, 2});
  // The formula makes this parameter driven. It has the same list as the one above, but the frame
  // then passes over the list and gives the spinner.
  part.AddFormula(listedAndDriven, "2");

  // The style is a wish that the parameter can overrule. A slider needs both bounds, so the
  // half-bounded one falls back to an editor even though a spinner was asked for as well, and a
  // list of allowed values turns slider and spinner into a combo.
  const std::tuple<TestParameter, YORRymStyle, Control> cases[] = {
      {flag, YORRymWithCheckButton, Control::CheckButton},
      {flag, YORRymWithSpinner, Control::Combo},
      {flag, YORRymWithVertRadioButtons, Control::RadioButtons},
      {part.AddString("Note"), YORRymWithSpinner | YORRymWithCheckButton, Control::Editor},
      {bounded, YORRymWithVertSlider | YORRymWithSpinner, Control::Slider},
      {halfBounded, YORRymWithHorizSlider | YORRymWithSpinner, Control::Editor},
      {listed, YORRymWithHorizSlider | YORRymWithSpinner, Control::Combo},
      {listed, YORRymWithHorizRadioButtons, Control::RadioButtons},
      {listedAndDriven, YORRymWithHorizSlider | YORRymWithSpinner, Control::Spinner},
  };
  for (const auto& [parameter, style, expected] : cases) {
    Open(parameter, style);
    EXPECT_EQ(frame->GetControlKind(), expected) << parameter.Name() << " with style " << style;
    // GetControl also hands out the kind as a number. With radio buttons it returns null, so a
    // caller has to read the kind before using the pointer.
    int kind = 0;
    EXPECT_EQ(frame->GetControl(kind) == nullptr, expected == Control::RadioButtons);
    EXPECT_EQ(kind, static_cast<int>(expected)) << "the number that other modules are given";
  }
}

TEST_F(ValueControls, TypedValueIsWrittenOnlyWithinItsRange) {
  width.SetRange(0, 50);
  auto dialog = Open(width, YORRymWithSpinner);

  dialog.Enter("Spinner", "25mm");
  EXPECT_EQ(width.Text(), "25mm");
  EXPECT_THAT(TakeJournal(), ElementsAre("OrvelDimension Width.put_Value(25)"));
  EXPECT_EQ(announced, 1);

  // A refused value leaves no trace: the box returns to 25mm, nothing is recorded and the count of
  // announcements stays at 1.
  dialog.Enter("Spinner", "60mm",
               Answering(Told("60mm is out of range: the value must be at most 50mm. It stays 25mm.")));
  EXPECT_EQ(dialog.Text("Spinner"), "25mm");

  width->Options()->SetRange({{5, Exclusive}, {}});
  // An emptied box is read as 0, which the exclusive bound at 5mm refuses. An angle typed for a
  // length is no range error, so it ends in a message and not in a box.
  dialog.Enter("Spinner", "", Answering(Told("0 is out of range: the value must be greater than 5mm.")));
  dialog.Enter("Spinner", "30deg");
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Width", "Error", "30deg")));
  EXPECT_EQ(dialog.Text("Spinner"), "25mm");
  EXPECT_THAT(TakeJournal(), IsEmpty());
  EXPECT_EQ(announced, 1);
}

TEST_F(ValueControls, HostsVerdictsAreExplained) {
  auto dialog = Open(part.AddInteger("Count", 3));
  // 99999999999 is beyond the largest int, 2147483647, so the value is refused and 3 comes back.
  dialog.Enter("Value", "99999999999", Answering(Told(kCatalog, "YORRymParamFrame.OverflowWg")));
  EXPECT_EQ(dialog.Text("Value"), "3");

  // Unlike the overflow, this input is written after the warning, but as 0.
  Open(width).Enter("Value", "1e-20mm", Answering(Told(kCatalog, "YORRymParamFrame.UnderEpsilonWg")));
  EXPECT_EQ(width.Text(), "0mm");

  answers.valuation.noChange = true;
  // This driver works on the owner, not on one frame, so it now types into the frame that was
  // opened on width.
  dialog.Enter("Value", "7mm");
  EXPECT_THAT(user.LastBoxText(), HasSubstr("Width was not changed"));
  EXPECT_EQ(dialog.Text("Value"), "0mm");
}

TEST_F(ValueControls, EachTypeJournalsThroughItsOwnInterface) {
  // For a string the leading equals sign is plain text and not the start of a formula, so the
  // journal holds it unchanged.
  Open(part.AddString("Note")).Enter("Value", "=text");
  Open(part.AddInteger("Count")).Enter("Value", "4");
  Open(part.AddReal("Ratio")).Enter("Value", "0.5");
  Open(part.AddBoolean("Flag")).Choose("Combo", "true");
  Open(AddFinish()).Choose("Combo", "Painted");
  Open(width, YORRymNoJournaling).Enter("Value", "1mm");

  // Four lines for six entries: the enumeration writes none, and the last frame has journaling
  // switched off. Announcements don't depend on the journal, so their count is six.
  EXPECT_THAT(TakeJournal(), ElementsAre("OrvelStrParam Note.put_Value(\"=text\")", "OrvelIntParam Count.put_Value(4)",
                                         "OrvelRealParam Ratio.put_Value(0.5)", "OrvelBoolParam Flag.put_Value(true)"));
  EXPECT_EQ(announced, 6);
  EXPECT_THAT(part.Parameter("Note")->Options()->PreviousValues(), IsEmpty());
}

TEST_F(ValueControls, VolatileParameterTakesValuesButNoFormula) {
  const TestParameter loose(YORParmDictionary::GetVolatileFactory()->CreateParameter(width->Type(), "Loose"));
  auto dialog = Open(loose).Enter("Value", "3mm");
  // An equals sign asks for a formula, which a volatile parameter can't carry, so the typed text
  // is dropped and 3mm stays.
  dialog.Enter("Value", "=Width", Answering(Told(kCatalog, "NoFormulaForVolatile")));

  EXPECT_EQ(dialog.Text("Value"), "3mm");
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ValueControls, SharedReferenceIsReplacedRatherThanWritten) {
  const auto depth = part.AddFeature("Block").AddLength("Depth", "5mm");
  // The ampersand makes the frame refer to Width instead of copying its value, so the box shows
  // the name.
  auto dialog = Open(depth, YORRymLiteralShared).Enter("Value", "&Width");
  EXPECT_EQ(dialog.Text("Value"), "Width");
  // A plain value ends the reference. The frame goes back to depth, the literal it was opened on,
  // and writes 7mm there, which leaves width at 10mm.
  dialog.Enter("Value", "7mm");
  EXPECT_EQ(frame->ReplacingLiteral(), depth);
  EXPECT_EQ(depth.Text(), "7mm");

  part.AddAngle("Slope");
  // An angle can't stand in for a length, so the frame keeps depth.
  dialog.Enter("Value", "&Slope", Answering(Told("YORQuickReplaceCmd", "YORQuickReplaceCmd.Error.Text")));
  EXPECT_EQ(frame->CurrentParm(), depth);

  // Opened straight on the shared parameter, the frame has no literal to return to. It makes a new
  // one for 8mm, so width is spared.
  Open(width, YORRymLiteralShared).Enter("Value", "8mm");
  const TestParameter own(frame->CurrentParm());
  EXPECT_EQ(own.Text(), "8mm");
  dialog.Enter("Value", "&Width");
  // The literal that the frame made itself goes away once the reference returns. The handle held
  // here still lets the test ask about it.
  EXPECT_TRUE(own->IsRemoved());
  EXPECT_EQ(width.Text(), "10mm");
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ValueControls, SharedReferenceWithoutFactoryStaysAsItIs) {
  const TestParameter loose(YORParmDictionary::GetVolatileFactory()->CreateParameter(width->Type(), "Loose"));
  loose->SetUserAccessMode(YORIRymParm::UserAccessMode::User);

  // Replacing the reference would take a new parameter, and none can be made here. The box returns
  // to the name, and neither a value nor an announcement follows.
  EXPECT_EQ(Open(loose, YORRymLiteralShared).Enter("Value", "8mm").Text("Value"), "Loose");
  EXPECT_EQ(loose.Text(), "0mm");
  EXPECT_EQ(announced, 0);
}

TEST_F(ValueControls, WriteThatFailsAfterItsCheckIsNotAnnounced) {
  const auto depth = part.AddFeature("Block").AddLength("Depth", "5mm");
  depth.SetRange(0, 6);
  // The frame now refers to Width, which has no range, while depth allows at most 6mm. The entry
  // of 7mm therefore fails when it is written to depth, and the frame is left showing depth's own
  // 5mm.
  auto dialog = Open(depth, YORRymLiteralShared).Enter("Value", "&Width");
  dialog.Enter("Value", "7mm", Answering(Told("at most 6mm")));

  EXPECT_EQ(dialog.Text("Value"), "5mm");
  EXPECT_EQ(announced, 0);
}

TEST_F(ValueControls, CheckButtonWritesBeforeTheOwnerHears) {
  const auto flag = part.AddBoolean("Flag");
  auto dialog = Open(flag, YORRymWithCheckButton);
  // The handler reads the parameter at the moment the owner is told. It would note the old value
  // if the write came after the notification.
  Owner().On(frame->GetControl(), YORDlgCheckButton::GetChkBModifyNotification(),
             [&] { Owner().heard.push_back(flag.Text()); });
  dialog.Check("CheckButton");

  EXPECT_THAT(Owner().heard, ElementsAre("true"));
  EXPECT_THAT(TakeJournal(), SizeIs(2)) << "once by the control and once by the frame";
  flag.Set(false);
  EXPECT_FALSE(dialog.IsChecked("CheckButton"));
}

TEST_F(ValueControls, RadioButtonsFollowTheValuesOnOffer) {
  const auto finish = AddFinish();
  // The button is found by its internal name, while the help shows the name meant for users.
  auto dialog = Open(finish, YORRymWithVertRadioButtons).Check("Polished");
  EXPECT_EQ(finish.Text(), "Polished");
  EXPECT_EQ(frame->GetTheChildDialog()->GetShortHelp(), "Shiny");
  frame->SetText("Blue", YORNotify::Yes);
  EXPECT_EQ(finish.Text(), "Painted");

  const auto count = part.AddInteger("Count", 2);
  // These allowed numbers don't suit an integer: -2.9 is cut toward zero to -2, and 1e10 doesn't
  // fit an int, so checking it leaves -2 in place.
  Allow(count, {2, -2.9, 1e10});
  Open(count, YORRymWithHorizRadioButtons).Check("-2.9").Check("10000000000");
  EXPECT_EQ(count.Text(), "-2");

  Allow(width, {10, 20});
  Open(width, YORRymWithHorizRadioButtons).Check("20mm");
  // Without a list there is nothing to choose from, so one disabled button shows the present
  // value.
  user.Do([&] { width->Options()->RemoveAuthorizedValues(); });
  EXPECT_EQ(dialog.Text("SingleValue"), "20mm");
  EXPECT_FALSE(dialog.CanUse("SingleValue"));
}

TEST_F(ValueControls, ComboOfAuthorizedValuesComesAndGoesWithThem) {
  auto dialog = Open(width, YORRymWithSpinner);
  // The list is set while the frame is open, which must swap the spinner for a combo without
  // opening the frame again. Removing the list below swaps it back.
  user.Do([&] { Allow(width, {10, 25.5}); });
  dialog.Choose("Combo", "25.5mm");
  // The value object counts in metres, so 25.5mm reads as 0.0255, whereas the allowed list holds
  // 25.5.
  EXPECT_DOUBLE_EQ(width->Value().AsReal(), 0.0255);
  EXPECT_EQ(dialog.Choose("Combo", "25.5mm").Text("Combo"), "25.5mm");

  dialog.Menu("Combo").Choose("Allowed values/Remove", Answering(No));
  EXPECT_TRUE(dialog.Has("Combo"));
  dialog.Menu("Combo").Choose("Allowed values/Remove", Answering(Yes));
  EXPECT_EQ(dialog.Text("Spinner"), "25.5mm");
}

TEST_F(ValueControls, UnsetLineIsKeptAndWritesNoValue) {
  Allow(width, {0, 10});
  auto dialog = Open(width, YORRymWithUnsetMenu);
  // Unsetting from the menu adds a line to the combo. Choosing that line later must leave the
  // parameter without a value and not try to read the word as a length.
  dialog.Menu("Combo").Choose("Unset");
  EXPECT_THAT(dialog.List("Combo").Lines(), ElementsAre("0mm", "10mm", "Unset"));
  EXPECT_EQ(dialog.Choose("Combo", "Unset").Text("Combo"), "Unset");
  EXPECT_FALSE(width->HasValue());
  // There is no value to record, so saving an unset parameter adds no journal line.
  YORRymParamFrame::SaveInMacro(width);
  EXPECT_THAT(TakeJournal(), IsEmpty());

  const auto finish = AddFinish();
  finish->Unset();
  EXPECT_EQ(Open(finish).Text("Combo"), "Unset");
  // The line stays after a real value was chosen, so the user can go back to it.
  dialog.Choose("Combo", "Raw").Choose("Combo", "Unset");
  EXPECT_FALSE(finish->HasValue());
}

TEST_F(ValueControls, ComboIsSizedForItsLines) {
  const auto note = part.AddString("Note");
  auto dialog = Open(note);
  for (const auto& [longest, expected] : {std::pair(5, 3), {11, 11}, {19, 19}, {20, 14}}) {
    // The list changes under an open combo, so the width has to be worked out again each time and
    // not just when the control is built.
    user.Do([&, text = std::string(longest, 'x')] { note->Options()->SetAuthorizedTexts({"a", text}); });
    EXPECT_EQ(dialog.Widget<YORDlgCombo>("Combo").GetDropDownTextWidth(), expected);
  }
  EXPECT_EQ(dialog.Text("Combo"), "") << "the value is none of the lines";
  dialog.Choose("Combo", "a");
  EXPECT_EQ(note.Text(), "a");
}

TEST_F(ValueControls, SliderEndsStayInsideTheBounds) {
  // The last number is the count of steps between the slider's ends: (10 - 0) / 0.5 = 20, (9 - 1)
  // / 1 = 8 and (1 - 0) / 0.25 = 4. In the last case 1e12 steps would overflow an int, so the
  // count stops at INT_MAX.
  const std::tuple<YORRange, double, YORDlgSlider::Range> cases[] = {
      {{{0, Inclusive}, {10, Inclusive}}, 0.5, {0, 10, 20}},
      {{{0, Exclusive}, {10, FixedInclusive}}, 1, {1, 9, 8}},
      {{{0, Exclusive}, {1, Exclusive}}, 0.25, {0, 1, 4}},
      {{{0, Inclusive}, {1e12, Inclusive}}, 1, {0, 1e12, INT_MAX}},
  };
  const auto ratio = part.AddReal("Ratio");
  for (const auto& [range, step, expected] : cases) {
    ratio->Options()->SetRange(range);
    ratio->Options()->SetStep(step);
    EXPECT_EQ(Open(ratio, YORRymWithHorizSlider).Widget<YORDlgSlider>("Slider").GetRange(), expected) << step;
  }
}

TEST_F(ValueControls, SliderWorksInTheDisplayUnit) {
  standin::SetDisplayUnit(YORParmDictionary::FindUnit("cm"));
  width.SetRange(0, 50);
  auto dialog = Open(width, YORRymWithHorizSlider);
  const auto& slider = dialog.Widget<YORDlgSlider>("Slider");
  // The slider runs in centimetres: 50mm becomes 5 and the value 10mm becomes 1. The step of 10 is
  // in model units, which makes it one centimetre.
  EXPECT_DOUBLE_EQ(slider.GetRange().end, 5);
  EXPECT_DOUBLE_EQ(slider.GetCurrentValue(), 1);
  EXPECT_DOUBLE_EQ(width->Options()->Step(), 10);

  dialog.Drag("Slider", 2.5);
  // A drag may write more than once on its way, so each line is checked instead of their number.
  // 2.5cm is recorded as 25.
  EXPECT_THAT(TakeJournal(), testing::Each("OrvelDimension Width.put_Value(25)"));
  EXPECT_EQ(width.Text(), "2.5cm");

  const auto count = part.AddInteger("Count");
  count.SetRange(-5, 5);
  // An integer takes the position cut toward zero, so -3.7 gives -3 and not -4.
  Open(count, YORRymWithHorizSlider).Drag("Slider", -3.7);
  EXPECT_EQ(count.Text(), "-3");
}

TEST_F(ValueControls, SpinnerStepsWithoutResidueAndStopsAtTheBounds) {
  const auto ratio = part.AddReal("Ratio", 0.3);
  ratio.SetRange(0, 1);
  ratio->Options()->SetStep(0.1);
  auto dialog = Open(ratio, YORRymWithSpinner | YORRymNoJournaling);
  // In binary floating point, taking 0.1 from 0.3 three times leaves about -2.8e-17, which would
  // also lie below the bound 0. The frame has to land on exactly 0.
  dialog.StepDown("Spinner").StepDown("Spinner").StepDown("Spinner");
  EXPECT_EQ(ratio->Value().AsReal(), 0);
  // The three steps are recorded although the style switches journaling off, so that style doesn't
  // silence the spinner's own lines.
  EXPECT_THAT(TakeJournal(), SizeIs(3));
  EXPECT_THROW(dialog.StepDown("Spinner"), Refused);

  const auto count = part.AddInteger("Count", 5);
  count->Options()->SetStep(2.5);
  // 5 + 2.5 is 7.5, which an integer parameter holds as 7.
  EXPECT_EQ(Open(count, YORRymWithSpinner).StepUp("Spinner").Text("Spinner"), "7");
  count.Set(INT_MAX);
  // One more step would overflow, so the value must stay at INT_MAX and not wrap to a negative
  // number.
  dialog.StepUp("Spinner");
  EXPECT_EQ(count->Value().AsInteger(), INT_MAX);
}

TEST_F(ValueControls, SpinnerMenuOffersStepsAndPreviousValues) {
  auto dialog = Open(width, YORRymWithSpinner | YORRymNoCxtMenu);
  // The steps belong to the spinner's own menu, which remains even though the style turns the
  // frame's context menu off.
  dialog.Menu("Spinner").Choose("Change step/New step...");
  auto stepDialog = user.TopDialog();
  // Text that is no length is dropped and the present step comes back.
  EXPECT_EQ(stepDialog.Enter("Value", "nonsense").Text("Value"), "1mm");
  stepDialog.Enter("Value", "2cm").Ok();
  // A step of 2cm is 20mm, so the value goes from 10mm to 30mm.
  EXPECT_EQ(dialog.StepUp("Spinner").Text("Spinner"), "30mm");
  EXPECT_THAT(dialog.Menu("Spinner").Titles("Change step"), ElementsAre("20mm", "1mm", "New step..."));

  dialog.Menu("Spinner").Choose("Change step/1mm");
  dialog.Menu("Spinner").Choose("Change step/New step...");
  stepDialog.Enter("Value", "9").Cancel();
  // The step of 1mm chosen before still holds, because the 9 was cancelled: 30 - 1 = 29.
  EXPECT_EQ(dialog.StepDown("Spinner").Text("Spinner"), "29mm");

  dialog.Enter("Spinner", "1mm").Enter("Spinner", "2mm").Enter("Spinner", "3mm");
  EXPECT_THAT(dialog.Menu("Spinner").Titles(), ElementsAre("Change step", "Previous values"));
  // The newest entry comes first.
  EXPECT_THAT(dialog.Menu("Spinner").Titles("Previous values"), ElementsAre("3mm", "2mm", "1mm"));
  dialog.Menu("Spinner").Choose("Previous values/2mm");
  EXPECT_EQ(width.Text(), "2mm");
}

TEST_F(ValueControls, UserDefinedUnitNeedsItsStyleAndMustSuit) {
  const auto inch = YORParmDictionary::FindUnit("in");
  width.Set("25.4mm");
  auto dialog = Open(width);
  // The unit is accepted and remembered, but it isn't shown until the frame has the style for it.
  EXPECT_EQ(frame->SetUserDefinedUnitToDisplay(inch), S_OK);
  EXPECT_EQ(dialog.Text("Value"), "25.4mm");

  user.Do([&] { frame->ChangeParameter(width, YORRymDisplayWithUserDefinedUnit); });
  // Degrees don't measure a length. The call fails and the inch stays in force, so 25.4mm reads as
  // 1in.
  EXPECT_EQ(frame->SetUserDefinedUnitToDisplay(YORParmDictionary::FindUnit("deg")), E_FAIL);
  EXPECT_EQ(dialog.Text("Value"), "1in");
  EXPECT_FALSE(dialog.Menu("Value").Has("Add range..."));

  YORIRymUnit_var shown;
  EXPECT_EQ(frame->GetUserDefinedUnitToDisplay(shown), S_OK);
  EXPECT_EQ(shown, inch);
  // Null takes the unit away. Asking for it then gives S_FALSE, which also counts as success under
  // the usual SUCCEEDED test, so callers must compare with S_OK.
  EXPECT_EQ(frame->SetUserDefinedUnitToDisplay(nullptr), S_OK);
  EXPECT_EQ(frame->GetUserDefinedUnitToDisplay(shown), S_FALSE);
  EXPECT_EQ(dialog.Text("Value"), "25.4mm");
}

TEST_F(ValueControls, HelpsTellTheValueAndTheType) {
  const auto ratio = part.AddReal("Ratio", 0.5);
  const auto note = part.AddString("Note", "Deburr");
  const std::tuple<TestParameter, YORRymStyle, std::string, std::string> cases[] = {
      {ratio, YORRymLabel, "0.5", "Enter a value of type Real, or right-click for its formula and other options."},
      {ratio, YORRymNoCxtMenu, "0.5", "Enter a value of type Real."},
      {width, YORRymLabel, "10mm", "Enter a value of type Length, or right-click for its formula and other options."},
      {note, YORRymLabel, "Deburr", "Enter a value of type String, or right-click for its formula and other options."},
  };
  for (const auto& [parameter, style, shortHelp, longHelp] : cases) {
    Open(parameter, style);
    EXPECT_EQ(frame->GetControl()->GetShortHelp(), shortHelp) << parameter.Name();
    // This help is the same for each style, while the long help mentions the right click just
    // where the frame has a context menu.
    EXPECT_EQ(frame->GetControl()->GetHelp(), "Enter a value of type " + parameter->Type()->UserName().Utf8() + ".");
    EXPECT_EQ(frame->GetControl()->GetLongHelp(), longHelp) << parameter.Name();
  }
  user.Do([&] { note->Unset(); });
  EXPECT_EQ(frame->GetControl()->GetShortHelp(), "") << "no value, nothing to tell";
}

TEST_F(ValueControls, RebuildOnAnotherTypeOrStyleTellsItsHelps) {
  const auto note = part.AddString("Note", "Deburr");
  Open(width, YORRymLabel);
  user.Do([&] { frame->ChangeParameter(note); });
  EXPECT_EQ(frame->GetControl()->GetHelp(), "Enter a value of type String.");
  EXPECT_EQ(frame->GetControl()->GetLongHelp(),
            "Enter a value of type String, or right-click for its formula and other options.");
  // The style alone can change the long help, so it has to be written again here and once more
  // when the menu returns.
  user.Do([&] { frame->ChangeParameter(width, YORRymNoCxtMenu); });
  EXPECT_EQ(frame->GetControl()->GetLongHelp(), "Enter a value of type Length.");
  user.Do([&] { frame->ChangeParameter(width, YORRymLabel); });
  EXPECT_EQ(frame->GetControl()->GetLongHelp(),
            "Enter a value of type Length, or right-click for its formula and other options.");
}

TEST_F(ValueControls, WhatTheCallerSetSurvivesRebuildsWhichLeaveNothingBehind) {
  const auto height = part.AddLength("Height", "5mm");
  height->SetComment("From the floor");
  auto dialog = Open(width, YORRymWithSpinner);
  EXPECT_EQ(dialog.Text("Label"), "Width");
  // Counted before the rebuild, so that the last check can tell whether old widgets were left in
  // the owner.
  const std::size_t widgets = WidgetsOf(Owner()).size();

  frame->SetLabelName("Size");
  frame->SetVisibleTextWidth(20);
  frame->SetEditorHelps("", "Any size", "");
  user.Do([&] { frame->ChangeParameter(height); });
  // The frame has moved on to height, so a change of width must no longer reach it.
  width.Set("11mm");

  EXPECT_EQ(dialog.Text("Label"), "Size");
  EXPECT_EQ(dialog.Text("Spinner"), "5mm");
  EXPECT_EQ(frame->GetControl()->GetVisibleTextWidth(), 20);
  EXPECT_EQ(frame->GetControl()->GetHelp(), "Any size");
  // The parameter has a comment, and the short help gives that comment instead of the value.
  EXPECT_EQ(frame->GetControl()->GetShortHelp(), "From the floor");
  EXPECT_THAT(WidgetsOf(Owner()), SizeIs(widgets));
}

// A valuation that changes nothing is still announced in this events mode. The frame takes it as a refresh only when
// its parameter is driven, and not by a design table.
TEST_F(ValueControls, UnchangedValueRefreshesOnlyAFrameDrivenOtherwiseThanByATable) {
  const auto height = part.AddLength("Height", "40mm");
  part.AddFormula(height, "Width");
  const auto depth = part.AddLength("Depth", "5mm");
  const TestTable table(part, "Sizes", folder.Write("sizes.txt", "Depth (mm)\n30\n"), {depth});
  const std::tuple<TestParameter, const char*> cases[] = {{width, "typed"}, {height, "10mm"}, {depth, "typed"}};
  for (const auto& [parameter, shown] : cases) {
    auto dialog = Open(parameter);
    // Puts text into the editor without entering it. If the frame refreshes, this text is
    // overwritten, and if it doesn't, it stays.
    dialog.Widget<YORDlgEditor>("Value").SetText("typed");
    YORIParmEvents_var(parameter)->SetEventsMode(YORIParmEvents::Mode::OnEveryValuation);
    // Writes the value that the parameter already has, so the event carries no change.
    user.Do([&] { parameter->Valuate(YORRymValue(parameter->Value())); });
    EXPECT_EQ(dialog.Text("Value"), shown) << parameter.Name();
  }
}

TEST_F(ValueControls, WhileRecordingTheWidgetsAreTheFramesOwn) {
  answers.record.capturing = true;
  auto dialog = Open(width).Enter("Value", "4mm");
  user.Do([&] { width->SetLocked(true); });

  // Compares pointers, not names, so it proves that these very widgets are the frame's direct
  // children, in this order, also after the parameter was locked.
  EXPECT_THAT(frame->GetChildren(),
              ElementsAre(&dialog.Widget("Label"), frame->GetControl(), &dialog.Widget("ParmLabel")));
  EXPECT_EQ(dialog.Text("Value"), "4mm");
}

TEST_F(ValueControls, ParameterWithoutTypeGivesAnEmptyFrame) {
  auto dialog = Open(YORMake<standin::Parameter>("YORRymParm"));
  // Without a type there is no control to take the text, and the call must do nothing. The frame
  // stays usable and builds its editor once it gets a real parameter.
  frame->SetText("1", YORNotify::Yes);
  EXPECT_EQ(frame->GetControlKind(), Control::None);

  user.Do([&] { frame->ChangeParameter(width); });
  EXPECT_EQ(dialog.Text("Value"), "10mm");
}

TEST_F(ValueControls, PanelOfTheWorkbenchEditsEveryKind) {
  part.AddAngle("Slope", "30deg").SetRange(0, 90);
  part.AddBoolean("Drilled", true);
  Allow(part.AddInteger("Holes", 4), {2, 4, 6});
  AddFinish();
  part.AddString("Note", "Deburr")->SetLocked(true);
  part.AddFormula(part.AddLength("Height"), "Width * 2");

  auto panel = user.Start("ParameterPanel");
  // One step takes Width from 10mm to 11mm, and the formula doubles it, hence 22mm for Height. The
  // check picks 6 among the allowed values of Holes.
  panel.StepUp("Width/Spinner").Check("6");
  EXPECT_EQ(panel.Text("Height/Spinner"), "22mm");
  panel.Close();
  EXPECT_FALSE(panel.Exists());
}

}  // namespace
