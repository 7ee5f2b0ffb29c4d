#pragma once

#include <optional>

#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/Tools.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/text/Catalog.h"

YOR_HANDLE(YORIGraphNode);

// Places knowledge objects in shape bodies, that is in bodies and ordered geometric sets, where an object must come
// after the features that it reads and before those that it drives.
//
// While YORUILevelManager::RYM_HYBRIDBODY is off nothing is a shape body, nothing moves and nothing is reported:
// codes are E_FAIL, handles null and lists empty.
class YORPuxHybridBodyServices {
 public:
  YORPuxHybridBodyServices() = delete;

  // Also holds the words that callers put into questions and reports.
  static constexpr YORMsgCatalog kTexts{"YORPuxHybridBody"};

  static constexpr int kNoIndex = -1;

  enum class ReorderPosition {
    After = 0,
    Before = 1,
    Into = 2,   // the reference if that is a shape body, otherwise at its place
    Under = 3,  // the same
    Start = 4,
    End = 5,
    AfterLowerIndex = 6,
    BeforeReference = 7,  // for CheckIfPositionIsAuthorized, which does not know Before
    None = 8,
  };

  // Shape bodies.

  static constexpr int kPrivateShapeBody = -1;

  // 0 for any other feature. Test for a positive value where a private set must not count.
  static int IsAShapeBody(const YORISpecObject_var& feature);

  // The value of the nearest shape body above; 0 when a relation set comes first.
  static int IsUnderShapeBody(const YORISpecObject_var& feature);

  // None without a feature, or when `body` is no shape body.
  static std::optional<bool> IsUnderASpecificShapeBody(const YORISpecObject_var& feature,
                                                       const YORISpecObject_var& body);

  // The nearest above the feature, or null.
  static YORISpecObject_var GetCurrentShapeBody(const YORISpecObject_var& feature);

  struct Ancestor {
    YORISpecObject_var feature;  // null when there is none
    int depth = 0;               // 1 for the feature itself; a shape body on the way counts twice
  };

  // The child of the body that is the feature or holds it.
  static Ancestor GetParentFeatureUnderGivenShapeBody(const YORISpecObject_var& feature,
                                                      const YORISpecObject_var& body);
  static Ancestor GetParentFeatureUnderCurrentShapeBody(const YORISpecObject_var& feature);

  // The part of the feature's document, or null.
  static YORIPrtPart_var GetPartInAShapeBodyContext(const YORISpecObject_var& feature);

  // Whether that part's in-work object, or else `other`, is a shape body or lies in one.
  static bool IsSpecInAShapeBodyContext(const YORISpecObject_var& feature, const YORISpecObject_var& other = nullptr);

  // That in-work object; null outside such a context.
  static YORISpecObject_var GetIWOFromSpecReference(const YORISpecObject_var& feature);

  // What takes a new object while that feature is in work: a public shape body itself, or else the publisher above.
  static YORIParmPublisher_var DestinationAt(const YORISpecObject_var& inWork);

  // True for the user's formulas, rules, checks and equivalent dimensions; not for laws.
  static bool IsObjectConcernedByHybridBodyBehavior(const YORISpecObject_var& object);

  // The highest tool that holds the object, unless `stopTool` is met first; or null.
  static YORISpecObject_var GetHighestPublicTool(const YORBaseUnknown_var& object,
                                                 const YORBaseUnknown_var& stopTool = nullptr);

  // What an object may refer to.

  enum class UsableFeatures { UpToInWorkObject = 1, BeforeInWorkObject = 2, UpToContext = 3, BeforeContext = 4 };

  // True for formulas and checks, whatever the switch says.
  static bool FilterShouldBeApplied(const YORISpecObject_var& object);

  // A positive `referencePosition` replaces the one that the mode names. True wherever nothing can be decided.
  static bool IsSpecUsableInContext(const YORISpecObject_var& context, const YORISpecObject_var& candidate,
                                    UsableFeatures mode, int referencePosition = kNoIndex);

  // Removes duplicates, and the parameters that stand for features which are not usable.
  static HRESULT FilterListOfAuthorizedFeatures(const YORISpecObject_var& context, YORListValYORBaseUnknown_var& list,
                                                UsableFeatures mode);

  // Where an object may stand. A `body` that is no shape body stands for the object's own.

  struct ImpactedFeatures {
    HRESULT code = E_FAIL;  // S_FALSE when both lists are empty
    YORListValYORISpecObject_var used;
    YORListValYORISpecObject_var users;
    YORISpecObject_var body;
  };

  static ImpactedFeatures ComputeListOfImpactedFeatures(const YORISpecObject_var& object,
                                                        const YORISpecObject_var& body = nullptr);

  // Whether features linked by absorption narrow the range, or take the place of those that they are linked to.
  enum class Absorption { Narrows = 0, Replaces = 1 };

  struct AuthorizedRange {
    HRESULT code = E_FAIL;  // that of the impacted features
    int lower = kNoIndex;   // the last child that holds something it uses, or 0
    int upper = kNoIndex;   // the first child that holds a user of it, or the last of all
    YORISpecObject_var body;
    YORListValYORISpecObject_var features;
  };

  static AuthorizedRange ComputeListOfAuthorizedFeatures(const YORISpecObject_var& object,
                                                         const YORISpecObject_var& body = nullptr,
                                                         Absorption absorption = Absorption::Narrows);

  // Start, End, AfterLowerIndex or None, whatever the switch says.
  static ReorderPosition DeducePositionFromIndexes(int upper, int lower, const YORISpecObject_var& body);

  // Whether the object stands within its authorized range.
  static bool CheckCurrentPosition(const YORISpecObject_var& object);

  // For After, Before, Into and Under. True when the feature is in no shape body.
  static bool CheckIfFeatureIsAuthorized(const YORISpecObject_var& object, const YORISpecObject_var& feature,
                                         ReorderPosition position, Absorption absorption = Absorption::Narrows);

  // These ask `tool` if it is an ordered one, and otherwise the highest public tool of the first object.
  static YORListValYORISpecObject_var ComputeListOfAuthorizedPositions(const YORListValYORISpecObject_var& objects,
                                                                       const YORISpecObject_var& tool = nullptr);

  // For After, Start, End and BeforeReference.
  static bool CheckIfPositionIsAuthorized(const YORListValYORISpecObject_var& objects, const YORISpecObject_var& target,
                                          ReorderPosition position, const YORISpecObject_var& tool = nullptr);
  static bool CheckIfPositionIsAuthorized(const YORISpecObject_var& object, const YORISpecObject_var& target,
                                          ReorderPosition position, const YORISpecObject_var& tool = nullptr);

  // Moves.

  struct MoveOptions {
    bool check = false;  // ask CheckIfPositionIsAuthorized first
    bool makeInWork = false;
    YORISpecObject_var tool = nullptr;
  };

  // For After, Start and End.
  static HRESULT MoveObject(const YORListValYORISpecObject_var& objects, const YORISpecObject_var& target,
                            ReorderPosition position, const MoveOptions& options);
  static HRESULT MoveObject(const YORISpecObject_var& object, const YORISpecObject_var& target,
                            ReorderPosition position, const MoveOptions& options);

  struct AutomaticMove {
    HRESULT code = E_FAIL;                // S_FALSE when there is no place for it
    YORISpecObject_var target = nullptr;  // the child that it was to follow, or the body for its start
    int index = kNoIndex;                 // the position that this child had, or 0
  };

  static AutomaticMove MoveObjectAutomaticallyToBestLocation(const YORISpecObject_var& object,
                                                             const YORISpecObject_var& body = nullptr);

  static HRESULT MoveObjectToRelationSet(const YORISpecObject_var& object, const YORIParmPublisher_var& publisher,
                                         bool report);

  // Appends a pasted object behind the management's current feature, or else to its tool. False when it did not.
  static bool AppendInShapeBody(const YORISpecObject_var& object, const YORIPrtContCCPManagement_var& management,
                                bool atCurrent);

  // Telling the user: in a box or as a delayed message, as the host prefers.

  struct MoveDescription {
    YORUnicodeString kind;
    YORUnicodeString name;
    YORUnicodeString targetKind;
    YORUnicodeString targetName;
    YORUnicodeString placement;  // "in", "after"
  };

  // The alias, or else the name; empty for a null feature.
  static YORUnicodeString NameInReports(const YORISpecObject_var& feature);

  static HRESULT MoveObjectReport(const YORISpecObject_var& object, const MoveDescription& move);
  static HRESULT MoveObjectFailedReport(const YORISpecObject_var& object, const MoveDescription& move);

  // Both speak only when the body's child at that index is itself a shape body.
  static HRESULT DisplayInfoIfMorePrecisePosExists(const YORISpecObject_var& object, const YORUnicodeString& kind,
                                                   const YORUnicodeString& name, int index,
                                                   const YORISpecObject_var& body);
  static HRESULT DisplayWarningIfPosMightExist(const YORISpecObject_var& object, const YORUnicodeString& kind,
                                               const YORUnicodeString& name, int lower, int upper,
                                               const YORISpecObject_var& body);

  struct AppendAnswer {
    bool yes = false;
    YORIPrtPart_var part;  // the object's, whatever the answer
  };

  // Asks only when IsSpecInAShapeBodyContext holds.
  static AppendAnswer AskIfAppendObjectInHybridBody(const YORISpecObject_var& object, const YORUnicodeString& kind,
                                                    const YORISpecObject_var& other = nullptr);

  // Underlines the node of the part's in-work object and clears any other, whatever the switch says. S_OK when that
  // changed the node; otherwise S_FALSE for an underlined one and E_FAIL for a plain one.
  static HRESULT UnderlineIWO(const YORIGraphNode_var& node, const YORBaseUnknown_var& object);
};
