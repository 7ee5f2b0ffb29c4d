/*
 * Drives the debugger dialog as a user would, from recording changes to reading, searching and
 * saving the pages it writes. The fixture builds a part in which a formula makes Height twice
 * Width, so that a change is easy to recognise in a trace: 12mm for Width gives 24mm for Height. A
 * recording runs from Start to Stop, and the resulting HTML goes into a temporary trace directory,
 * where the tests read the file that the view displays. Further tests cover that directory, the
 * files copied into it, and the console that prints evaluations while it is switched on.
 */
#include "Quillbook/core/YORPuxServices.h"
#include "standin/debugging/Sections.h"
#include "standin/host/Files.h"
#include "tests/support/FileChooser.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;

std::string Highlighted(const std::string& text) { return "<i class=\"HighLight\">" + text + "</i>"; }

class Debugger : public UserTest {
 protected:
  void Open() { dialog = user.Start("KnowledgeDebugger"); }

  void Record(const std::function<void()>& changes) {
    // Stopping leaves the dialog on its evaluation page, so a further recording has to go back to
    // the page with Start first.
    dialog.SelectPage("TabPageDebugConfiguration").Push("PushButtonStart");
    Quietly(changes);
    dialog.Push("PushButtonStop");
  }
  void RecordAChange() {
    Record([this] { width.Set("12mm"); });
  }

  // Failing relations open no panel.
  void Quietly(const std::function<void()>& changes) {
    const YORErrorScope errors(YORErrorDisposal::Drop);
    user.Do(changes);
  }

  // The console has a PushButtonFind too, so the frame is part of the path.
  void Find(const std::string& text) { dialog.Enter("FindCombo", text).Push("FrameButtom/PushButtonFind"); }

  fs::path DisplayedFile() const { return dialog.Widget<YORDlgHtmlView>("HtmlView").GetPage(); }
  std::string Page() const { return standin::ReadFile(DisplayedFile()); }

  Texts UsableButtons() const {
    Texts usable;
    for (const std::string name : {"Start", "Pause", "Stop", "Reset"}) {
      if (dialog.CanUse("PushButton" + name)) usable.push_back(name);
    }
    return usable;
  }

  // The order of these members matters: the variable takes its value from the folder, and the
  // formula needs both parameters. The dialog starts out null because the tests open it
  // themselves, often after changing the set-up.
  TemporaryFolder traces;
  ScopedEnvironment traceDirectory{"YORTemp", traces.Path()};
  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height");
  TestRelation formula = part.AddFormula(height, "Width * 2");
  DialogDriver dialog{nullptr};
};

TEST_F(Debugger, RecordsAChangeAndFindsItsFormulaInThePage) {
  user.Select({part});
  Open();
  dialog.Check("RadioButtonMedium").Push("PushButtonStart");
  dialog.List("MultiListParameters").SelectRow("Width");
  EXPECT_EQ(dialog.Text("EditorParamName"), "Width");
  dialog.Enter("Spinner", "12mm");
  EXPECT_THAT(dialog.List("MultiListParameters").Column(1), ElementsAre("12mm", "24mm"));
  dialog.Push("PushButtonStop");

  EXPECT_EQ(dialog.Widget<YORDlgTabContainer>("DebugTabDlg").GetSelectedPage(), 1);
  // The recording was made at medium level, so high details can't be chosen afterwards.
  EXPECT_FALSE(dialog.CanUse("RadioButtonHighDetails"));
  EXPECT_THAT(dialog.List("MultiListRelations").Row(0), ElementsAre("", "Formula.1", "Bracket\\Relations\\Formula.1"));
  // The level gives the file its name, and trace.html holds the same content. Closing the dialog
  // removes the first and keeps the second.
  EXPECT_EQ(traces.Read("Mediumtrace.html"), traces.Read("trace.html"));
  EXPECT_THAT(Page(), AllOf(HasSubstr("Width * 2"), HasSubstr("Height = 24mm"), Not(HasSubstr("Width = 12mm"))));

  Find("Formula.1");
  // The search leaves open the sections around its hit, so the computed value now sits in a
  // collapsed one.
  EXPECT_THAT(standin::sections::WithoutCollapsed(Page()),
              AllOf(HasSubstr(Highlighted("Formula.1")), Not(HasSubstr("Height = 24mm"))));

  dialog.Close();
  EXPECT_FALSE(fs::exists(traces / "Mediumtrace.html"));
  EXPECT_TRUE(fs::exists(traces / "trace.html"));
  // A change of selection after closing must not disturb the dialog that is gone.
  user.Select({width});
}

TEST_F(Debugger, ListsTheSelectedPublishersParametersSliceBySlice) {
  const TestFeature block = part.AddFeature("Block");
  for (const char* name : {"a", "b", "secret", "c", "d"}) block.AddReal(name, 1);
  TestParameter(block.Find("secret"))->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  Open();
  const ListDriver list = dialog.List("MultiListParameters");
  EXPECT_THAT(list.Lines(), IsEmpty());

  // At this speed a slice ends after two parameters, and the wait below brings the others. The
  // listing begun for the part gives way to that of the block, so no line of the part is left
  // over.
  answers.system.ticksPerClockReading = 60;
  user.Select({part});
  user.Select({block});
  EXPECT_THAT(list.Lines(), ElementsAre("Block\\a", "Block\\b"));
  user.Wait(100);
  user.Select({});
  // The parameter set to NotSeen is left out, and clearing the selection keeps the lines as they
  // are.
  EXPECT_THAT(list.Lines(), ElementsAre("Block\\a", "Block\\b", "Block\\c", "Block\\d"));

  // Selecting the part starts another listing just before the dialog closes. The wait gives a
  // slice left behind the time to run.
  user.Select({part});
  dialog.Close();
  user.Wait(100);
}

TEST_F(Debugger, RecordsOnlyBetweenStartAndStopAndNotWhilePaused) {
  Open();
  EXPECT_THAT(UsableButtons(), ElementsAre("Start"));
  dialog.Check("RadioButtonMedium").Push("PushButtonStart");
  EXPECT_THAT(UsableButtons(), ElementsAre("Pause", "Stop", "Reset"));
  // Height is twice Width, so the five changes give 2, 4, 6, 8 and 10mm. Reset drops the first,
  // the pause leaves out the third, and the fifth comes after Stop, so the page must show 4mm and
  // 8mm.
  width.Set("1mm");
  dialog.Push("PushButtonReset");
  width.Set("2mm");
  dialog.Push("PushButtonPause");
  EXPECT_THAT(UsableButtons(), ElementsAre("Start"));
  EXPECT_FALSE(dialog.CanUse("RadioButtonLow"));
  width.Set("3mm");
  // From a pause, Start continues the same recording; otherwise the 4mm from before it would be
  // lost.
  dialog.Push("PushButtonStart");
  width.Set("4mm");
  dialog.Push("PushButtonStop");
  width.Set("5mm");

  dialog.Check("RadioButtonLowdetails");
  EXPECT_THAT(Page(), AllOf(Not(HasSubstr("= 2mm")), HasSubstr("= 4mm"), Not(HasSubstr("= 6mm")), HasSubstr("= 8mm"),
                            Not(HasSubstr("= 10mm")), Not(HasSubstr("Width * 2"))));

  // From a stop, Start begins a new recording: the former relations are gone, and without a change
  // the page has nothing to show.
  dialog.SelectPage("TabPageDebugConfiguration").Push("PushButtonStart");
  EXPECT_FALSE(dialog.Widget("TabPageDebugEvaluation").IsSensitive());
  dialog.Push("PushButtonStop");
  EXPECT_THAT(dialog.List("MultiListRelations").Lines(), IsEmpty());
  EXPECT_THAT(Page(), HasSubstr("nothing to show"));
}

TEST_F(Debugger, RemembersItsChoicesExceptForParameters) {
  Open();
  EXPECT_TRUE(dialog.IsChecked("RadioButtonLow") && dialog.IsChecked("CheckButtonRelation"));
  EXPECT_FALSE(dialog.IsChecked("CheckButtonErrors") || dialog.Has("CheckButtonBehaviors"));
  dialog.Check("RadioButtonHigh").Uncheck("CheckButtonRelation").Check("CheckButtonErrors");
  dialog.Check("CheckButtonParameter").Close();

  // The check button for behaviors is there in this stage and was absent before. The switch is set
  // before the dialog is opened again.
  answers.switches.developmentStage = true;
  Open();
  EXPECT_TRUE(dialog.IsChecked("RadioButtonHigh") && dialog.IsChecked("CheckButtonErrors"));
  EXPECT_FALSE(dialog.IsChecked("CheckButtonRelation") || dialog.IsChecked("CheckButtonParameter"));
  dialog.Check("CheckButtonBehaviors");
  RecordAChange();
  // Relations were left unchecked in the former dialog, so this recording lists none.
  EXPECT_THAT(dialog.List("MultiListRelations").Lines(), IsEmpty());
  EXPECT_THAT(answers.calls, Contains("CleanBehaviorVariables"));
  EXPECT_EQ(YORPuxServices::DialogPreferenceOr("ConfigBehaviors", 0), 1);

  dialog.Check("RadioButtonSelectedRel").Check("RadioButtonMediumDetails").Close();
  Open();
  for (const char* chosen : {"RadioButtonSelectedRel", "RadioButtonMediumDetails", "CheckButtonErrorDetails"}) {
    EXPECT_TRUE(dialog.IsChecked(chosen)) << chosen;
  }
}

TEST_F(Debugger, DetailsChooseThePageAndEveryTextIsEscaped) {
  part.AddString("<b>Label");
  // The names and the string hold characters that mean something in HTML. At 12mm the condition
  // holds, as 12 is below 20, while the divisor of the next formula, Width - 12mm, becomes zero
  // and causes the error expected in the page.
  part.AddRule("A & B", "if (Width < 20mm) {\n  `<b>Label` = \"<script>\"\n}");
  part.AddFormula(part.AddReal("Ratio"), "1mm / (Width - 12mm)");
  Open();
  dialog.Check("RadioButtonHigh").Check("CheckButtonErrors").Check("CheckButtonParameter");
  RecordAChange();

  // The file name is put together from the options: errors, parameters and level. This lets pages
  // of one recording stand side by side under different names.
  EXPECT_EQ(traces.Read("ErrorParamHightrace.html"), Page());
  EXPECT_THAT(Page(), AllOf(HasSubstr("A &amp; B"), HasSubstr("&lt;b&gt;Label = &lt;script&gt;"), Not(HasSubstr("<b>")),
                            HasSubstr("Width = 12mm"), HasSubstr("was 20mm"), HasSubstr("zero")));

  // The level chosen here doesn't touch the recording already made, whose page still comes from
  // Hightrace.html. Without the two details, the former 20mm of Height and the text of the error
  // disappear.
  dialog.SelectPage("TabPageDebugConfiguration").Check("RadioButtonLow").SelectPage("TabPageDebugEvaluation");
  dialog.Uncheck("CheckButtonParamDetails").Uncheck("CheckButtonErrorDetails");
  EXPECT_EQ(traces.Read("Hightrace.html"), Page());
  EXPECT_THAT(Page(), AllOf(HasSubstr("Width = 12mm"), Not(HasSubstr("was 20mm")), Not(HasSubstr("zero"))));
}

TEST_F(Debugger, ReusedPageIsSearchedFromTheStartOfItsBody) {
  // This name is also a CSS property, so a search that took in style rules could stop there and
  // not at the parameter.
  part.AddFormula(part.AddLength("color"), "Height");
  Open();
  dialog.Check("RadioButtonMedium");
  RecordAChange();
  Find("color");
  const std::string searched = Page();
  EXPECT_THAT(searched, HasSubstr(Highlighted("color") + " = 24mm"));

  // Going to another level and back shows the earlier page with its highlight still in it.
  // Searching again must end in the same text, and the word is listed once although it was
  // searched for twice.
  dialog.Check("RadioButtonLowdetails").Check("RadioButtonMediumDetails");
  EXPECT_EQ(Page(), searched);
  dialog.Push("FrameButtom/PushButtonFind");
  EXPECT_EQ(Page(), searched);
  EXPECT_THAT(dialog.List("FindCombo").Lines(), ElementsAre("color"));
}

TEST_F(Debugger, DoubleClickHidesARelationFromTheSelectedPage) {
  TestTable table(part, "Sizes", folder.Write("t.txt", "Width (mm)\n10\n30\n"), {width});
  part.AddFormula(part.AddLength("Depth"), "Height + 1mm");
  Open();
  // Row 2 of the table sets Width to 30mm, which makes Height 60mm and Depth 61mm. All three
  // relations are therefore evaluated, and listed in that order.
  Record([&] { TestParameter(table->Inputs().First()).Set(2); });
  ListDriver list = dialog.List("MultiListRelations");
  ASSERT_THAT(list.Column(1), ElementsAre("Sizes", "Formula.1", "Formula.2"));
  const auto& icons = dialog.Widget<YORDlgMultiList>("MultiListRelations");
  const auto activate = [&](int line) {
    // The line has to be selected before the activation is sent, as the notification itself
    // carries no line.
    list.SelectLines({line});
    user.Do([&] { list->Notify(list->GetActivateNotification()); });
  };

  activate(1);
  EXPECT_THAT(user.Selection(), ElementsAre(formula));
  EXPECT_EQ(icons.GetLineIcon(1), "I_RelDebugOK") << "The list is read-only while all relations are shown.";

  dialog.Check("RadioButtonSelectedRel");
  activate(0);
  activate(1);
  // Joining the two icons checks both at once: the table has no icon and stays in the page, while
  // Formula.1 now has the second one and is left out.
  EXPECT_EQ(icons.GetLineIcon(0) + icons.GetLineIcon(1), "I_RelDebugKO");
  EXPECT_EQ(traces.Read("Selectedtrace.html"), Page());
  EXPECT_THAT(Page(), AllOf(HasSubstr("Sizes"), Not(HasSubstr("Formula.1")), HasSubstr("Formula.2")));

  dialog.Check("RadioButtonAllRel");
  // Once all relations are shown again, the icon keeps its state but no longer affects the page.
  Record([&] { TestParameter(table->Inputs().First()).Set(1); });
  EXPECT_EQ(icons.GetLineIcon(1), "I_RelDebugKO");
  EXPECT_THAT(Page(), HasSubstr("Formula.1"));
}

TEST_F(Debugger, WithoutATraceDirectoryItUsesAPrivateOne) {
  // This overrides the variable of the fixture until the test ends. With no directory given, the
  // dialog uses one that is open to its owner alone, and the script and images of the page must be
  // there as well.
  const ScopedEnvironment unset("YORTemp", "");
  Open();
  const fs::path directory = DisplayedFile().parent_path();
  EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
  for (const char* asset : {"debugscript.js", "ouvrir.gif", "fermer.gif", "object.gif"}) {
    EXPECT_TRUE(fs::exists(directory / asset)) << asset;
  }
}

TEST_F(Debugger, FollowsNoLinkInTheTraceDirectoryAndEscapesItsPath) {
  // Left as it is, the apostrophe would end the quoted attribute that holds the path of the
  // script, so the page must contain its entity.
  const fs::path directory = traces / "it's";
  const ScopedEnvironment quoted("YORTemp", directory);
  // The content is shaped like a page, so it would be displayed if the dialog read it through a
  // link.
  const std::string precious = "<body>precious</body>\n</html>";
  fs::create_directory(directory);
  for (const char* name : {"trace.html", "Lowtrace.html", "debugscript.js"}) {
    // The links stand where the dialog puts its own files. Writing through one of them would
    // overwrite the file it points to.
    fs::create_symlink(folder.Write("precious", precious), directory / name);
  }
  Open();
  EXPECT_EQ(folder.Read("precious"), precious);
  EXPECT_FALSE(fs::is_symlink(directory / "debugscript.js"));
  EXPECT_THAT(Page(), AllOf(HasSubstr("it&#39;s/debugscript.js'>"), Not(HasSubstr("precious"))));
}

TEST_F(Debugger, AssetsAreReplacedOnlyInAReplay) {
  const ScopedEnvironment graphics("YORGraphicPath", folder.Path().string() + ";/elsewhere");
  const ScopedEnvironment replayed("HVK_QTW_OUT", traces / "replay");
  folder.Write("debugscript.js", "new");
  // Both directories start with an old script. The one in the trace directory survives both
  // openings, while the one in the replay directory gives way to the new script found on the
  // graphic path.
  for (const char* script : {"debugscript.js", "replay/debugscript.js"}) traces.Write(script, "old");
  Open();
  dialog.Close();
  answers.record.replaying = true;
  Open();
  EXPECT_EQ(traces.Read("debugscript.js"), "old");
  EXPECT_EQ(traces.Read("replay/debugscript.js"), "new");
}

TEST_F(Debugger, UnwritableTraceDirectoryIsReportedOnce) {
  const ScopedEnvironment missing("YORTemp", traces / "missing");
  dialog = user.Start("KnowledgeDebugger", Answering(Told("YORVudDebugRelationFrm", "NotDisplayed")));
  // The report was answered when the dialog opened, and no answer is prepared for another here.
  // The relations are listed even though no page can be written.
  RecordAChange();
  EXPECT_THAT(dialog.List("MultiListRelations").Column(1), ElementsAre("Formula.1"));
}

TEST_F(Debugger, PageCanBeSavedAndOpenedElsewhere) {
  Open();
  RecordAChange();
  dialog.Push("PushButtonSave");
  ChooseFile(folder / "traces.txt");
  EXPECT_THAT(folder.Read("traces.txt"), HasSubstr("Height = 24mm"));

  dialog.Push("PushButtonOpenWeb");
  EXPECT_THAT(answers.calls, Contains("OpenAddress " + (traces / "trace.html").string()));
  // The command header must not keep the address of the page as its argument.
  EXPECT_EQ(YORCommandHeader::GetHeaderFromList("YORContextualHelpCommand")->GetArgument(), "");
}

TEST_F(Debugger, TypeBrowserComesAndGoes) {
  Open();
  RecordAChange();
  dialog.Push("PushButtonTypeBrowser");
  user.TopDialog().Close();
  // Closing the browser from its own window must also reset the button, or this push would count
  // as the one that closes it.
  dialog.Push("PushButtonTypeBrowser");
  EXPECT_THAT(user.ShownDialogs(), SizeIs(2));
  dialog.Push("PushButtonTypeBrowser");
  EXPECT_THAT(user.ShownDialogs(), SizeIs(1));
  dialog.Push("PushButtonTypeBrowser").Close();
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
}

TEST_F(Debugger, ConsoleListensWhileItIsOnAndItsSearchWraps) {
  Open();
  Quietly([&] { width.Set("99mm"); });
  dialog.Check("CheckButtonActivateTraces");
  Quietly([&] {
    // The twelve steps print heights from 2mm to 24mm, a line for each. The changes to 99mm before
    // and after would print 198mm, and must be missing.
    for (int step = 1; step <= 12; ++step) width.Set(YORUnicodeString::FromNumber(step) + "mm");
  });
  dialog.Uncheck("CheckButtonActivateTraces");
  Quietly([&] { width.Set("99mm"); });
  const auto& console = dialog.Widget<YORDlgEditor>("VudDebugConsole");
  EXPECT_THAT(dialog.Text("VudDebugConsole"),
              AllOf(testing::StartsWith("Formula.1: Height = 2mm\n"), testing::EndsWith("= 24mm\n")));

  dialog.Enter("SearchField", "4mm");
  for (const auto& [line, firstVisible] : {std::pair(1, 0), {6, 5}, {11, 10}, {1, 0}}) {
    dialog.Push("PushButtonsFrame/PushButtonFind");
    EXPECT_EQ(console.GetSelectedText(), "4mm");
    EXPECT_EQ(console.GetText().SubString(0, console.GetCaret()).Split("\n").Size() - 1, line);
    EXPECT_EQ(console.GetFirstVisibleLine(), firstVisible);
  }
  EXPECT_TRUE(console.HasFocus());
}

TEST_F(Debugger, ConsoleIsSavedAsItIsOrTheUserIsToldWhyNot) {
  // The percent sign would be altered if the text were used as a format, and the accented letter
  // if it were encoded wrongly.
  part.AddFormula(part.AddString("Label"), "\"100%s é\" + ToString(Width / 1mm)");
  Open();
  dialog.Check("CheckButtonActivateTraces");
  Quietly([&] { width.Set("1mm"); });
  dialog.Push("PushButtonFileSave");
  ChooseFile(folder / "console.txt");
  EXPECT_THAT(folder.Read("console.txt"), AllOf(dialog.Text("VudDebugConsole"), HasSubstr("100%s é")));

  dialog.Push("PushButtonFileSave");
  // A name of 304 characters is longer than common file systems allow, so the save fails and the
  // user has to be told.
  ChooseFile(folder / (std::string(300, 'x') + ".txt"), Answering(Told("YORVudDebugRelationFrm", "NotSaved")));

  dialog.Push("PushButtonClearTraces").Push("PushButtonFileSave");
  ChooseFile(folder / "empty.txt");
  EXPECT_EQ(folder.Read("empty.txt"), "");
}

}  // namespace
