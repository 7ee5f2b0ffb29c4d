/*
 * Drives the dictionary wizard without an editor around it and checks what it lists, finds, shows
 * and hands back. Open builds a wizard over a small part and records in inserted the text of each
 * selection it announces; Offer then gives that same wizard another set of objects. The tests work
 * the dialog through drivers and compare rows, labels and lookups. Since the fixture shares one
 * wizard reference, Open has to run before Offer or a direct call on wizard.
 */
#include "Quillbook/expression-editor/YORVudRuleCheckWizard.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "standin/language/Vocabulary.h"
#include "tests/support/UserTest.h"

namespace {

using namespace YORRymContext;
using testing::EndsWith;

class IdleCommand : public YORStateCommand {
  void BuildGraph() override { GetInitialState("Idle"); }
};

class DictionaryWizard : public UserTest {
 protected:
  // A test may open several wizards in turn: the previous one is discarded before the next is
  // built, whereas inserted keeps what it has gathered.
  template <class Wizard, class Context>
  DialogDriver Open(const Context& context) {
    return user.Do([&] {
      YORDiscard(wizard);
      wizard = new Wizard(&Owner(), context);
      Owner().On(wizard, wizard->GetParameterSelectNotification(),
                 [this] { inserted.push_back(wizard->GetSelectedParameter().Utf8()); });
      // Width is handed over twice; the first test expects a single row for it, and none for
      // block, which is a feature.
      wizard->FillTypeListDependingOnPublisher({width, count, depth, width, block});
    });
  }
  DialogDriver Open() { return Open<YORVudWizard>(WizardEditionContext::Formula); }

  void Offer(const YORListValYORBaseUnknown_var& objects) {
    user.Do([&] { wizard->FillTypeListDependingOnPublisher(objects); });
  }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter count = part.AddInteger("Count", 3);
  TestFeature block = part.AddFeature("Block.1");
  TestParameter depth = block.AddLength("Depth", "5mm");
  YORWeak<YORVudWizard> wizard;
  Texts inserted;
};

TEST_F(DictionaryWizard, ListsEachParameterOnceUnderTheFilterOfItsType) {
  auto dialog = Open();
  auto filters = dialog.List("type_list_");
  auto members = dialog.List("parameters_list");
  EXPECT_THAT(filters.Lines(), ElementsAre("All", "Renamed parameters", "Length", "Integer"));
  EXPECT_THAT(members.Lines(), ElementsAre("Width", "Count", "Block.1\\Depth"));

  filters.SelectRow("Length");
  EXPECT_EQ(dialog.Text("parameters_label"), "Members of Length");
  // With width hidden, depth is the one row left under Length. The next offer still holds a
  // length, so the filter stays; the one after holds just an integer, and the selection falls back
  // to All.
  width->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
  Offer({width, count, depth});
  EXPECT_THAT(members.Lines(), ElementsAre("Block.1\\Depth")) << "A hidden parameter is listed only under All.";
  Offer({count, depth});
  EXPECT_THAT(members.Lines(), ElementsAre("Block.1\\Depth"));
  Offer({count});
  EXPECT_THAT(filters.Selected(), ElementsAre("All"));

  // Renaming puts depth under the filter for renamed parameters, but its row and its lookup name
  // remain the path, so Bore finds nothing. Count is found although the latest offer left it out.
  depth->Rename("Bore");
  Offer({width, depth});
  filters.SelectRow("Renamed parameters");
  EXPECT_THAT(members.Lines(), ElementsAre("Block.1\\Depth"));
  EXPECT_EQ(wizard->GetParameterFromName("Block.1\\Depth"), depth);
  EXPECT_EQ(wizard->GetParameterFromName("Count"), count);
  EXPECT_FALSE(wizard->GetParameterFromName("Bore"));
}

TEST_F(DictionaryWizard, FindsByNameWhatIsOfferedAfterTheFirstSearch) {
  Open();
  EXPECT_EQ(wizard->GetParameterFromName("Width"), width);
  // Height does not exist at the first lookup, so the names known then must be extended by the new
  // offer. Width is missing from that offer and still has to be found.
  const TestParameter height = part.AddLength("Height", "2mm");
  Offer({height, count});
  EXPECT_EQ(wizard->GetParameterFromName("Height"), height);
  EXPECT_EQ(wizard->GetParameterFromName("Width"), width);
  EXPECT_FALSE(wizard->GetParameterFromName("Heigh"));
}

TEST_F(DictionaryWizard, ShowsTheValueOfTheFocusedParameterUnlessItIsAFeatureOrAPublication) {
  const YORIRymParmFactory_var factory = YORParmDictionary::GetVolatileFactory();
  const YORIRymParm_var published =
      YORIRymTechnoFactory_var(factory)->CreateTechnoParameter(width->Type(), "Span", "Bracket.1!Span", width);
  auto dialog = Open();
  Offer({width, factory->CreateObjectReference(block), published});
  auto members = dialog.List("parameters_list");

  // Rows count from 0, so 1 is the reference to block and 2 the publication. Highlighting width
  // first fills the name field; the empty text afterwards therefore shows that selecting the row
  // cleared it, while the highlight stays on width.
  for (const int line : {1, 2}) {
    user.Do([&] { wizard->HighlightParameter(width); });
    EXPECT_EQ(dialog.Text("NameValue/Name"), "Width");
    members.SelectLines({line});
    EXPECT_EQ(dialog.Text("NameValue/Name"), "");
    EXPECT_THAT(user.Highlighted(), ElementsAre(width));
  }
  EXPECT_EQ(wizard->GetParameterFromName("Block.1")->OwningObject(), block);
  dialog.List("type_list_").SelectRow("Publications");
  EXPECT_THAT(members.Lines(), ElementsAre("Span"));

  answers.switches.knowledgeLevel = 11;
  Open().List("parameters_list").SelectRow("Block.1\\Depth");
  EXPECT_EQ(dialog.Text("help_label"), "Block.1\\Depth = 5mm");
}

TEST_F(DictionaryWizard, DoubleClickGivesAFunctionsCallAndAnyOtherLinesText) {
  auto dialog = Open();
  auto categories = dialog.List("category_list");
  auto members = dialog.List("parameters_list");
  EXPECT_THAT(categories.Lines(), ElementsAre("Parameters", "Mathematics", "Text", "Lists", "Units", "Constants"));

  categories.SelectRow("Mathematics");
  EXPECT_FALSE(dialog.Shows("frType"));
  members.DoubleClick("max(x: Real, y: Real): Real");
  categories.SelectRow("Units");
  user.Do([&] { wizard->HighlightParameter(width); });
  EXPECT_THAT(members.Selected(), IsEmpty());
  members.DoubleClick("deg");
  categories.SelectRow("Constants");
  members.DoubleClick("PI");
  categories.SelectRow("Parameters");
  EXPECT_TRUE(dialog.Shows("frType"));
  members.DoubleClick("Count");

  // The call to max has two arguments, hence one comma, and the marker word stands where the first
  // argument goes. Other rows come through as their own text.
  EXPECT_THAT(inserted, ElementsAre("max(Mets_toi_la_petit_curseur,)", "deg", "PI", "Count"));
}

TEST_F(DictionaryWizard, TypeOfTheRelationDecidesItsFunctionsAndWhetherThereAreKeywords) {
  auto& vocabulary = standin::language::Vocabulary::Current();
  const auto add = [&](const char* name, unsigned usage, bool visible = true) {
    vocabulary.Add("YORPackageMethodList",
                   {.name = name, .arguments = {}, .result = {}, .body = {}, .usage = usage, .visible = visible});
  };
  add("InRule", YORRymUsage::kRule);
  add("InCheck", YORRymUsage::kCheck);
  add("InAction", YORRymUsage::kAction);
  add("InEquations", YORRymUsage::kEquations);
  add("Hidden", YORRymUsage::kAnywhere, false);

  // The second column is the added function expected under Lists, the third the category in row 1.
  // A law or a missing type gets the functions of a check, but without a type there are no
  // keywords and Mathematics moves up.
  const std::tuple<YORIRymType_var, const char*, const char*> cases[] = {
      {RelationExpPgType(), "InRule()", "Keywords"},
      {RelationExpCtrType(), "InCheck()", "Keywords"},
      {LawType(), "InCheck()", "Keywords"},
      {ActionType(), "InAction()", "Keywords"},
      {RelationExpEquType(), "InEquations()", "Mathematics"},
      {nullptr, "InCheck()", "Mathematics"},
  };
  for (const auto& [type, function, secondCategory] : cases) {
    SCOPED_TRACE(type ? type->Name() : "no type");
    auto dialog = Open<YORVudRuleCheckWizard>(type);
    EXPECT_EQ(dialog.List("category_list").SelectRow("Lists").Lines()[1], secondCategory);
    EXPECT_THAT(dialog.List("parameters_list").Lines(),
                ElementsAre(HasSubstr("Size"), HasSubstr("GetItem"), HasSubstr("IndexOf"), function));
  }
}

TEST_F(DictionaryWizard, FocusedWordBecomesTheHelpTopicOfTheActiveCommand) {
  user.Do([] { new IdleCommand; });
  auto dialog = Open<YORVudRuleCheckWizard>(RelationExpPgType());
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Keywords", "let", "#statements"},
      {"Mathematics", "sqrt(x: Real): Real", "#functions"},
      {"Constants", "PI", "#values"},
      {"Units", "mm", "SetLongHelpId "},
  };
  for (const auto& [category, member, page] : cases) {
    // Cleared for each case because the match wants exactly one call for both row selections
    // together. For mm that call ends right after its name and a blank, so the topic is empty.
    answers.calls.clear();
    dialog.List("category_list").SelectRow(category);
    dialog.List("parameters_list").SelectRow(member);
    EXPECT_THAT(answers.calls, ElementsAre(EndsWith(page)));
  }
}

}  // namespace
