#pragma once

#include <concepts>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "standin/host/Host.h"

namespace standin {

// What the host says about things that have no meaning on this machine. The defaults describe a current host with
// local files. Each test gets its own and may change any of them.
struct Answers : HostState {
  struct Frame {
    bool hasApplicationFrame = true;
    bool keepsSettings = true;
    std::set<int> unavailableHeaderIdentifiers;
  } frame;

  struct SheetKinds {
    bool excel = false;
    bool excelXml = false;
    bool lotus = false;
  } sheetKinds;

  // What those programs hold, by the file's name without its folder: the tab-separated text of each sheet.
  struct Spreadsheets {
    std::map<std::string, std::vector<std::string>> workbooks;
  } spreadsheets;

  struct SheetEditor {
    bool opens = true;
    bool keepsFileOpen = false;
  } sheetEditor;

  // For all sheets alike. What is none, data management cannot tell.
  struct ManagedSheets {
    bool areManaged = false;
    bool haveLocalCopy = true;
    std::optional<bool> areEditable = true;
    std::optional<bool> areLastVersion = true;
    bool givesLocalCopy = true;
    bool givesLastVersion = true;
  } managedSheets;

  struct DesignTables {
    bool copyModeSetting = false;
  } designTables;

  struct FileNames {
    std::set<std::string> unknownDocumentTypes;
    std::map<std::string, std::string> uniqueNames;  // by the file's own; without any, their manager is unavailable
  } fileNames;

  // What data management makes of the choice in a document chooser.
  struct ChosenDocuments {
    bool areResolved = true;
    std::string kind = "HALDEN5";
    std::string dataManagementName;
  } chosenDocuments;

  // An engine only records its runs:  Run Macro.1(a="5", b=Block.1)
  struct Scripts {
    bool hasEngine = false;
    std::optional<int> failingLine;
    bool hasManager = true;
    bool managerIsBusy = false;
    bool managerHasContext = true;
  } scripts;

  struct Record {
    bool capturing = false;
    bool replaying = false;
    bool hasRecorder = true;
    int version = 5;
  } record;

  struct Switches {
    int knowledgeLevel = 15;
    bool noPropagation = false;
    bool developmentStage = false;
    bool editorStepsAside = false;
    bool hybridBody = true;
    bool hybridBodyPhase2 = true;
    bool partBodiesAreHybrid = true;
    bool cutPasteAsDragDrop = false;
    bool displayBlockingErrors = false;
    int namingMode = 0;
  } switches;

  struct DataManagementContext {
    bool isReadable = true;
    bool inContext = false;
    int mode = 0;
  } dataManagementContext;

  struct PartInfrastructure {
    bool hasSettings = true;
    bool keepsLinks = true;
    bool confirmsLinks = false;
    bool publishedOnly = false;
    bool hasImports = true;     // otherwise the import managers find nothing importable
    std::string importRefusal;  // why every import is refused; empty to allow them
  } partInfrastructure;

  struct Parameters {
    bool acceptFormulas = true;
    bool haveAutomation = true;
    std::set<std::string> refusedNames;  // under which automation creates none
  } parameters;

  struct Relations {
    bool synchronization = true;  // the user's two settings for new relations
    bool update = false;
    bool areFeatureRelations = false;
    bool hasUpdateContext = true;
    bool alwaysUpdates = false;
    bool asksBeforeUpdate = false;
    std::set<std::string> temporarilyBroken;  // by name
  } relations;

  // With the module that solves optimizations, the tree shows what that module shows of each.
  struct Optimizations {
    bool solverLoaded = false;
  } optimizations;

  // Durations are milliseconds on the loop's clock.
  struct Solver {
    bool setsAreComplete = true;
    std::optional<int> evaluationDuration;  // of the equations, in place of the time that this machine takes
    std::optional<int> threadDuration;      // with one, the host solves in a thread that lasts so long
  } solver;

  // What every YORRymValuateParameter reports on top of what it finds.
  struct Valuation {
    bool overflow = false;
    bool underEpsilon = false;
    bool noChange = false;
    bool refused = false;
  } valuation;

  struct Storage {
    std::optional<std::string> whySavingIsUnsafe;
    std::set<std::string> proxyHolders;  // the names of the features in which data management has left a proxy
    bool containersAreClusters = false;
  } storage;

  struct ContextualLinks {
    std::optional<std::string> refusal;
  } contextualLinks;

  struct Paste {
    int templateInstantiation = -1;  // the stage that it has reached; none is under way
    bool hasObjectFinder = false;    // that of data management
    bool partsAreDrawings = false;
  } paste;

  struct Links {
    bool relationFactoryIsInitialized = true;
    bool canBeCreated = true;           // link objects
    std::string storageClass = "File";  // of the documents that have a file
  } links;

  struct Modeler {
    bool hasAbsorptionServices = true;
    bool hasSetServices = true;
  } modeler;

  // Among "Publisher", "DynamicAccess", "Instance" and "UserInfo".
  struct Testers {
    std::set<std::string> failing;
    std::set<std::string> raising;
  } testers;

  // In place of this machine's.
  struct System {
    std::optional<std::string> loginName;
    std::optional<std::time_t> now;
    std::optional<int> ticksPerClockReading;  // the processor clock then moves only by being read
  } system;

  struct Rights {
    std::set<std::string> readOnlyObjects;  // by name
  } rights;

  struct Journal {
    bool isActive = false;
    std::vector<std::string> lines;  // OrvelParameter Width.Rename("Breadth")
  } journal;

  // The calls whose only effect here is to be remembered, oldest first: "Update AutoUpdate". They are kept only for
  // someone who reads them, such as a test: in the desk the record would grow without end.
  std::vector<std::string> calls;
  bool keepsCalls = false;
};

inline Answers& TheAnswers() { return Host::State<Answers>(); }

inline void RecordCall(std::string call) {
  if (Answers& answers = TheAnswers(); answers.keepsCalls) answers.calls.push_back(std::move(call));
}

// For a call whose text costs something to write: it is written only while calls are kept.
template <std::invocable MakeCall>
void RecordCall(MakeCall&& makeCall) {
  if (Answers& answers = TheAnswers(); answers.keepsCalls) answers.calls.push_back(std::forward<MakeCall>(makeCall)());
}

}  // namespace standin
