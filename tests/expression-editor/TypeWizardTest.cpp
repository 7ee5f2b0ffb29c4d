/*
 * Drives the type chooser and the type wizard through their windows, with keys, clicks and picks
 * going in and list lines, texts and notifications being compared. The fixtures hang the tested
 * object on Owner() and append what its notifications report to a Texts member, so a test can
 * check the choices together with their order. The wizard takes its content from the current
 * Vocabulary, which the fixture's constructor fills before a test calls Open. The last test needs
 * no window and calls the type catalog directly.
 */
#include "Quillbook/expression-editor/YORVudTypeWizard.h"

#include "Quillbook/expression-editor/YORVudTypeChooser.h"
#include "Quillbook/expression-editor/YORVudTypeChooserEditor.h"
#include "standin/knowledge/Types.h"
#include "standin/language/Vocabulary.h"
#include "standin/toolkit/Input.h"
#include "tests/support/UserTest.h"

namespace {

using namespace YORParmDictionary;

class TypeChooser : public UserTest {
 protected:
  // An empty list of names is a case of its own: the chooser then takes its names from the
  // dictionary.
  DialogDriver Open(const YORListValYORUnicodeString& names = {"Area", "Feature", "Length", "List", "Real"}) {
    auto owner = user.Do([&] {
      frame = new YORVudTypeChooserEditor(&Owner(), names);
      frame->Build();
      // The text is read at the moment of the notification, so chosen also records the
      // notifications that come while the text is empty.
      Owner().On(frame, frame->GetNotification(), [this] { chosen.push_back(frame->GetText().Utf8()); });
    });
    owner.Push("PushButton");
    return user.TopDialog();
  }

  // The selected part stands in brackets.
  static std::string FieldOf(const DialogDriver& chooser) {
    // Brackets make the completed part visible in one string: Real with characters 3 to 4 selected
    // reads Rea[l]. Without a selection the text comes back as it is.
    const auto& field = chooser.Widget<YORDlgEditor>("TypeEditor");
    const auto [start, end] = field.GetSelection();
    if (start == end) return field.GetText().Utf8();
    return field.GetText().Replaced(start, end - start, "[" + field.GetSelectedText() + "]").Utf8();
  }

  YORWeak<YORVudTypeChooserEditor> frame;
  Texts chosen;
};

// Plain letters are a prefix, matched in either case and completed with the rest selected: REA
// gives Rea[l]. A star makes a pattern for the whole name, so *rea finds Area but not Real, which
// does not end that way. Text that matches nothing, such as lex, leaves the full list. Backspace
// takes a typed letter along with the completion: from Len[gth] it leads to Le[ngth], not to Len.
TEST_F(TypeChooser, PrefixIsCompletedAndPatternIsNot) {
  const Texts all{"Area", "Feature", "Length", "List", "Real"};
  const std::tuple<const char*, const char*, Texts> cases[] = {
      {"REA", "Rea[l]", {"Real"}}, {"*rea", "*rea", {"Area"}},        {"*rea*", "*rea*", {"Area", "Real"}},
      {"l*h", "L*h", {"Length"}},  {"*e", "*e", {"Feature"}},         {"*a*a", "*a*a", {"Area"}},
      {"lex", "Lex", all},         {"len\b", "Le[ngth]", {"Length"}}, {"len\b\b", "L[ength]", {"Length", "List"}},
      {"l\b\b", "", all},          {"a**a", "A**a", {"Area"}},        {"*", "*", all},
  };
  auto chooser = Open();
  EXPECT_EQ(chooser.List("TypeList").Lines(), all);
  for (const auto& [keys, field, lines] : cases) {
    SCOPED_TRACE(keys);
    // Entering an empty text first gives the case a fresh field, so nothing is left over from the
    // case before.
    chooser.Enter("TypeEditor", "").Type(keys);
    EXPECT_EQ(FieldOf(chooser), field);
    EXPECT_EQ(chooser.List("TypeList").Lines(), lines);
  }
}

TEST_F(TypeChooser, TakesThePlaceOfItsWindowAndGivesOnlyKnownNames) {
  auto chooser = Open();
  DialogDriver owner(&Owner());
  EXPECT_FALSE(owner.IsShown());
  chooser.Type("l").List("TypeList").DoubleClick("List");
  EXPECT_TRUE(owner.IsShown());

  owner.Push("PushButton");
  // No name begins with Lx, so OK closes the chooser with the type None and hands the frame no
  // name.
  chooser.Type("Lx").Ok();
  EXPECT_EQ(chooser.As<YORVudTypeChooser>().GetType(), "None");
  owner.Push("PushButton");
  chooser.Type("re").Close();
  EXPECT_TRUE(owner.IsShown());
  owner.Push("PushButton");
  chooser.Type("a").Ok();
  // The comparison is exact, so a lost or additional notification fails as well. The two names
  // come from the double click and the last OK; neither the unknown Lx nor the closed chooser adds
  // one.
  EXPECT_THAT(chosen, ElementsAre("", "List", "", "", "", "", "Area"));

  // A text set by the program must not pull the focus away from the widget that has it. This comes
  // after the check of chosen, so that it cannot disturb that list.
  owner.Widget("PushButton").SetFocus();
  frame->SetText("Feature");
  EXPECT_TRUE(owner.Widget("PushButton").HasFocus());
}

TEST_F(TypeChooser, ReadsTheDictionaryWhenItIsGivenNoNames) {
  auto chooser = Open({});
  auto list = chooser.List("TypeList");
  // The dictionary may hold further types, so the test asks for two known ones and for the
  // sorting, not for an exact list.
  EXPECT_THAT(list.Lines(), testing::IsSupersetOf({"Length", "Feature"}));
  EXPECT_TRUE(std::ranges::is_sorted(list.Lines()));

  auto& dialog = chooser.As<YORVudTypeChooser>();
  // Without Clean the names read from the dictionary would still stand before the added ones.
  // Added names keep the order of adding, Gear before Axle, and the second Gear is dropped.
  dialog.Clean();
  for (const char* name : {"Gear", "Axle", "Gear"}) dialog.AddType(name, true);
  EXPECT_THAT(list.Lines(), ElementsAre("Gear", "Axle"));
}

class TypeWizard : public UserTest {
 protected:
  using Kind = YORRymSignatureKind;

  // The three Turn functions share a name and differ in arguments and result, so a list line
  // cannot be told by its text. One of them takes the parent type, Spare gives a gear without
  // taking one, and Secret is invisible.
  TypeWizard() {
    Add("Turn", {gear, RealType()}, LengthType());
    Add("Mesh", {gear, gear}, {}, Kind::Method);
    Add("Turn", {gear, AngleType()}, gear);
    Add("Turn", {wheel}, {});
    Add("Spare", {}, gear);
    Add("Teeth", {gear}, IntegerType(), Kind::Member);
    Add("Secret", {gear}, {}, Kind::Function, false);
  }

  static void Add(const char* name, const YORListVal<YORIRymType_var>& argumentTypes, const YORIRymType_var& result,
                  Kind kind = Kind::Function, bool visible = true) {
    YORListVal<YORRymTypedName> arguments;
    // Arguments are all named a, which is why the expected signatures read like Turn(a: Gear, a:
    // Angle).
    for (const YORIRymType_var& type : argumentTypes) arguments.Append({"a", type});
    standin::language::Vocabulary::Current().Add(
        "Gears",
        {.name = name, .arguments = arguments, .result = result, .body = {}, .kind = kind, .visible = visible});
  }

  DialogDriver Open() {
    return user.Do([&] {
      wizard = new YORVudTypeWizard(&Owner());
      wizard->Build();
      wizard->Show();
      // The handlers go through the member wizard when they run, and a second Open points that
      // member at the newer wizard.
      Owner().On(wizard, wizard->GetTypeChoiceNotification(), [this] { Note(wizard->GetSelectedType()->Name()); });
      Owner().On(wizard, wizard->GetAttributeChoiceNotification(),
                 [this] { Note(wizard->GetSelectedAttribute().Name); });
      Owner().On(wizard, wizard->GetMethodChoiceNotification(),
                 [this] { Note(wizard->GetSelectedMethod()->DisplayText()); });
      // Closing discards the wizard, so a test that opens it again gets a new object.
      Owner().On(wizard, wizard->GetWindCloseNotification(), [this] { YORDiscard(wizard); });
    });
  }

  // The result tells whether the word was a type, not whether the wizard moved: Mesh gives false
  // and yet brings up Gear.
  bool Browse(const YORUnicodeString& word) {
    bool isType = false;
    user.Do([&] { isType = wizard->OnStringSelection(word); });
    return isType;
  }

  void Note(const YORUnicodeString& choice) { choices.push_back(choice.Utf8()); }
  static std::string Header(const std::string& type) { return "-------- " + type + " --------"; }

  // The order counts: gear names wheel as its parent, and the constructor body uses both, which
  // member initialization has made by then.
  YORIRymType_var wheel = standin::DeclareType("Road wheel", FeatureType());
  YORIRymType_var gear = standin::DeclareType("Gear", wheel);
  YORWeak<YORVudTypeWizard> wizard;
  Texts choices;
};

// Functions stand under the type of their first argument, and MethodsList holds those whose result
// is the type. An ancestor with nothing to offer gets no header, so Road wheel is absent from the
// attributes. Secret is missing because it was added as not visible.
TEST_F(TypeWizard, ListsWhatATypeAndItsAncestorsOffer) {
  auto dialog = Open();
  EXPECT_FALSE(Browse("ListType"));
  EXPECT_TRUE(Browse("Gear"));
  EXPECT_THAT(dialog.List("SupportedTypeList").Lines(), ElementsAre("Gear", "Road wheel", "Feature"));
  EXPECT_THAT(dialog.List("AttributesList").Lines(), ElementsAre(Header("Gear"), "Teeth", Header("Feature"), "Name"));
  EXPECT_THAT(dialog.List("FunctionsList").Lines(),
              ElementsAre(Header("Gear"), "Mesh", "Turn", "Turn", Header("Road wheel"), "Turn"));
  EXPECT_THAT(dialog.List("MethodsList").Lines(), ElementsAre("Spare", "Turn"));

  // Selecting an ancestor narrows the lists to what it offers itself. Nothing returns a Road
  // wheel, so MethodsList is empty.
  dialog.List("SupportedTypeList").SelectRow("Road wheel");
  EXPECT_THAT(dialog.List("FunctionsList").Lines(), ElementsAre(Header("Road wheel"), "Turn"));
  EXPECT_THAT(dialog.List("MethodsList").Lines(), IsEmpty());
}

TEST_F(TypeWizard, EachLineStandsForItsOwnEntryAndAHeaderForNone) {
  auto dialog = Open();
  Browse("Gear");
  auto functions = dialog.List("FunctionsList");
  // Lines count from 0 with headers included: 0 is the Gear header, 1 Mesh, 2 and 3 the Turns of
  // Gear, 4 the next header and 5 the Turn of Road wheel. Selecting by number is the way to tell
  // the equal texts apart.
  functions.SelectLines({3});
  EXPECT_EQ(user.LastBoxText(), "Turn(a: Gear, a: Angle): Gear\nPackage: Gears");
  EXPECT_TRUE(functions->HasFocus());
  functions.SelectLines({5});
  EXPECT_EQ(user.LastBoxText(), "Turn(a: Road wheel)\nPackage: Gears");

  functions.DoubleClick("Mesh").DoubleClick(Header("Gear"));
  EXPECT_THAT(functions.Selected(), IsEmpty());
  EXPECT_FALSE(wizard->GetSelectedMethod());
  dialog.List("MethodsList").DoubleClick("Spare");
  dialog.List("AttributesList").DoubleClick("Teeth").DoubleClick(Header("Feature"));
  dialog.List("SupportedTypeList").DoubleClick("Road wheel");
  // Six double clicks give four choices, because the two on headers report nothing. Mesh was added
  // as a method, so its first argument stands before the arrow.
  EXPECT_THAT(choices, ElementsAre("Gear->Mesh(a: Gear)", "Spare(): Gear", "Teeth", "Road wheel"));
}

TEST_F(TypeWizard, FunctionsNameBrowsesItsResultOrElseItsFirstArgument) {
  auto dialog = Open();
  EXPECT_FALSE(Browse("Mesh"));
  EXPECT_EQ(dialog.Text("Editor"), "Gear");
  EXPECT_EQ(dialog.Text("FunctionsList"), "Mesh");

  // GetItem is listed by its result, Feature. That is an ancestor of Gear and already in the list,
  // so the selection moves there while the editor still says Gear.
  EXPECT_FALSE(Browse("GetItem"));
  EXPECT_EQ(dialog.Text("Editor"), "Gear");
  EXPECT_EQ(dialog.Text("SupportedTypeList"), "Feature");
  EXPECT_EQ(dialog.Text("MethodsList"), "GetItem");
}

TEST_F(TypeWizard, FollowsPickedObjectsAndTellsTheirAttributesValues) {
  standin::language::Vocabulary::Current().AddAttribute(gear, {"Label", StringType()},
                                                        [](const YORRymValue&) { return YORUnicodeString(); });
  auto dialog = Open();
  user.Do([&] { wizard->OnObjectSelection(part); });
  EXPECT_EQ(dialog.Text("ObjectEditor"), "Bracket");
  // Picking a parameter browses the type of its value, here Length with its three ancestors.
  user.Do([&] { wizard->OnObjectSelection(part.AddLength("Width")); });
  EXPECT_THAT(dialog.List("SupportedTypeList").Lines(), ElementsAre("Length", "Dimension", "Real", "Atom"));

  user.Do([&] { wizard->OnObjectSelection(part.AddFeature("Pinion", "Gear")); });
  EXPECT_EQ(dialog.Text("Editor"), "Gear");
  dialog.List("AttributesList").SelectRow("Name");
  EXPECT_EQ(user.LastBoxText(), "Type: String\nRead-only\nValue for Pinion: Pinion");
  dialog.List("AttributesList").SelectRow("Teeth");
  EXPECT_EQ(user.LastBoxText(), "Type: Gear\nRead-only");
  dialog.List("AttributesList").SelectRow("Label");
  EXPECT_EQ(user.LastBoxText(), "Type: String\nRead-only\nValue for Pinion: \"\"");

  // Browsing by word drops the picked object, so its name leaves the field and no value is told
  // for a type it does not belong to.
  Browse("Angle");
  EXPECT_EQ(dialog.Text("ObjectEditor"), "");
}

TEST_F(TypeWizard, MenuBrowsesTheOtherTypesOfTheSelectedLine) {
  auto dialog = Open();
  Browse("Gear");
  // With no line selected there is no type to offer, so the menu is empty.
  EXPECT_THAT(dialog.Menu("FunctionsList").Titles(), IsEmpty());
  dialog.List("AttributesList").SelectRow("Name");
  EXPECT_THAT(dialog.Menu("AttributesList").Titles(), ElementsAre("Browse String"));

  dialog.List("FunctionsList").SelectRow("Turn");
  // The first Turn takes a Gear and a Real and gives a Length. Gear is left out because it is the
  // type being browsed.
  EXPECT_THAT(dialog.Menu("FunctionsList").Titles(), ElementsAre("Browse Real", "Browse Length"));
  // Asking a second time shows that the menu is filled afresh and does not grow with each opening.
  EXPECT_THAT(dialog.Menu("FunctionsList").Titles(), SizeIs(2));
  dialog.Menu("FunctionsList").Choose("Length");
  EXPECT_EQ(dialog.Text("SupportedTypeList"), "Length");
}

TEST_F(TypeWizard, ReopensOnItsLastTypeWithItsSashInPlace) {
  auto dialog = Open();
  Browse("Gear");
  standin::input::MoveSash(dialog.Widget<YORDlgSplitter>("Splitter"), 70);
  dialog.Close();
  // The first wizard is gone, so the type and the sash position that the next one shows must have
  // been kept outside it.
  EXPECT_FALSE(dialog.Exists());

  dialog = Open();
  EXPECT_EQ(dialog.Text("SupportedTypeList"), "Gear");
  EXPECT_EQ(dialog.Widget<YORDlgSplitter>("Splitter").GetSashPosition(), 70);
}

TEST_F(TypeWizard, OpensOnTheDictionaryAsItStandsAndKeepsWhatItShows) {
  auto former = Open();
  Browse("Gear");
  // The dictionary grows while the first wizard is open. The second must show the additions, and
  // the first must still match its lines to the right entries.
  Add("Grind", {gear}, {});
  standin::DeclareType("Cam", wheel);

  auto dialog = Open();
  EXPECT_THAT(dialog.List("FunctionsList").Lines(), Contains("Grind"));
  EXPECT_TRUE(Browse("Cam"));
  former.List("FunctionsList").SelectRow("Mesh");
  EXPECT_EQ(user.LastBoxText(), "Gear->Mesh(a: Gear)\nPackage: Gears");
}

TEST_F(TypeWizard, TypeWithTwoNamesHasTheFunctionsOfBoth) {
  // Two types are declared with one function each, yet browsing either name lists both functions
  // under a header with the name asked for.
  Add("Rows", {standin::DeclareType("DTSheetType", FeatureType())}, {});
  Add("Columns", {standin::DeclareType("DTSheet", FeatureType())}, {});
  auto dialog = Open();
  for (const char* name : {"DTSheet", "DTSheetType"}) {
    Browse(name);
    EXPECT_THAT(dialog.List("FunctionsList").Lines(), ElementsAre(Header(name), "Columns", "Rows"));
  }
}

TEST_F(TypeWizard, EnvironmentCanRevealHiddenFunctions) {
  // The variable has to be set before the wizard is opened. Times(1) also makes sure that the
  // revealed function is not listed twice.
  const ScopedEnvironment allVisible("VudAllMethodsVisible");
  auto dialog = Open();
  Browse("Gear");
  EXPECT_THAT(dialog.List("FunctionsList").Lines(), Contains("Secret").Times(1));
}

TEST_F(TypeWizard, TypesComeAfterAllTheirDescendants) {
  const YORIRymType_var cam = standin::DeclareType("Cam", wheel);
  // The input is awkward on purpose: the ancestor comes first, one entry is null and gear appears
  // twice. The null and the repeat vanish, wheel is added as the parent of gear and cam, and
  // Feature moves to the end.
  EXPECT_THAT(YORVudTypeCatalog::WithSuperTypes({FeatureType(), gear, nullptr, cam, gear}),
              ElementsAre(gear, cam, wheel, FeatureType()));
}

}  // namespace
