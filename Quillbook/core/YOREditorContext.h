#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Quillbook/core/YORVudAddressIndex.h"
#include "Quillbook/host/features/SpecObject.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"

class YORRep;

// What all editors share: the publisher whose parameters and relations are being edited, and what has been looked up
// under it. It also publishes YORRymServices::ParameterChangedAndRelationsEvaluated.
// It outlives the documents, and lets go of their objects as they are unloaded.
class YOREditorContext : public YORCallbackManager {
  YOR_CLASS(YOREditorContext, YORCallbackManager)
  enum class UpdateMode { Automatic = 0, KeepingUIActiveObject = 1 };

  static YOREditorContext current_;

  explicit YOREditorContext(YORIParmPublisher_var root);

  // A product stands for the publisher of its parameters. While there is no root, GetRoot takes that of what is
  // UI-active; ResetRoot does so anyway, and answers it.
  void SetRoot(const YORIParmPublisher_var& publisher);
  YORIParmPublisher_var GetRoot();
  YORIParmPublisher_var ResetRoot();

  // Overrules SetRoot until it is null again.
  void SetRootWithOutUI(const YORIParmPublisher_var& publisher) { RootWithOutUI_ = publisher; }

  // Each is null when there is no root or the root has none; nothing is created.
  YORIRymParameterSet_var ParameterSet();
  YORIRymParameterSet_var ExternalParameterSet();
  YORIRymRelationSet_var RelationSet();
  YORIRymOptimizationSet_var OptimizationSet();
  YORIRymRelationFactory_var Factory();
  void ResetRelationSet() { RelationSet_ = nullptr; }

  // The sets are made as needed. A parameter goes to the root of its own document; an external one needs a root.
  void AddToCurrentParamSet(const YORBaseUnknown_var& object);
  void AddToCurrentRelSet(const YORISpecObject_var& relation);
  void AddToCurrentExternalParamSet(const YORISpecObject_var& object);
  void RemoveFromCurrentParamSet(const YORBaseUnknown_var& object);
  void RemoveFromCurrentRelSet(const YORISpecObject_var& relation);

  // The root's visible parameters, cached until the root changes: those made since are missing unless UpdateLiterals
  // has added them. A null parameter empties the cache. The list stays the context's: it changes with the cache.
  const YORListValYORBaseUnknown_var& GetLiterals();
  void UpdateLiterals(const YORIRymParm_var& parameter, bool add);
  // Adds those that the cache lacks. While nothing is cached under a root, the next GetLiterals finds them anyway.
  void AddLiterals(const YORListVal<YORIRymParm_var>& parameters);
  void ForgetLiterals() { Literals_.RemoveAll(); }

  YORListValYORBaseUnknown_var GetRelations();
  YORListValYORISpecObject_var GetVisibleConstraints();

  // Collects three lists in one visit of the root. Each is handed out once, and is none from then on. While no feature
  // has changed, the lists of the last visit of the same root are handed out again.
  void DoAPerformingInit();
  std::optional<YORListValYORBaseUnknown_var> GetParametersAtInit();
  std::optional<YORListValYORISpecObject_var> GetRelationsAtInit();
  std::optional<YORListValYORISpecObject_var> GetVisibleConstraintsAtInit();

  // What was current in an editor before a knowledge editor took it over. An editor that is not remembered gets the
  // answer of the one remembered last, or else an empty one.
  void PutFormerPath(const YORFrmEditor* editor, const YORPathElement& path);
  void PutFormerWorkbench(const YORFrmEditor* editor, const YORString& name);
  void PutFormerWorkshop(const YORFrmEditor* editor, const YORString& name);
  YORPathElement GetFormerPath(const YORFrmEditor* editor) const { return FormerStateOf(editor).path; }
  YORString GetFormerWorkbench(const YORFrmEditor* editor) const { return FormerStateOf(editor).workbench; }
  YORString GetFormerWorkshop(const YORFrmEditor* editor) const { return FormerStateOf(editor).workshop; }

  // Adds the current editor's selection to the memory; restoring empties the memory.
  void MemorizeCSO();
  void RestoreCSO();
  void CleanCSOMemory() { CSOMemory_.RemoveAll(); }

  // Starts the host's update of the part or product being designed.
  void GeometricUpdate(UpdateMode mode = UpdateMode::Automatic);

  // Highlights the parameter and the dimension constraints tied to it.
  static void HighlightParameter(const YORIRymParm_var& parameter, bool emptyFirst);

  // Whether `child` lies below `father`, at any depth.
  static bool IsThisMyFather(const YORRep* father, const YORRep* child);

  // As YORParmDictionary::VisibleParms at any depth, kept while no feature is placed, moved or taken away and no
  // parameter's access mode changes.
  const YORListValYORBaseUnknown_var& VisibleParameters(const YORIParmPublisher_var& publisher);

  // The same parameters as a set, kept with them; whoever holds it may keep it after a change.
  std::shared_ptr<const YORIdentitySet> VisibleParameterSet(const YORIParmPublisher_var& publisher);

  // The parameter's name relative to the publisher, as RelativeName gives it, kept while no feature changes. The text
  // stays the context's until the next call.
  const YORUnicodeString& RelativeNameOf(const YORBaseUnknown_var& parameter, const YORIParmPublisher_var& publisher);

  // The same name as the one cell of a list's line, which lists that show it share with the context.
  using NameLine = std::shared_ptr<const std::vector<YORUnicodeString>>;
  const NameLine& NameLineOf(const YORBaseUnknown_var& parameter, const YORIParmPublisher_var& publisher);

  // The type names of the objects, each once, in the order met: kept for the same objects while no feature changes.
  const YORListValYORUnicodeString& TypeNamesOf(const YORListValYORBaseUnknown_var& objects,
                                                YORUnicodeString (*typeNameOf)(const YORIRymParm_var&));

  // The dimension constraints under the publisher, at any depth, kept while no feature changes.
  const YORListValYORBaseUnknown_var& ConstraintsUnder(const YORIParmPublisher_var& publisher);

  // The features under the publisher, each as a parameter: itself, or the one that stands for it. Kept while no
  // feature changes, so that each stands for its feature with the same parameter from one editor to the next.
  const YORListValYORBaseUnknown_var& FeaturesAsParameters(const YORIParmPublisher_var& publisher);

  // What an editor worked out from the parameters that it offers, for the next editor that offers the same ones; its
  // owner checks whether it still holds. It goes with the documents.
  std::shared_ptr<const void> KeptOffer_;
  // The rows that the formula dialog's list worked out, for the next list under the same publisher; the list checks
  // whether they still hold. They go with the documents.
  std::shared_ptr<void> KeptFormulaRows_;
  // What the last chooser of parameters decided about each one that it was offered, for the next chooser that asks
  // the same; the chooser checks whether it still holds. It goes with the documents.
  std::shared_ptr<void> KeptChooserVerdicts_;
  // The names of parameters that lists worked out, for the next list under the same publisher; see
  // YORParameterNames. They go with the documents.
  std::shared_ptr<void> KeptParameterNames_;

  // The bookkeeping of the copy-and-paste adapters. A copy has the position of its source.
  YORListValYORBaseUnknown_var PasteSources_;
  YORListValYORBaseUnknown_var PastedCopies_;
  YORListValYORBaseUnknown_var PasteRelations_;

 private:
  struct FormerState {
    const YORFrmEditor* editor = nullptr;
    YORPathElement path{};
    YORString workshop{};
    YORString workbench{};
  };

  void ChangeRoot(const YORIParmPublisher_var& root);
  void CreateExternalParameterSet();
  FormerState& Remember(const YORFrmEditor* editor);
  FormerState FormerStateOf(const YORFrmEditor* editor) const;
  void EditorClosed(const YOREvent& event);
  void DocumentUnloading(const YOREvent& event);

  YORIParmPublisher_var Root_;
  YORIParmPublisher_var RootWithOutUI_;
  YORIRymRelationSet_var RelationSet_;
  YORIRymParameterSet_var ParameterSet_;
  YORIRymOptimizationSet_var OptimizationSet_;
  YORIRymParameterSet_var ExternalParameterSet_;
  YORListValYORBaseUnknown_var Literals_;

  // What a walk under a publisher found, while no feature has changed since.
  struct WalkMemo {
    YORIParmPublisher_var publisher;
    std::int64_t changes = -1;  // the count that it holds for
    YORListValYORBaseUnknown_var found;
  };
  // The walk's list, kept while `count` stays the same.
  const YORListValYORBaseUnknown_var& Remembered(WalkMemo& memo, const YORIParmPublisher_var& publisher,
                                                 YORListValYORBaseUnknown_var (*walk)(const YORIParmPublisher_var&),
                                                 std::int64_t (*count)() = YORSpecObjServices::ChangeCount);
  // Those of the last two publishers, for picks back and forth between two of them.
  struct TwoWalksMemo {
    std::array<WalkMemo, 2> walks;
    std::size_t older = 0;
  };
  WalkMemo& MemoFor(TwoWalksMemo& memos, const YORIParmPublisher_var& publisher);
  struct NamesMemo {
    YORIParmPublisher_var publisher;
    std::int64_t changes = -1;
    YORVudAddressIndex numbers;                                 // among names
    std::deque<std::pair<YORBaseUnknown_var, NameLine>> names;  // holding each, so that its address stays its own
    std::size_t next = 0;                                       // the one after the last asked for
    // The cells of every line, counted together: a list that shows thousands of them counts in one place.
    std::shared_ptr<std::deque<std::vector<YORUnicodeString>>> lines =
        std::make_shared<std::deque<std::vector<YORUnicodeString>>>();
  };
  // Those of the last two publishers, for picks back and forth between two of them; `Names_[NamesInUse_]` is the one
  // of the last call.
  std::array<NamesMemo, 2> Names_;
  std::size_t NamesInUse_ = 0;
  struct TypesMemo {
    // Whether the feature, wherever it is among the objects, still has the type name that it had.
    bool HasSameType(const YORISpecObject_var& feature) const;

    std::int64_t changes = -1;
    YORUnicodeString (*typeNameOf)(const YORIRymParm_var&) = nullptr;
    YORListValYORBaseUnknown_var objects;
    YORListValYORUnicodeString types;
    std::vector<int> typeOf;  // of each object, from 0 among the types
  };
  std::array<TypesMemo, 2> Types_;  // for the last two lists of objects
  std::size_t OlderTypes_ = 0;
  WalkMemo Features_;
  TwoWalksMemo Visible_;
  struct SetMemo {
    YORIParmPublisher_var publisher;
    std::int64_t changes = -1;
    std::shared_ptr<const YORIdentitySet> set;
  };
  SetMemo VisibleSet_;
  WalkMemo Constraints_;

  // What the last visit of a root found, while no feature has changed since, and which of its lists are yet to be
  // handed out.
  struct VisitMemo {
    YORIParmPublisher_var root;
    std::int64_t changes = -1;
    YORListValYORBaseUnknown_var found;                   // the parameters met, until they are sifted
    std::optional<YORListValYORBaseUnknown_var> offered;  // those sifted
    YORListValYORISpecObject_var relations;
    YORListValYORISpecObject_var constraints;
  };
  struct Pending {
    bool parameters = false;
    bool relations = false;
    bool constraints = false;
  };
  VisitMemo Visited_;
  Pending AtInit_;
  bool VisitHolds() const;

  std::vector<FormerState> Editors_;
  YORWeak<YORFrmLayout> WatchedLayout_;
  YORListValYORPathElement CSOMemory_;
};
