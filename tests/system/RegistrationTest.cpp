// What the module enters in the host's dictionary when it is loaded, read back through the loaded library, and every
// command that it enters started with no document, with nothing selected and with something that it can work on.
#include <dlfcn.h>

#include <map>
#include <set>

#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Session.h"
#include "standin/frame/Gestures.h"
#include "standin/knowledge/RelationKinds.h"
#include "standin/toolkit/Display.h"
#include "standin/toolkit/Input.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"

namespace {

using standin::Dictionary;

// What a command is started on.
enum class On { Parameter, TwoLengths, Formula, Rule, Law, ParameterSet, RelationSet, Table, Part };

// The name serves three checks: it is the key in the dictionary, with "fctCreate" before it the
// exported factory, and the class that the started command reports.
struct CommandRow {
  const char* name;
  On fitting;
};

// This table is both the list of what must be entered and the list of what gets started. A new
// command needs a row here, with an object it can work on, and the count in the registration test
// raised by one.
const CommandRow kCommands[] = {
    {"YORCreateDTCmd", On::Part},
    {"YORDTAddRowCmd", On::Table},
    {"YORDTExportContentCmd", On::Table},
    {"YORDTSynchroDlg", On::Table},
    {"YORDTSynchroHaldenCmd", On::Table},
    {"YOREquivalentDimensionsCmd", On::TwoLengths},
    {"YORHideShowParamCmd", On::Parameter},
    {"YORHideShowRelCmd", On::Formula},
    {"YORKnowledgeDebugDialog", On::Part},
    {"YORListCmd", On::TwoLengths},
    {"YORMeskActivateCmd", On::Rule},
    {"YORMeskEditorCmd", On::RelationSet},
    {"YORModifyDTCmd", On::Table},
    {"YORParamEditorCmd", On::Parameter},
    {"YORParameterSetCmd", On::ParameterSet},
    {"YORPuxAddParameterSetCmd", On::ParameterSet},
    {"YORPuxAddParametersCmd", On::Part},
    {"YORPuxAddRelationSetCmd", On::RelationSet},
    {"YORPuxCommentURLDlg", On::Parameter},
    {"YORPuxParamLockCmd", On::Parameter},
    {"YORPuxRelReorderCmd", On::Formula},
    {"YORPuxRelationUpgradeCmd", On::Formula},
    {"YORPuxReorderCmd", On::Parameter},
    {"YORPuxRunVBScriptCmd", On::Rule},
    {"YORPuxTestInstanceCmd", On::Part},
    {"YORQuickFormulaCmd", On::Parameter},
    {"YORQuickReplaceCmd", On::Parameter},
    {"YORRelationSetCmd", On::RelationSet},
    {"YORRymRenameCmd", On::Parameter},
    {"YORRymSelectionMultiDocCmd", On::Parameter},
    {"YORRymUseAsFunctionCmd", On::Rule},
    {"YORSynchroExternalParamCmd", On::Parameter},
    {"YORVudActivateFormulaCmd", On::Formula},
    {"YORVudDeactivateFormulaCmd", On::Formula},
    {"YORVudDelayedInfosDlg", On::Part},
    {"YORVudDelayedInfosDlg2", On::Part},
    {"YORVudDeleteFormulaCmd", On::Formula},
    {"YORVudFormulaEditorCmd", On::Parameter},
    {"YORVudLawCmd", On::Law},
    {"YORVudLawEditorCmd", On::Law},
    {"YORVudMeasureUpdateCmd", On::Parameter},
    {"YORVudPatternSubMenuCmd", On::Parameter},
    {"YORVudRuleCheckEditorCmd", On::Rule},
};

// The late type and the further ones form one list, compared in order with what the class says it
// extends. Each interface must then be bound for each of those late types, except for components,
// where the late type is not looked at.
struct ImplementationRow {
  const char* lateType;
  const char* name;
  YORComponentKind kind;
  std::vector<const char*> furtherLateTypes;
  std::vector<const char*> interfaces;  // "(BOA)" after a name: made by a CreateBOA function
};

// The kind decides how a row is checked: for kComponent neither the late types nor the bindings
// per slot are compared, so its "YORnull" is never looked up.
constexpr auto kComponent = YORComponentKind::Component;
constexpr auto kData = YORComponentKind::DataExtension;
constexpr auto kCode = YORComponentKind::CodeExtension;
constexpr auto kInterface = YORComponentKind::InterfaceExtension;

// Shared lists still count in full for each row that uses them, so a name added here raises the
// expected number of bindings by the number of those rows.
const std::vector<const char*> kNavigation = {"YORINavigateFilter", "YORINavigateObject", "YORINavigateObjectModify"};
const std::vector<const char*> kNodeDecoration = {"YORINavigModify"};
// Each of these six has an entry for "DesignTable" in the table of conditions, so a change here
// has to be matched there.
const std::vector<const char*> kLinkOfTable = {"YORIBreak",
                                               "YORIExternalLinkAction",
                                               "YORIExternalLink",
                                               "YORIExternalLinkRefresh",
                                               "YORIExternalLinkType",
                                               "YORIExternalLinkValuate"};

// clang-format off
const ImplementationRow kImplementations[] = {
    {"DesignTable", "YORDTPartLinksImpl", kCode, {}, kLinkOfTable},
    {"DesignTable", "YORDesignTableEdit", kData, {}, {"YORIEdit"}},
    {"DesignTable_node", "YORDesignTableGraphModify", kData, {}, {"YORINavigElement", "YORINavigModify"}},
    {"DesignTable", "YORDesignTableGraphNavig", kCode, {}, kNavigation},
    {"DTSheet", "YORSheetCCP", kCode, {}, {"YORICutAndPastable"}},
    {"DTSheet_node", "YORSheetGraphModify", kData, {}, kNodeDecoration},
    {"DTSheet", "YORSheetGraphNavig", kCode, {}, {"YORINavigateObject", "YORINavigateObjectModify"}},
    {"DTSheet", "YORSheetSubMenu", kData, {}, {"YORIContextualSubMenu"}},
    {"EquivalentDimensions", "YOREquivalentDimensionsEdit", kData, {}, {"YORIEdit"}},
    {"EquivalentDimensions", "YOREquivalentDimensionsGraphNavig", kCode, {}, kNavigation},
    {"EquivalentDimensions", "YOREquivalentDimensionsIcon", kCode, {}, {"YORIIcon"}},
    {"EquivalentDimensions", "YOREquivalentDimensionsSubMenu", kData, {}, {"YORIContextualSubMenu"}},
    {"EquivalentDimensions_node", "YORPuxEquivalentDimensionsGraphModify", kData, {}, kNodeDecoration},
    {"ListType", "YORVudListCCP", kCode, {}, {"YORICutAndPastable"}},
    {"ListType_node", "YORPuxListGraphModify", kData, {}, {"YORINavigElement", "YORINavigModify"}},
    {"ListType", "YORListEdit", kData, {}, {"YORIEdit"}},
    {"ListType", "YORListGraphNavig", kCode, {}, {"YORINavigateObject"}},
    {"ListType", "YORListSubMenu", kData, {}, {"YORIContextualSubMenu"}},
    {"ListType", "YORList3DGeoVisuExt", kData, {}, {"YORI3DGeoVisu"}},
    {"vudVBScript", "YORVudVBScriptCCP", kCode, {}, {"YORICutAndPastable"}},
    {"vudVBScript_node", "YORVudGraphModify", kData, {"vudAction_node", "vudReaction_node", "vudPattern_node"},
     {"YORINavigElement", "YORINavigModify"}},
    {"vudVBScript", "YORVudGraphNavig", kCode, {"vudAction", "vudReaction", "vudPattern"}, kNavigation},
    {"RelationExpEqu", "YORVudSOEIcon", kCode, {}, {"YORIIcon"}},
    {"RelationExpEqu_node", "YORRelExpEquGraphModify", kData, {}, kNodeDecoration},
    {"vudPattern", "YORVudPatternSubMenu", kData, {}, {"YORIContextualSubMenu"}},
    {"RelationSet", "YORSets3DGeoVisuExt", kData, {"ParameterSet"}, {"YORI3DGeoVisu"}},
    {"RelationSet", "YORVudSetsCCP", kCode, {"ParameterSet", "VudMacrosSet"}, {"YORICutAndPastable"}},
    {"RelationSet_node", "YORRelSetGraphModify", kData, {}, kNodeDecoration},
    {"RelationSet", "YORRelSetGraphNavig", kCode, {}, {"YORINavigateFilter", "YORINavigateObject"}},
    {"YORnull", "YORVudRecursiveTimerVisitor", kComponent, {}, {"YORIVisitor (BOA)"}},
    {"YORnull", "YORParameterEditor", kComponent, {}, {"YORIParameterEditor"}},
    {"Loop_node", "YORLoopGraphModify", kData, {}, kNodeDecoration},
    {"Loop", "YORLoopGraphNavig", kCode, {}, kNavigation},
    {"Loop", "YORLoopSubMenu", kData, {}, {"YORIContextualSubMenu"}},
    {"Behaviour", "YORBehaviourCCP", kCode, {}, {"YORICutAndPastable"}},
    {"Behaviour_node", "YORBehaviourGraphModify", kData, {}, kNodeDecoration},
    {"Behaviour", "YORBehaviourNavigateFilter", kCode, {}, {"YORINavigateFilter"}},
    {"PLXExtract", "YORRymAddParametersDlgImpl", kCode, {}, {"YORIRymAddParametersDlg"}},
    {"ConstraintSatisfaction_node", "YORRymCntSatisfactionGraphModify", kData, {}, kNodeDecoration},
    {"ConstraintSatisfaction", "YORRymCntSatisfactionIcon", kCode, {}, {"YORIIcon"}},
    {"RymLaw_node", "YORRymLawGraphModify", kData, {}, kNodeDecoration},
    {"RymLaw", "YORLawEdit", kData, {}, {"YORIEdit"}},
    {"Literal", "YORRymParamFrameImpl", kCode, {"YORRymParm", "YORSpecNewLitt"}, {"YORIRymParamFrame"}},
    {"Literal", "YORRymParmCCP", kData, {"YORSpecNewLitt"}, {"YORICutAndPastableAdvanced", "YORICutAndPastable"}},
    {"Literal", "YORRymParmExternalLink", kData, {},
     {"YORIActivateInternal", "YORIBreak", "YORIExternalLinkAction", "YORIExternalLink", "YORIExternalLinkType",
      "YORIExternalLinkValuate", "YORIExternalParmRestore", "YORIRerouteObjectLink", "YORISynchronize"}},
    {"Literal", "YOREVudXDLPointingObject", kInterface, {}, {"YORIXDLPointingObject (BOA)"}},
    {"Literal", "YORRymParmExternalSourceControl", kData, {}, {"YORIDocumentProxy", "YORIExternalSourceControl"}},
    {"Literal", "YORRymParmImport", kCode, {}, {"YORISpecImport"}},
    {"Literal", "YORVudReorder", kInterface, {"Relation", "ParameterSet", "RelationSet", "vudReaction", "Loop", "ListType"},
     {"YORIVudReorderObject (BOA)"}},
    {"Literal", "YORParamEdit", kData, {"RymObjectRef", "YORSpecNewLitt"}, {"YORIEdit"}},
    {"Literal", "YORParamSubMenu", kData, {"ParameterSet", "YORSpecNewLitt"}, {"YORIContextualSubMenu"}},
    {"Literal_node", "YORParmGraphModify", kData, {"RymObjectRef_node", "YORSpecNewLitt_node"}, kNodeDecoration},
    {"Literal", "YORParmGraphNavig", kCode, {"RymObjectRef", "YORSpecNewLitt"},
     {"YORINavigateFilter", "YORINavigateObject", "YORINavigateObjectModify", "YORIVisuGraph"}},
    {"ParameterSet", "YORRymParamVisProperties", kData, {"RelationSet", "Relation", "Literal"}, {"YORIVisProperties"}},
    {"ParameterSet_node", "YORParamSetGraphModify", kData, {}, kNodeDecoration},
    {"ParameterSet", "YORParamSetGraphNavig", kCode, {}, {"YORINavigateFilter", "YORINavigateObject"}},
    {"ParameterSet", "YORParameterSetCSOFilter", kCode,
     {"Literal", "dteDocTemplate", "UdfGenericSet", "RelationSet", "ConstraintSatisfaction", "OptOptimization",
      "OptOptimizationSet", "YORSpecNewLitt"},
     {"YORICSOFilter"}},
    {"RelationExpPg", "YORRymRelationCCP", kData,
     {"RelationExpCtr", "RelationExpFct", "DesignTable", "RelationExpEqu", "vudAction", "EquivalentDimensions",
      "OptimizationConstraint"},
     {"YORICutAndPastable"}},
    {"RelationExpPg", "YORMeskSubMenu", kData,
     {"RelationExpCtr", "RelationExpFct", "DesignTable", "RelationSet", "VudMacrosSet", "OptOptimizationSet",
      "vudReaction", "OptOptimization"},
     {"YORIContextualSubMenu"}},
    {"RelationExpPg_node", "YORRelExpPgGraphModify", kData, {}, kNodeDecoration},
    {"Expression", "YORExpGraphNavig", kCode, {}, {"YORINavigateObject"}},
    {"Expression_node", "YORExpGraphModify", kData, {}, kNodeDecoration},
    {"Relation", "YORFipUpdateErrorExt", kCode, {}, {"YORIUpdateError"}},
    {"Relation", "YORRelationCSOFilter", kCode, {}, {"YORICSOFilter"}},
    {"vudAction", "YORVudActionSubMenu", kData, {"vudVBScript", "ConstraintSatisfaction"}, {"YORIContextualSubMenu"}},
    {"OptOptimization_node", "YORSagOptimizationGraphModify", kData, {}, kNodeDecoration},
    {"OptOptimization", "YORSagOptimizationGraphNavig", kCode, {}, kNavigation},
    {"OptOptimization", "YORSagOptimizationIcon", kCode, {}, {"YORIIcon"}},
    {"VudMacrosSet_node", "YORMacrosSetGraphModify", kData, {}, kNodeDecoration},
    {"VudMacrosSet", "YORMacrosSetGraphNavig", kCode, {}, {"YORINavigateObject"}},
    {"OptOptimizationSet_node", "YOROptSetGraphModify", kData, {}, kNodeDecoration},
    {"OptOptimizationSet", "YOROptSetGraphNavig", kCode, {}, {"YORINavigateObject"}},
    {"YORApplicationFrame", "YORParameterEditorFactory", kCode, {"YORApplication"}, {"YORIParameterEditorFactory"}},
    {"RelationExpCtr_node", "YORRelExpCtrGraphModify", kData, {}, kNodeDecoration},
    {"RelationExpFct", "YORRelExpEdit", kData, {}, {"YORIEdit"}},
    {"RelationExpFct_node", "YORRelExpFctGraphModify", kData, {}, kNodeDecoration},
    {"RelationExp", "YORRelExpGraphNavig", kCode, {"RelationExpCtr", "RelationExpFct", "RelationExpEqu", "ConstraintSatisfaction"},
     kNavigation},
};
// clang-format on

constexpr int kImplementationClasses = 77;
constexpr int kBindings = 114;  // one per interface of each class, and the sub-menu's for sets of equations
// Equals the number of entries in the table below, six for "DesignTable" and six for "Literal".
// Because the test compares this number with what the module entered, a condition without an entry
// fails too.
constexpr int kConditions = 12;

// The key is the late type and the interface that the condition guards; the value is the symbol
// under which the module must export the function. Several slots may share one function.
const std::map<Dictionary::Slot, const char*> kConditionTable = {
    {{"DesignTable", "YORIBreak"}, "YORSheetNotAModelSheet"},
    {{"DesignTable", "YORIExternalLink"}, "YORSheetNotAModelSheet"},
    {{"DesignTable", "YORIExternalLinkAction"}, "YORSheetNotAModelSheet"},
    {{"DesignTable", "YORIExternalLinkRefresh"}, "YORSheetNotAModelSheet"},
    {{"DesignTable", "YORIExternalLinkType"}, "YORSheetNotAModelSheet"},
    {{"DesignTable", "YORIExternalLinkValuate"}, "YORSheetNotAModelSheet"},
    {{"Literal", "YORIActivateInternal"}, "YORRymParmExternalLinkPreCond"},
    {{"Literal", "YORIExternalLink"}, "YORRymParmExternalLinkPreCond"},
    {{"Literal", "YORIExternalLinkAction"}, "YORRymParmExternalLinkPreCond"},
    {{"Literal", "YORIExternalParmRestore"}, "YORRymParmRefRefLinkPreCond"},
    {{"Literal", "YORISynchronize"}, "YORRymParmExternalLinkPreCond"},
    {{"Literal", "YORIExternalSourceControl"}, "YORRymParmExternalSourceControlPreCond"},
};

// Asks the dynamic loader which loaded object holds the address and gives its file name without
// the directory. An address that belongs to no loaded object gives an empty name.
std::string LibraryOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return {};
  return std::filesystem::path(info.dli_fname).filename();
}

// Compares the exact file name, so renaming the library means changing it here. An address outside
// any library has an empty name and counts as foreign.
bool IsTheModules(const void* address) { return LibraryOf(address) == "libQuillbook.so"; }

// The symbol that the module exports under that name.
void* Exported(const std::string& symbol) {
  // Found once, at the first call, through the address of a command factory that the module is
  // known to enter, so the path of the library need not be known.
  static void* const module = [] {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(Dictionary::Instance().FindCommand("YORParamEditorCmd")), &info);
    // RTLD_NOLOAD gives a handle to the library that is already loaded and does not load it anew.
    // The addresses can therefore be compared with those in the dictionary.
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  }();
  // Null stands both for a module that was not found and for a symbol that is not exported, so a
  // caller that needs the symbol has to check for it.
  return module ? dlsym(module, symbol.c_str()) : nullptr;
}

// Gives the bare interface name and the symbol of its creator. "YORIEdit" with "YORListEdit"
// becomes "CreateTIEYORIEditYORListEdit"; "YORIVudReorderObject (BOA)" with "YORVudReorder" loses
// its mark and becomes "CreateBOAYORIVudReorderObjectYORVudReorder".
std::pair<std::string, std::string> CreatorNameOf(const std::string& interface, const char* className) {
  const std::string::size_type boa = interface.find(" (BOA)");
  if (boa == std::string::npos) return {interface, "CreateTIE" + interface + className};
  const std::string name = interface.substr(0, boa);
  return {name, "CreateBOA" + name + className};
}

class Registration : public HostTest {};

// Compares in both directions: each row must lead to the factory that is exported for it, and the
// names whose factory lies in the module must be exactly those of the table.
TEST_F(Registration, EveryCommandIsEnteredWithItsExportedFactoryAndNoOther) {
  std::set<std::string> entered;
  for (const auto& [name, factory] : Dictionary::Instance().Commands()) {
    // The dictionary also holds commands of other libraries, such as "YORReorderCom", so they are
    // told apart by where the factory's code lies.
    if (IsTheModules(reinterpret_cast<void*>(factory))) entered.insert(name);
  }
  std::set<std::string> expected;
  for (const CommandRow& row : kCommands) {
    expected.insert(row.name);
    // This compares addresses, and two nulls would pass as equal. A command that is neither
    // entered nor exported is caught by the comparison of the sets below, where its name is
    // missing.
    EXPECT_EQ(reinterpret_cast<void*>(Dictionary::Instance().FindCommand(row.name)),
              Exported(std::string("fctCreate") + row.name))
        << row.name;
  }
  EXPECT_EQ(entered, expected);
  // A set drops duplicates, so a row that is repeated in place of another shows up here as a count
  // that is too small.
  EXPECT_EQ(expected.size(), 43U);
}

// Goes from the rows to the bindings first, then from the bindings back to the rows, so that
// neither a missing nor an additional class goes unnoticed. The trace names the row to which a
// failure belongs.
TEST_F(Registration, EveryImplementationIsBoundAsItsTableSays) {
  const auto& bindings = Dictionary::Instance().Bindings();
  std::set<std::string> classes;
  int count = 0;
  for (const ImplementationRow& row : kImplementations) {
    SCOPED_TRACE(row.name);
    classes.insert(row.name);
    const YORMetaClass& meta = fct_FindMetaObject(row.name);
    EXPECT_EQ(meta.kind, row.kind);
    EXPECT_EQ(meta.framework, "Quillbook");
    // The order counts, as the vectors are compared element by element: the first late type of the
    // row must be the first that the class extends.
    std::vector<std::string> lateTypes = {row.lateType};
    lateTypes.insert(lateTypes.end(), row.furtherLateTypes.begin(), row.furtherLateTypes.end());
    std::vector<std::string> extended;
    for (const YORMetaClass* lateType : meta.extensionOf) extended.emplace_back(lateType->name);
    if (row.kind != kComponent) {
      EXPECT_EQ(extended, lateTypes);
    }

    for (const char* entry : row.interfaces) {
      // Counted before the loop over the late types, so an interface adds one per class however
      // many late types share it: "YORVudReorder" adds one, though it is bound for seven.
      ++count;
      const auto [interface, creatorName] = CreatorNameOf(entry, row.name);
      void* creator = Exported(creatorName);
      EXPECT_TRUE(creator) << creatorName << " is not exported";
      if (row.kind == kComponent) continue;  // its own adapter, made by class name
      for (const std::string& lateType : lateTypes) {
        const auto found = bindings.find({lateType, interface});
        // Has to be an assertion that ends the test, because the lines after it read through the
        // iterator.
        ASSERT_NE(found, bindings.end()) << lateType << " has no " << interface;
        // Compares the address of the class description, not its name, so a second description of
        // the same name would fail.
        EXPECT_EQ(found->second.implementation, &meta) << lateType << " " << interface;
        EXPECT_EQ(reinterpret_cast<void*>(found->second.creator), creator) << lateType << " " << interface;
      }
    }
  }
  // This slot is checked apart because the row of "YORMeskSubMenu" does not list "RelationExpEqu"
  // among its late types, so the loop above does not reach it. The rows give 113 and this one
  // makes 114.
  const auto equations = bindings.find({"RelationExpEqu", "YORIContextualSubMenu"});
  ASSERT_NE(equations, bindings.end());
  EXPECT_EQ(equations->second.implementation, &fct_FindMetaObject("YORMeskSubMenu"));
  ++count;

  std::set<std::string> bound;
  // Now from the bindings back: what belongs to the module's framework must have a row.
  // Components, passed over in the loop above, have to appear here too, or the sets differ.
  for (const auto& [slot, binding] : bindings) {
    if (binding.implementation->framework == "Quillbook") bound.insert(binding.implementation->name);
  }
  EXPECT_EQ(bound, classes);
  EXPECT_EQ(static_cast<int>(classes.size()), kImplementationClasses);
  EXPECT_EQ(count, kBindings);
}

// The number of conditions and the search for each row together show that the module enters these
// and no others. Each must also be the very function that is exported under the name in the table.
TEST_F(Registration, EveryConditionIsEnteredAndExported) {
  std::map<Dictionary::Slot, YORCondition> entered;
  for (const auto& [slot, condition] : Dictionary::Instance().Conditions()) {
    // Keeps what lies in the module's own library, since the host's table of conditions is not the
    // module's alone.
    if (IsTheModules(reinterpret_cast<void*>(condition))) entered.emplace(slot, condition);
  }
  EXPECT_EQ(static_cast<int>(entered.size()), kConditions);
  for (const auto& [slot, name] : kConditionTable) {
    const auto found = entered.find(slot);
    ASSERT_NE(found, entered.end()) << slot.first << " " << slot.second;
    EXPECT_EQ(reinterpret_cast<void*>(found->second), Exported(name)) << name;
  }
  // This one stands in no row of the table, so it is checked for being exported and nothing more.
  EXPECT_TRUE(Exported("YORParamEditTIECond"));
}

// Answers every box with its most careful button, and notes what escaped from a command.
class CarefulPresenter : public standin::Presenter {
 public:
  // Takes over the display for as long as the object lives, so a test creates it before it starts
  // the first command.
  CarefulPresenter() { standin::Display::Current().SetPresenter(this); }
  // Leaves the display with no presenter rather than the one before, so that it does not keep a
  // pointer to an object that is gone. Two of these with overlapping lives would disturb each
  // other.
  ~CarefulPresenter() override { standin::Display::Current().SetPresenter(nullptr); }

  std::vector<std::string> failures;

 private:
  YORAnswer ShowBox(const standin::Box& box) override {
    // The message made with an empty argument serves as the beginning to look for, so a failure is
    // recognised whatever the argument adds after it, and in whatever language the catalog speaks.
    if (box.text.StartsWith(YORMsgCatalog("Host")("CommandFailed", ""))) failures.push_back(box.text.Utf8());
    // Takes the first of these that the box offers: OK and Cancel gives Cancel, OK alone gives OK.
    // A box that has none of the three gets its first button, and one without buttons gets OK.
    for (const YORAnswer careful : {YORAnswer::Cancel, YORAnswer::No, YORAnswer::OK}) {
      if (std::find(box.buttons.begin(), box.buttons.end(), careful) != box.buttons.end()) return careful;
    }
    return box.buttons.empty() ? YORAnswer::OK : box.buttons.front();
  }
  void UpdateDisplay() override {}
  void Settled() override {}
};

// A pass closes one dialog or sends one Escape, and success is noticed only by a later pass that
// finds nothing. So 49 such steps can still succeed, while a fiftieth ends in false.
constexpr int kTriesToEnd = 50;

// Closes the dialogs from the front, then ends what still runs; false when something will not end.
bool EndEverything() {
  for (int attempt = 0; attempt < kTriesToEnd; ++attempt) {
    // Done at the start of each pass, so that what the last closing or Escape set off has happened
    // before the dialogs are listed again.
    standin::Loop::Current().Settle();
    std::vector<YORDlgDialog*> dialogs = standin::Display::Current().Dialogs();
    // Drops the dialogs that a person could not get at, for which WhyUnreachable gives a reason.
    // One that was held back by another is considered again on the next pass, once the other has
    // gone.
    std::erase_if(dialogs, [](const YORDlgDialog* dialog) { return standin::input::WhyUnreachable(*dialog); });
    if (!dialogs.empty()) {
      standin::input::CloseWindow(*dialogs.back());
    } else if (standin::CommandStack::Current().Active()) {
      // Reached when there is no dialog left to close by hand but a command still runs, such as
      // one that waits for a pick.
      standin::gestures::Escape();
    } else {
      return true;
    }
  }
  return false;
}

class EveryCommand : public UserTest {
 protected:
  // Builds one object for each kind that a command can be started on. The parameters come first
  // because the relations name them: Width at 10mm makes the rule set Count to 3, and the table
  // has columns for the same Width and Count.
  EveryCommand() {
    const TestParameter width = part.AddLength("Width", "10mm");
    const TestParameter height = part.AddLength("Height", "5mm");
    part.AddInteger("Count", 2);
    formula_ = part.AddFormula(height, "Width * 2");
    rule_ = part.AddRule("Limit", "if (Width > 8mm) Count = 3");
    law_ = part.AddLaw("Double", {"x", "y"}, "y = 2 * x");
    table_ = TestTable(part, "T1", folder.Write("t.txt", "Width (mm)\tCount\n30\t2\n10\t5\n"), {width, Count()});
  }

  TestParameter Count() const { return part.Parameter("Count"); }

  // Turns the kind in a row into a selection from this fixture. The switch has no default, so a
  // compiler can point out a new kind that lacks a case; the empty list after it is for a value
  // outside the enumeration.
  std::vector<Target> Fitting(On on) const {
    switch (on) {
      case On::Parameter: return {part.Parameter("Width")};
      case On::TwoLengths: return {part.Parameter("Width"), part.Parameter("Height")};
      case On::Formula: return {formula_};
      case On::Rule: return {rule_};
      case On::Law: return {law_};
      case On::ParameterSet: return {part.ParameterSet()};
      case On::RelationSet: return {part.RelationSet()};
      case On::Table: return {table_};
      case On::Part: return {part};
    }
    return {};
  }

  // Starts the command, does nothing in it, and ends it as a person would.
  void StartAndEnd(const char* name) {
    user.Start(name);
    // Has to be asked between the start and the end, since afterwards neither a command nor a
    // dialog should be there. A command that finishes at once without a dialog does not count.
    if (standin::CommandStack::Current().Active() || !standin::Display::Current().Dialogs().empty()) ++running;
    EXPECT_TRUE(EndEverything()) << name << " does not end";
    // EndEverything looks at the active command only, so the whole stack is gone through here, and
    // each command that was left on it is a failure of its own.
    for (const YORCommand* command : standin::CommandStack::Current().Commands()) {
      ADD_FAILURE() << name << " leaves the command \"" << command->GetName() << "\" behind";
    }
  }

  int running = 0;  // starts after which a command ran or a dialog was shown
  TestRelation formula_;
  TestRelation rule_;
  TestRelation law_;
  TestTable table_;
};

// The multi-document selection command runs only for the other-document agent of a command that asks for a pick in
// another document, which ends it; the selection tests start it so.
bool IsStartedByAnAgent(const CommandRow& row) { return row.name == std::string_view("YORRymSelectionMultiDocCmd"); }

// Each command is started three times: with nothing selected, with what it serves, and after the
// part has been closed. With one of the 43 rows skipped that makes 126 starts, of which at least
// 43 must have shown something or waited.
TEST_F(EveryCommand, StartsAndEndsCleanlyWithNothingWithoutSelectionAndOnWhatItServes) {
  const CarefulPresenter presenter;
  for (const CommandRow& row : kCommands) {
    if (IsStartedByAnAgent(row)) continue;
    SCOPED_TRACE(row.name);
    user.Select({});
    StartAndEnd(row.name);
    user.Select(Fitting(row.fitting));
    StartAndEnd(row.name);
  }
  part.Close();
  // The last round comes after the closing because the fixture's objects are gone with the part;
  // for that reason it selects nothing.
  for (const CommandRow& row : kCommands) {
    if (IsStartedByAnAgent(row)) continue;
    SCOPED_TRACE(row.name);
    StartAndEnd(row.name);
  }
  // Most commands show a dialog or wait for a pick; a walk in which none did would prove nothing.
  EXPECT_GE(running, static_cast<int>(std::size(kCommands)));
  // Boxes that report a failed command are answered like any other and so would pass unseen; the
  // presenter has kept their texts for this check.
  EXPECT_THAT(presenter.failures, IsEmpty());
  EXPECT_THAT(standin::Display::Current().Dialogs(), IsEmpty());
}

// Launches through the command stack itself, which hands back the command, so its class can be
// compared with the name it was asked for by.
TEST_F(EveryCommand, IsOfTheClassThatItIsEnteredUnder) {
  const CarefulPresenter presenter;
  for (const CommandRow& row : kCommands) {
    if (IsStartedByAnAgent(row)) continue;
    SCOPED_TRACE(row.name);
    user.Select(Fitting(row.fitting));
    const YORCommand* command = standin::CommandStack::Current().Launch(row.name, {}, nullptr);
    ASSERT_TRUE(command);
    // Read before EndEverything, after which the command may no longer exist.
    EXPECT_EQ(command->IsA(), row.name);
    EXPECT_TRUE(EndEverything());
  }
}

// The headers that the menus of the module make, each with the command that it starts and what it hands that command.
enum class Menu { Plain, Driven, Deactivated, Set, Rule, Relations, Table, Action, Script, Pattern, Dimensions, Loop };

// Rows are filled in by position, so one that differs only in its availability must also write out
// the library and the argument before it.
struct HeaderRow {
  const char* name;
  const char* commandClass;
  Menu menu;  // that of an object on which the command can run
  const char* library = YORParamHeader::kOwnLibrary;
  const char* argument = "";
  int availability = 0x1111;  // what the host is asked about; 0 for a header that asks nothing
};

// Several headers may start the same command and differ in what they hand over: "EditFormula"
// passes nothing and "EditFormula1" passes "1". Rows that name a command missing from the command
// table, such as "YORReorderCom", belong to another library.
const HeaderRow kHeaders[] = {
    {"EditFormulaBis", "YORVudFormulaEditorCmd", Menu::Plain, YORParamHeader::kOwnLibrary, "", 0x111},
    {"HideParam", "YORHideShowParamCmd", Menu::Plain},
    {"HiddenParams", "YORParameterSetCmd", Menu::Set},
    {"ReorderParam", "YORPuxReorderCmd", Menu::Plain},
    {"ReorderFeature", "YORReorderCom", Menu::Plain, "YORMmuCommands"},
    {"EquDim", "YOREquivalentDimensionsCmd", Menu::Plain, YORParamHeader::kOwnLibrary, "", 0x111},
    {"EditEquDim", "YOREquivalentDimensionsCmd", Menu::Dimensions, YORParamHeader::kOwnLibrary, "", 0x111},
    {"LockParam", "YORPuxParamLockCmd", Menu::Plain, YORParamHeader::kOwnLibrary, "Lock"},
    {"UnLockParam", "YORPuxParamLockCmd", Menu::Plain, YORParamHeader::kOwnLibrary, "UnLock"},
    {"EditFormula", "YORVudFormulaEditorCmd", Menu::Driven, YORParamHeader::kOwnLibrary, "", 0x11},
    {"DeactivateFormula", "YORVudDeactivateFormulaCmd", Menu::Driven, YORParamHeader::kOwnLibrary, "", 0x11},
    {"DeleteFormula", "YORVudDeleteFormulaCmd", Menu::Driven, YORParamHeader::kOwnLibrary, "", 0x11},
    {"EditFormula1", "YORVudFormulaEditorCmd", Menu::Deactivated, YORParamHeader::kOwnLibrary, "1", 0x11},
    {"ActivateFormula1", "YORVudActivateFormulaCmd", Menu::Deactivated, YORParamHeader::kOwnLibrary, "1", 0x11},
    {"DeleteFormula1", "YORVudDeleteFormulaCmd", Menu::Deactivated, YORParamHeader::kOwnLibrary, "1", 0x11},
    {"RuleActivate", "YORMeskActivateCmd", Menu::Rule},
    {"RuleInactivate", "YORMeskActivateCmd", Menu::Rule},
    {"CheckHighlight", "YORCheckHighlightCmd", Menu::Rule, "YORKnowledgeEditors"},
    {"HideRel", "YORHideShowRelCmd", Menu::Rule},
    {"HiddenRels", "YORRelationSetCmd", Menu::Relations},
    {"AddRow", "YORDTAddRowCmd", Menu::Table},
    {"DTExportContent", "YORDTExportContentCmd", Menu::Table},
    {"SynchroHalden", "YORDTSynchroHaldenCmd", Menu::Table, YORParamHeader::kOwnLibrary, "", 0x100},
    {"MeasureUpd", "YORVudMeasureUpdateCmd", Menu::Relations},
    {"ReorderRel", "YORPuxReorderCmd", Menu::Rule},
    {"UpgradeRelation", "YORPuxRelationUpgradeCmd", Menu::Rule},
    {"VudActionRun", "YORUdfFeatureInstanciateSelect", Menu::Action, "YORUdfCommands", "Actions"},
    {"VudVBScriptRun", "YORPuxRunVBScriptCmd", Menu::Script},
    {"VudPatternExecution", "YORVudPatternSubMenuCmd", Menu::Pattern, YORParamHeader::kOwnLibrary, "Execute"},
    {"VudPatternExecutionUpgrade", "YORVudPatternSubMenuCmd", Menu::Pattern, YORParamHeader::kOwnLibrary,
     "ExecuteWithUpgrade"},
    {"VudPatternDebugUpdate", "YORVudPatternSubMenuCmd", Menu::Pattern, YORParamHeader::kOwnLibrary, "DebugUpdate"},
    {"EquivalentDimensionsActivate", "YORMeskActivateCmd", Menu::Dimensions, "YORPuxEquivalentDimensions", "", 0},
    {"EquivalentDimensionsInactivate", "YORMeskActivateCmd", Menu::Dimensions, "YORPuxEquivalentDimensions", "", 0},
    {"HideEquivalentDimensions", "YORHideShowRelCmd", Menu::Dimensions, "YORPuxEquivalentDimensions", "", 0},
    {"ReorderEquivalentDimensions", "YORPuxRelReorderCmd", Menu::Dimensions, "YORPuxEquivalentDimensions", "", 0},
    {"LoopActivate", "YORMeskActivateCmd", Menu::Loop, "YORLoopUI", "", 0},
    {"LoopInactivate", "YORMeskActivateCmd", Menu::Loop, "YORLoopUI", "", 0},
    {"HideLoop", "YORHideShowRelCmd", Menu::Loop, "YORLoopUI", "", 0},
    {"ReorderLoop", "YORPuxReorderCmd", Menu::Loop, "YORLoopUI", "", 0},
};

// Takes the command table as the measure and compares text rather than pointers. "YORReorderCom"
// is not in it, so it gives false.
bool IsTheModulesCommand(const char* commandClass) {
  return std::ranges::any_of(kCommands,
                             [&](const CommandRow& row) { return row.name == std::string_view(commandClass); });
}

// A header's text argument, or else the text that its pointer argument points to.
YORString ArgumentOf(const YORCommandHeader& header) {
  return header.GetArgument().empty() ? YORParamHeader::TextAt(header.GetPtrArgument()) : header.GetArgument();
}

// Adds to the objects of EveryCommand those that have menus of their own, so that opening the
// menus brings forth each header in the table.
class EveryHeader : public EveryCommand {
 protected:
  // The rule, the table and the driven Height come from the base class, whose constructor has
  // already run. Here Ratio gets a formula that is switched off at once, for the menu of a
  // deactivated formula.
  EveryHeader() {
    part.AddFormula(part.AddReal("Ratio"), "2")->Deactivate();

    const auto dimensions = YORRymRelationFactory::CreateEquivalentDimensions(part->GetFeatContainer());
    part.RelationSet()->Append(dimensions);
    dimensions->SetOutputs({part.AddLength("Side"), part.AddLength("Edge")});
    dimensions_ = TestFeature(dimensions);

    const standin::Relation_var loop = standin::FeatureClass::New("Loop");
    loop->Initialize(*part->GetContainer(), "Holes");
    part.RelationSet()->Append(loop);
    loop_ = TestFeature(loop);

    action_ = AddProcedure("vudAction", "Action", "Width = 1mm");
    pattern_ = AddProcedure("vudPattern", "Pattern", "");
    // The script is put in a set of macros within the relation set, not directly in the relation
    // set like the action and the pattern.
    script_ = part.RelationSet().AddFeature("Macros", "VudMacrosSet").AddFeature("Script", "vudVBScript");
  }

  // The late type makes the difference between an action and a pattern; both take Width and Height
  // as their parameters. The procedure is appended to the relation set once it has been defined.
  TestRelation AddProcedure(const char* lateType, const YORUnicodeString& name, const YORUnicodeString& body) {
    const TestRelation procedure(YORMake<standin::Action>(lateType));
    procedure->Initialize(*part->GetContainer(), name);
    procedure->Define({body, {part.Parameter("Width"), part.Parameter("Height")}});
    part.RelationSet()->Append(procedure);
    return procedure;
  }

  // Three parameters stand for three states: Width has no formula, Height has an active one, and
  // Ratio has a deactivated one. Choosing another parameter for one of these cases would bring up
  // a different menu.
  Target Of(Menu menu) const {
    switch (menu) {
      case Menu::Plain: return part.Parameter("Width");
      case Menu::Driven: return part.Parameter("Height");
      case Menu::Deactivated: return part.Parameter("Ratio");
      case Menu::Set: return part.ParameterSet();
      case Menu::Rule: return rule_;
      case Menu::Relations: return part.RelationSet();
      case Menu::Table: return table_;
      case Menu::Action: return action_;
      case Menu::Script: return script_;
      case Menu::Pattern: return pattern_;
      case Menu::Dimensions: return dimensions_;
      case Menu::Loop: return loop_;
    }
    return part;
  }

  // Declared before the objects, so it is in force before the constructor's body runs and is taken
  // back after they have been destroyed.
  const ScopedEnvironment debugs_{"VudPatternDebug"};  // which the pattern's menu reads once
  TestFeature dimensions_;
  TestFeature loop_;
  TestRelation action_;
  TestRelation pattern_;
  TestFeature script_;
};

TEST_F(EveryHeader, StartsTheCommandThatItNamesWithItsArgument) {
  const CarefulPresenter presenter;
  // The headers come into being when a menu is built, so the menus are opened once here; without
  // that the search by name below would find nothing.
  for (const HeaderRow& row : kHeaders) user.MenuOf(Of(row.menu)).Names();

  for (const HeaderRow& row : kHeaders) {
    SCOPED_TRACE(row.name);
    YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(row.name);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->GetCommandClass(), row.commandClass);
    EXPECT_EQ(header->GetLibrary(), row.library);
    EXPECT_EQ(ArgumentOf(*header), row.argument);

    const YORCommandFactory factory = Dictionary::Instance().FindCommand(row.commandClass);
    ASSERT_TRUE(factory);
    // Where the factory lies must agree with the command table, in both directions: a command with
    // a row must come from the module, and one without must not.
    EXPECT_EQ(IsTheModules(reinterpret_cast<void*>(factory)), IsTheModulesCommand(row.commandClass));

    // Selected anew for each row, because the command of the row before may have left another
    // selection.
    user.Select({Of(row.menu)});
    header->BecomeAvailable();
    const YORCommand* command = header->StartCommand();
    ASSERT_TRUE(command);
    // For a command of another library it is enough that something was started; what class it
    // reports is not the module's affair.
    if (IsTheModulesCommand(row.commandClass)) {
      EXPECT_EQ(command->IsA(), row.commandClass);
    }
    EXPECT_TRUE(EndEverything());
  }
  EXPECT_THAT(presenter.failures, IsEmpty());
}

// Refuses one identifier at a time and expects exactly the headers that ask about it to be
// withdrawn. The values are compared whole, not bit by bit: refusing 0x11 withdraws "EditFormula"
// but leaves "EquDim", which asks about 0x111.
TEST_F(EveryHeader, IsWithdrawnWhenTheHostRefusesWhatItAsksAbout) {
  for (const HeaderRow& row : kHeaders) user.MenuOf(Of(row.menu)).Names();
  // Two objects to take turns, so that each pass activates another one than the pass before: the
  // parameter set, the relation set, and so on. Activating the same object again would be no
  // change.
  const Target actives[] = {part.ParameterSet(), part.RelationSet()};
  int changes = 0;
  for (const int refused : {0x11, 0x100, 0x111, 0x1111}) {
    SCOPED_TRACE(refused);
    // Undoes the withdrawals of the pass before, so that a header found unavailable below was
    // withdrawn in this pass.
    for (const HeaderRow& row : kHeaders) YORCommandHeader::GetHeaderFromList(row.name)->BecomeAvailable();
    answers.frame.unavailableHeaderIdentifiers = {refused};
    user.Activate(actives[changes++ % 2]);
    for (const HeaderRow& row : kHeaders) {
      // Rows with an availability of 0 equal none of the refused values, so their headers must
      // stay available throughout.
      EXPECT_EQ(YORCommandHeader::GetHeaderFromList(row.name)->IsAvailable(), row.availability != refused) << row.name;
    }
  }
  // Only the table of the fixture has spoken, which cannot drive what the rule drives.
  EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("T1", "Error")));
}

}  // namespace
