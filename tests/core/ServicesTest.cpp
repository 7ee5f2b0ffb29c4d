/*
 * Exercises the static helpers of YORPuxServices on a small part, with the replies of host, user
 * and storage scripted through the fixture. Most tests build parameters, make a call and compare
 * what it returns or leaves behind. Name checks depend on the shared YOREditorContext, whose root
 * and list of literals outlive a call, so some tests set the root or forget the literals first.
 * The loop tests at the end give the part a relation that clashes with another, then answer the
 * question that CheckCycleOrConflicts raises from what the error manager holds.
 */
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/tree.h"
#include "standin/documents/Part.h"
#include "standin/knowledge/Types.h"
#include "standin/language/Function.h"
#include "standin/mechanical/UserFeatures.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using Services = YORPuxServices;
using NameError = Services::NameError;
using testing::FieldsAre;

class SharedServices : public UserTest {};

TEST_F(SharedServices, PreferenceIsReadOnlyAsTheTypeItWasWrittenWith) {
  Services::SetDialogPreference("Incremental", 1);
  Services::SetDialogPreference("sposition", 0.25);
  Services::SetDialogPreference("WizardTypeSelected", "Länge");

  // The 7 is a marker: a refused read returns E_FAIL and must leave the caller's variable
  // untouched. The preference was stored as the int 1, and is not converted to double.
  double number = 7;
  EXPECT_EQ(Services::GetDialogPreference("Incremental", number), E_FAIL);
  EXPECT_EQ(number, 7);
  // The type of the fallback selects the type that is read. Each fallback differs from the stored
  // value, so a lookup that missed would show up as 0, 0.5 or an empty text.
  EXPECT_EQ(Services::DialogPreferenceOr("Incremental", 0), 1);
  EXPECT_EQ(Services::DialogPreferenceOr("sposition", 0.5), 0.25);
  // The type is spelled out because a string literal would not deduce YORUnicodeString.
  EXPECT_EQ(Services::DialogPreferenceOr<YORUnicodeString>("WizardTypeSelected", ""), "Länge");
  EXPECT_FALSE(std::filesystem::is_empty(host.ConfigurationFolder()));
}

TEST_F(SharedServices, NewNameMustBeFreeAndHoldNoSeparator) {
  // This is the parameter to be renamed in the cases below, so "Width" tests that a parameter's
  // own present name does not count as taken. "Wall Thickness" differs from the existing name in
  // case alone and is free, while the backquoted form is the same name as the bare one.
  const auto width = part.AddLength("Width");
  part.AddLength("wall thickness");
  const struct {
    const char* name;
    NameError error;
  } cases[] = {{"Width", NameError::None},
               {"Wall Thickness", NameError::None},
               {"år", NameError::None},
               {"wall thickness", NameError::Taken},
               {"`wall thickness`", NameError::Taken},
               {"a\\b", NameError::ForbiddenCharacter},
               {"a¥b", NameError::ForbiddenCharacter}};
  for (const auto& [name, error] : cases) {
    EXPECT_THAT(Services::CanIChangeNameOfParm(name, width, part), FieldsAre(error == NameError::None, error)) << name;
    EXPECT_THAT(Services::CanIChangeLocalNameOfParm(name, width), FieldsAre(error == NameError::None, error)) << name;
  }
  // An empty name splits the two checks: the first accepts it, the local one refuses it. Both
  // report NameError::None, so a caller has to test the result itself and not just the error.
  EXPECT_THAT(Services::CanIChangeNameOfParm("", width, part), FieldsAre(true, NameError::None));
  EXPECT_THAT(Services::CanIChangeLocalNameOfParm("", width), FieldsAre(false, NameError::None));
  // Local names compete below their own feature. Depth sits under Block.1, so it may be called
  // Width although the part has a Width of its own.
  EXPECT_TRUE(Services::CanIChangeLocalNameOfParm("Width", part.AddFeature("Block.1").AddLength("Depth")));
  // The quoted text that counted as taken above is not found by this lookup, so the two are not
  // interchangeable.
  EXPECT_FALSE(Services::IsThereParmWithGivenName(part.ParameterSet(), "`wall thickness`"));
}

TEST_F(SharedServices, NameCheckSeesParametersMadeSinceTheCacheAndKeepsTheRoot) {
  YOREditorContext& context = YOREditorContext::current_;
  const auto width = part.AddLength("Width");
  context.SetRoot(part);
  // Reading the literals here, before Height is made, leaves a list that lacks it. The check that
  // follows must still find Height taken.
  context.GetLiterals();
  part.AddLength("Height");
  EXPECT_EQ(Services::CanIChangeNameOfParm("Height", width, part).error, NameError::Taken);

  const TestPart other("Plate");
  context.SetRoot(part);
  // Height is taken in the root part but free in Plate, so the check has to search the part it is
  // given. It must also put the root back, as the last expectation shows.
  EXPECT_TRUE(Services::CanIChangeNameOfParm("Height", other.AddLength("Width"), other));
  EXPECT_EQ(context.GetRoot(), part);
}

TEST_F(SharedServices, PastedParameterIsRenumberedUntilItsNameIsFree) {
  // Occupies the number after Gap.1, so that case has to move on to Gap.3.
  part.AddLength("Gap.2");
  // A number after the last dot is counted up; otherwise .1 is appended. Side2 has no dot and
  // becomes Side2.1, and "End." has nothing after its dot and becomes "End..1". Big.2147483647
  // already holds the largest signed 32-bit value and Huge exceeds it, so their digits are kept as
  // part of the name. Names that are not plain identifiers, such as 42.1, come back in backquotes.
  const std::pair<const char*, const char*> cases[] = {
      {"Length", "Length.1"}, {"Gap.1", "Gap.3"},   {"Side2", "Side2.1"},
      {"Hole.0", "Hole.1"},   {"42", "`42.1`"},     {"Big.2147483647", "Big.2147483647.1"},
      {"a b", "`a b.1`"},     {"End.", "`End..1`"}, {"Huge.99999999999", "Huge.99999999999.1"}};
  for (const auto& [name, expected] : cases) {
    // The same name is added twice to force the clash; the second parameter plays the pasted one.
    part.AddLength(name);
    const auto pasted = part.AddLength(name);
    // A list of literals kept from the previous round would not hold the two parameters just
    // added.
    YOREditorContext::current_.ForgetLiterals();
    Services::UpdatePastedObjectNameFromRoot(pasted);
    EXPECT_EQ(pasted.Name(), expected);
  }
}

TEST_F(SharedServices, PastedParameterTakesTheFirstNumberAfterARunOfTakenOnes) {
  YORListValYORBaseUnknown_var others;
  for (const char* name : {"Length.1", "Length.2", "Length.3", "Length.4", "Length.5", "Length.7"}) {
    others.Append(part.AddLength(name));
  }
  // Made under a free name and then given the clashing one. Counting from Length.1 passes 2 to 5
  // and stops at 6, the first gap, even though Length.7 exists.
  const auto pasted = part.AddLength("Length.9");
  pasted->SetLocalName("Length.1");

  Services::UpdatePastedObjectNameFromRoot(pasted, &others);

  EXPECT_EQ(pasted.Name(), "Length.6");
}

// Below a feature the name from the root is a path, which the local name cannot be given whole.
TEST_F(SharedServices, PastedParameterKeepsItsKindOfName) {
  const auto block = part.AddFeature("Block.1");
  const YORListValYORBaseUnknown_var others = {block.AddLength("Depth"), block.AddLength("Depth.1"),
                                               part.AddLength("Width")};
  const auto local = block.AddLength("Depth");
  const auto renamed = block.AddLength("Side");
  // Rename gives the parameter a name of its own in place of its path, while its local name stays
  // Side. The clash with the part's Width must therefore be solved through Rename, and that of
  // Depth through the local name.
  renamed->Rename("Width");

  Services::UpdatePastedObjectNameFromRoot(local, &others);
  Services::UpdatePastedObjectNameFromRoot(renamed, &others);

  EXPECT_EQ(local.Name(), "Block.1\\Depth.2");
  EXPECT_EQ(renamed.Name(), "Width.1");
  EXPECT_EQ(renamed->LocalName(), "Side");
}

TEST_F(SharedServices, RenumberingEndsWhenTheHostKeepsTheName) {
  const auto block = part.AddFeature("Block");
  const YORListValYORBaseUnknown_var others = {part.AddLength("Block")};
  // The reference shows the name of the feature it refers to, and that name is also in the list.
  // Since it still reads Block afterwards, a loop that ran until the name became free would never
  // end.
  const TestParameter reference(standin::Parameter::ReferenceTo(part->GetContainer(), *block));

  Services::UpdatePastedObjectNameFromRoot(reference, &others);

  EXPECT_EQ(reference.Name(), "Block");
}

TEST_F(SharedServices, CreationCommentNamesTheKindTheUserAndTheDate) {
  // Longer than the comment accepts: 100 of the 150 letters are expected back.
  answers.system.loginName = std::string(150, 'a');
  answers.system.now = 1'000'036'800;  // noon on 9 September 2001, universal time
  // The day depends on the local time zone. Noon universal time is still the 9th twelve hours to
  // the west, but already the 10th from twelve hours to the east, so the pattern takes both.
  EXPECT_THAT(Services::ComputeCreationComment(nullptr, "Law").comment.Utf8(),
              testing::MatchesRegex("Law created by a{100} 09/(09|10)/01"));

  // While a record is captured, user and date are replaced by fixed texts, which keeps the result
  // the same on every run.
  answers.record.capturing = true;
  part.AddLength("Width");
  // The relation decides the kind: a check is passed, so the comment says Check despite the
  // argument "Formula".
  EXPECT_THAT(Services::ComputeCreationComment(part.AddCheck("Check.1", "Width > 0mm"), "Formula"),
              FieldsAre("Check created by RECORD_USER DD/MM/YYYY", YORRymContext::RelationExpCtrType()));
  // Sketch is not a kind that the function knows, so the "created by" part is left out and the
  // type is null.
  EXPECT_THAT(Services::ComputeCreationComment(nullptr, "Sketch"), FieldsAre("RECORD_USER DD/MM/YYYY", nullptr));
}

TEST_F(SharedServices, CopiedUserInfoAddsURLsAndKeepsACommentThatTheSourceLacks) {
  const auto source = part.AddLength("Width");
  const auto target = part.AddLength("Height");
  source->SetURL({"a.html", "A"});
  target->SetURL({"b.html", "B"});
  target->SetComment("Kept");

  // The source has no comment yet, so the target's survives. URLs are added behind those that the
  // target already has, which puts b.html before a.html.
  Services::CopyUserInfo(source, target);
  EXPECT_THAT(target->GetURLs(), ElementsAre(YORUserURL{"b.html", "B"}, YORUserURL{"a.html", "A"}));
  EXPECT_EQ(target->GetComment(), "Kept");

  source->SetComment("Copied");
  Services::CopyUserInfo(source, target);
  EXPECT_EQ(target->GetComment(), "Copied");
}

TEST_F(SharedServices, UserFeatureTranslatesTheNamesAndValuesThatItKnows) {
  const auto head = TestFeature(standin::AddUserFeature(*part, "Bolt.1", "Bolt")).AddString("Head");
  head->Options()->SetAuthorizedTexts({"hex", "round"});

  // The translation belongs to the user feature Bolt: the same relative name on a plain parameter
  // of the part just loses its backquotes.
  EXPECT_EQ(Services::GetNLSUdfParameterRelativeName(head, "`Head`"), "Head shape");
  EXPECT_EQ(Services::GetNLSUdfParameterRelativeName(part.AddString("Head"), "`Head`"), "Head");
  // Values are numbered from 1. The second has no translation and is returned as written, and 3
  // lies past the end and gives an empty text.
  EXPECT_EQ(Services::GetNLSUdfParameterValue(head, 1), "Hexagonal");
  EXPECT_EQ(Services::GetNLSUdfParameterValue(head, 2), "round");
  EXPECT_EQ(Services::GetNLSUdfParameterValue(head, 3), "");

  answers.switches.knowledgeLevel = 12;
  EXPECT_EQ(Services::GetNLSUdfParameterRelativeName(head, "Head"), "Head");
}

TEST_F(SharedServices, EnumerationIsShownByTheNameOfItsValue) {
  const auto metal = part.AddParameter(standin::DeclareEnumeration("Metal", {"Steel", "Brass"}), "Metal", "Brass");
  EXPECT_EQ(Services::Show(metal), "Brass");
  metal->Unset();
  EXPECT_EQ(Services::Show(metal), "");
  EXPECT_EQ(Services::Show(part.AddLength("Width", "12mm")), "12mm");
  EXPECT_EQ(Services::Show(nullptr), "");
  // The type claims to be an enumeration but was not declared with values, so there is no name to
  // show and the call throws instead of returning an empty text.
  EXPECT_THROW(Services::Show(part.AddParameter(standin::DeclareType("Odd", YORRymContext::EnumType()), "Odd")),
               YORError);
}

TEST_F(SharedServices, PastedCallHasTheCaretAtItsFirstArgument) {
  using enum YORRymSignatureKind;
  // For a method the count includes the object it is called on, so 2 leaves one argument and 4
  // leaves three, written as two commas. A function has no such object: 2 gives one comma. A
  // member, and a constructor without arguments, get no parentheses.
  const std::tuple<YORRymSignatureKind, int, const char*> cases[] = {
      {Method, 0, "->f()"}, {Method, 1, "->f()"},   {Method, 2, "->f(|)"}, {Method, 4, "->f(|,,)"}, {Member, 1, "->f"},
      {Function, 0, "f()"}, {Function, 2, "f(|,)"}, {Constructor, 0, "f"}, {Constructor, 1, "f(|)"}};
  for (const auto& [kind, count, expected] : cases) {
    standin::language::Function::Definition definition{.name = "f", .kind = kind};
    definition.arguments.AppendAll(std::vector<YORRymTypedName>(count));
    const YORUnicodeString text = Services::GetStringToPasteInEditor(YORMake<standin::language::Function>(definition));
    // The marker that stands for the caret is swapped for a bar, to keep the expected texts short.
    EXPECT_EQ(text.ReplacedAll("Mets_toi_la_petit_curseur", "|"), expected);
  }
}

TEST_F(SharedServices, HighlightingFillsTheChosenSet) {
  const auto width = part.AddLength("Width");
  const auto height = part.AddLength("Height");

  Services::HighlightElement(width, false);
  // With false the set is added to, so Width stays, and the null entry is skipped.
  Services::HighlightElements({height, nullptr}, false);
  EXPECT_THAT(user.Highlighted(), ElementsAre(width, height));

  // True empties the chosen set first. The preselection is separate, so the two highlighted
  // elements remain.
  Services::HighlightElement(height, true, Services::HighlightSet::Preselected);
  EXPECT_THAT(YORFrmEditor::GetCurrentEditor()->GetPSO()->Elements(), ElementsAre(height->BuildPath()));
  EXPECT_THAT(user.Highlighted(), SizeIs(2));

  // An empty list with true is the way to clear the set.
  Services::HighlightElements({}, true);
  EXPECT_THAT(user.Highlighted(), IsEmpty());
}

TEST_F(SharedServices, TreeGivesThePathAndTheNodeOfAnObject) {
  const auto sketch = part.AddBody("Body").AddSketch("Sketch.1");
  // This feature has no place in the tree, so its path consists of itself alone. The sketch's path
  // is dumped from the leaf up to the part.
  const YORBaseUnknown_var unseen = part->GetContainer()->Create(standin::Feature::kLateType, "Unseen");

  EXPECT_EQ(Services::DumpPathElement(Services::buildPathElement(sketch)), "/Sketch.1/Body/Bracket\n");
  EXPECT_EQ(Services::buildPathElement(unseen), YORPathElement(unseen));
  // Highlighting an object outside the tree has to pass quietly and not disturb the call for the
  // sketch.
  Services::Highlight(unseen, true);
  Services::Highlight(sketch, true);
  EXPECT_TRUE(NodeOf(sketch)->IsHighlighted());

  part.Close();
  // Once the part is closed, the path of its sketch is empty, not a path of one element.
  EXPECT_FALSE(Services::buildPathElement(sketch));
}

TEST_F(SharedServices, DataManagementWarnings) {
  const auto rule = part.AddRule("Rule.1", "");
  EXPECT_FALSE(Services::hasQMBProxies(rule));
  answers.storage.proxyHolders = {"Rule.1"};
  EXPECT_TRUE(Services::hasQMBProxies(rule));
  // The part counts as well because it contains the rule, while a parameter beside the rule does
  // not.
  EXPECT_TRUE(Services::hasQMBProxies(part));
  EXPECT_FALSE(Services::hasQMBProxies(part.AddLength("Width")));
  // The holder is still listed, yet the answer turns false once containers are clusters.
  answers.storage.containersAreClusters = true;
  EXPECT_FALSE(Services::hasQMBProxies(rule));

  answers.storage.whySavingIsUnsafe = "It is checked in.";
  // Scripts two boxes, the general warning and then the reason given by the storage, which the
  // second call takes from the message of IsPDMSafeSavable.
  const Answering boxes(Told("YORRymParamFrame", "YORRymParamFrame.QMBProxiesWarning.Text"), Told("checked in"));
  Services::displayQMBProxiesWarning();
  Services::ShowMessageIfNotPDMSafeSavable(YORMainWindow(), YORRymParmServices::IsPDMSafeSavable(rule).message);
}

// Stands in for the active workshop; the name it returns is what the deletion check is tested
// against.
class KnowledgeWorkshop : public YORIUIActivate {
 public:
  YORString GetWorkshopName() const override { return "KnowledgeBrim"; }
};

TEST_F(SharedServices, RelationSetCannotBeDeletedFromAKnowledgeWorkshop) {
  EXPECT_TRUE(Services::IsRelSetDeletable(part.RelationSet()));

  YORPathElement active(part);
  // The same relation set was deletable before the workshop joined the active path. The parameter
  // set stays deletable even then.
  active.AddChildElement(YORMake<KnowledgeWorkshop>());
  YORFrmEditor::GetCurrentEditor()->SetUIActivePath(active);
  EXPECT_FALSE(Services::IsRelSetDeletable(part.RelationSet()));
  EXPECT_TRUE(Services::IsOptSetDeletable(part.ParameterSet()));
}

// Starts each test with Width driven by a formula, so a rule that also writes Width makes a
// conflict.
class LoopQuestion : public UserTest {
 protected:
  // Gives a new rule that body, and has the user answer for the loop that it makes.
  bool GoesOn(const YORUnicodeString& body, const Reply& reply) {
    rule = part.AddRule("Rule", "");
    // Opened before the body changes, so it sees the loop that the change causes. The check must
    // have used up that error by the time it returns, whatever the answer was.
    const YORErrorScope errors;
    rule->ChangeBody({body, YORParmDictionary::VisibleParms(part, true)});
    const Answering answering(reply);
    const bool goesOn = Services::CheckCycleOrConflicts(YORDovErrorManager::Instance(), part);
    EXPECT_THAT(errors.Errors(), IsEmpty());
    return goesOn;
  }

  static Reply Question(const std::string& key, YORAnswer answer) {
    return Asked("YORPuxServices", "YORPuxServices." + key, answer);
  }

  // Must stay above formula: members are initialized in the order of declaration, and the formula
  // needs the parameter.
  TestParameter width = part.AddLength("Width");
  TestRelation formula = part.AddFormula(width, "1mm");
  TestRelation rule;
};

// Cancel stops, while No and Yes both go on. After No the formula still drives Width, so the next
// rule meets the same conflict; Yes deactivates the formula and the rule's 2mm arrives.
TEST_F(LoopQuestion, OnlyYesHandsAParameterOverToTheNewRelation) {
  EXPECT_FALSE(GoesOn("Width = 2mm", Question("ConflictQuestion", Cancel)));
  EXPECT_TRUE(GoesOn("Width = 2mm", Question("ConflictQuestion", No).Saying("Width (Formula.1),\n")));
  EXPECT_EQ(width->DrivingRelation(), formula);

  EXPECT_TRUE(GoesOn("Width = 2mm", Question("ConflictQuestion", Yes)));
  EXPECT_FALSE(formula->IsActive());
  EXPECT_EQ(width.Text(), "2mm");
}

// For an applicative formula another question is asked, and here No stops. Yes goes on but leaves
// the formula active.
TEST_F(LoopQuestion, RelationOfTheApplicationIsNeverDeactivated) {
  formula->SetState(YORIRymNaming::State::Applicative);
  EXPECT_FALSE(GoesOn("Width = 2mm", Question("NoUserConflictQuestion", No)));
  EXPECT_TRUE(GoesOn("Width = 2mm", Question("NoUserConflictQuestion", Yes)));
  EXPECT_TRUE(formula->IsActive());
}

TEST_F(LoopQuestion, LongConflictListsTheFirstTenAndTheLast) {
  std::string body;
  // The lambda keeps its own count between calls, so the second call adds just P12 to the body and
  // to the part.
  auto addUpTo = [&, count = 0](int last) mutable {
    while (count < last) {
      const std::string name = "P" + std::to_string(++count);
      part.AddFormula(part.AddReal(name), "1")->Rename("F" + name);
      body += name + " = 2\n";
    }
  };
  // With eleven conflicts, the first ten and the last cover the whole list and no dots are needed.
  // With twelve, P11 gives way to the dots.
  addUpTo(11);
  GoesOn(body, Reply(No).Saying("P10 (FP10),\nP11 (FP11),\n"));
  addUpTo(12);
  GoesOn(body, Reply(No).Saying("P10 (FP10),\n...\nP12 (FP12),\n"));
}

TEST_F(LoopQuestion, EachOtherKindOfLoopHasItsQuestion) {
  // Twice is computed from Side, so a rule that sets Side from Twice closes a circle.
  part.AddFormula(part.AddLength("Twice"), "2 * " + part.AddLength("Side").Name());
  EXPECT_FALSE(GoesOn("Side = Twice", Question("CycleQuestion", No).Saying("Twice")));
  // Ends the first cycle before the next body is tried. That body switches off the very rule it
  // belongs to, through the path of its Activity.
  rule->Remove();
  EXPECT_TRUE(
      GoesOn(part.RelationSet().Name() + "\\Rule\\Activity = false", Question("SelfActivityCycleQuestion", Yes)));

  const YORErrorScope errors;
  // With no loop reported, the check goes on without asking anything.
  EXPECT_TRUE(Services::CheckCycleOrConflicts(YORDovErrorManager::Instance(), part));
  // Thrown by hand, to reach the question for constraints with a loop that names no parameters.
  const auto withoutParameters = YORMake<YORVUDDovLoopDetected>("Loop");
  withoutParameters->kind = YORVUDDovLoopDetected::Kind::Constraints;
  YORDovErrorManager::Instance()->Throw(withoutParameters);
  const Answering answering(Question("ConstraintQuestion", No));
  EXPECT_FALSE(Services::CheckCycleOrConflicts(YORDovErrorManager::Instance(), part));
}

}  // namespace
