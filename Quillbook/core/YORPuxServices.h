#pragma once

#include <string_view>

#include "Quillbook/host/documents/TechnoLinks.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/knowledge/Parameter.h"

class YORDialog;
class YORDovErrorManager;
class YORNavigController;
class YORSettingRepository;
YOR_HANDLE(YORIRymRelation);
YOR_HANDLE(YORIRymSignature);

// The services that all editors share. They keep no state.
class YORPuxServices {
 public:
  YORPuxServices() = delete;

  // Preferences. A read that fails leaves the value as it is, so start it at its default. Each write is saved.

  static HRESULT GetDialogPreference(const YORString& key, int& value);
  static HRESULT GetDialogPreference(const YORString& key, double& value);
  static HRESULT GetDialogPreference(const YORString& key, YORUnicodeString& value);
  static HRESULT SetDialogPreference(const YORString& key, int value);
  static HRESULT SetDialogPreference(const YORString& key, double value);
  static HRESULT SetDialogPreference(const YORString& key, const YORUnicodeString& value);

  template <class T>
  static T DialogPreferenceOr(const YORString& key, T fallback) {
    GetDialogPreference(key, fallback);
    return fallback;
  }

  // The preference of the incremental mode, shared by the dialogs that offer it and by the lighting of constraints.
  static constexpr const char* kIncrementalPreference = "Incremental";

  // The repository of those preferences, for a caller that reads or writes several at once; null when there is none.
  static YORSettingRepository* DialogPreferences();

  // Names and comments.

  enum class NameError { None = 0, Taken = 1, ForbiddenCharacter = 2 };

  struct NameCheck {
    bool accepted = false;
    NameError error = NameError::None;

    explicit operator bool() const { return accepted; }
  };

  // Accepts the empty name. The editor context keeps its root, but forgets what it had cached.
  static NameCheck CanIChangeNameOfParm(const YORUnicodeString& newName, const YORIRymParm_var& parameter,
                                        const YORIParmPublisher_var& publisher);

  // Among the parameter's siblings. Refuses the empty name, with no error.
  static NameCheck CanIChangeLocalNameOfParm(const YORUnicodeString& newName, const YORIRymParm_var& parameter);

  // Among the publisher's own children. `name` is compared as it is given.
  static bool IsThereParmWithGivenName(const YORIParmPublisher_var& publisher, const YORUnicodeString& name,
                                       const YORIRymParm_var& ignored = nullptr);

  // Renumbers a parameter until none of `others`, or else of the editor context's parameters, has its name.
  static void UpdatePastedObjectNameFromRoot(const YORISpecObject_var& object,
                                             const YORListValYORBaseUnknown_var* others = nullptr);

  // The line of the type filters under which the parameter is listed. The publisher plays no part.
  static YORUnicodeString FilterNameFor(const YORIRymParm_var& parameter, const YORIParmPublisher_var& publisher = {});

  static YORUnicodeString GetNLSUdfParameterRelativeName(const YORIRymParm_var& parameter,
                                                         const YORUnicodeString& name);

  // The authorized text at `index`, from 1, as the parameter's user-defined feature translates it.
  static YORUnicodeString GetNLSUdfParameterValue(const YORIRymParm_var& parameter, int index);

  // Its alias, or else its name as a feature; empty for what has neither.
  static YORUnicodeString DisplayNameOf(const YORBaseUnknown_var& object);

  // The value's text; for an enumeration, the value's name.
  static YORUnicodeString Show(const YORIRymParm_var& parameter);

  struct CreationComment {
    YORUnicodeString comment;  // names the user and the date even without a type
    YORIRymType_var type;      // null when neither the relation nor the kind gives one
  };

  // `kind` counts only without a relation: "Formula", "Program", "Law", "Check", "Action", "Macro", "Reaction",
  // "DesignTable", "EqDim", "ConstraintSatisfaction" or "Equations".
  static CreationComment ComputeCreationComment(const YORIRymRelation_var& relation, std::string_view kind = {});

  static void CopyUserInfo(const YORIAllowUserInfo_var& source, const YORIAllowUserInfo_var& target);

  // Publications, and design in context. An empty path stands for none.

  // Appends a technological parameter for each that the product, and then each product below it, publishes.
  static void AddPublications(const YORBaseUnknown_var& context, const YORIParmPublisher_var& publisher,
                              YORListValYORBaseUnknown_var& list);

  // Acts only when the publisher is itself a relation, and no law. The list then loses its duplicates.
  static void AddRelationInOutParameters(const YORIParmPublisher_var& publisher, YORListValYORBaseUnknown_var& list,
                                         bool keepFeatures = false);

  // The technological parameter for a pick that went through a publication, or null.
  static YORIRymParm_var GetPublication(const YORBaseUnknown_var& context, const YORPathElement& path);

  // A path that starts at a part gets that part's reference product as its new top, and keeps it.
  static bool IsSelectionPublished(YORPathElement& path);

  // The instance of `product` that lies under `root`, or null.
  static OrvelProduct_var FindInstance(const OrvelProduct_var& product, const OrvelProduct_var& root);

  static YORContextualLinkVerdict CheckContextualLink(const YORBaseUnknown_var& picked,
                                                      const YORBaseUnknown_var& active);

  enum class ContextKind { Published = -1, Other = 0, Ordinary = 1 };

  struct ContextAnswer {
    bool inOtherContext = false;
    ContextKind kind = ContextKind::Ordinary;

    explicit operator bool() const { return inOtherContext; }
  };

  // Whether the pick lies in another component than the UI-active one. It may call IsSelectionPublished on `picked`.
  static ContextAnswer DesignInContext(YORPathElement& picked, const YORPathElement& active);

  static YORISpecObject_var GetRootUIActivate(const YORPathElement& path);

  enum class UnderRootProduct { Unknown, No, Yes };

  // Unknown without either path, or without a product on the UI-active one.
  static UnderRootProduct IsElementUnderTheRootProduct(const YORPathElement& picked, const YORPathElement& active);

  // The external parameter of the editor context's root that points to `parameter`, or null. With a path, one that was
  // imported in a context which is not on that path does not count.
  static YORIRymParm_var IsAlreadyImported(const YORIRymParm_var& parameter, const YORPathElement& path = {});

  // The same, in the parameter set that is on the path.
  static YORIRymParm_var IsAlreadyImportedFromYORPathElement(const YORIRymParm_var& parameter,
                                                             const YORPathElement& path);

  struct CreatedParameter {
    HRESULT code = E_FAIL;  // also a failure when the parameter was made but could not be moved to its place
    YORIRymParm_var parameter;
  };

  // With `offerPlacement`, a user who works in a body or an ordered set is asked whether it should go there.
  static CreatedParameter CreateParmFromSelectedFeature(const YORIRymType_var& type,
                                                        const YORIParmPublisher_var& publisher, bool offerPlacement);

  // Highlighting.

  enum class HighlightSet { Highlighted, Preselected };

  static void HighlightElement(const YORBaseUnknown_var& element, bool emptyFirst,
                               HighlightSet which = HighlightSet::Highlighted);
  static void HighlightElements(const YORListValYORBaseUnknown_var& elements, bool emptyFirst,
                                HighlightSet which = HighlightSet::Highlighted);

  // Only the feature's first node in the tree.
  static void Highlight(const YORISpecObject_var& feature, bool highlighted);

  // That of the current window's tree, or null.
  static YORNavigController* GetNavigController();

  // The path of the object's first node; empty without a tree.
  static YORPathElement buildPathElement(const YORBaseUnknown_var& object);

  static YORUnicodeString DumpPathElement(const YORPathElement& path);

  // Those that the current window shows.
  static YORListValYORISpecObject_var GetVisibleConstraintsService(const YORListValYORISpecObject_var& constraints);

  // Expressions.

  // Asks the user about the first loop that the manager has collected, and clears them all. True to go on.
  static bool CheckCycleOrConflicts(YORDovErrorManager* manager, const YORIParmPublisher_var& publisher);

  // Stands in a pasted text where the caret is to go.
  static constexpr std::string_view kCaretMarker = "Mets_toi_la_petit_curseur";

  static YORUnicodeString GetStringToPasteInEditor(const YORIRymSignature_var& signature);

  // Data management.

  // Whether parameters and formulas may be made there. False when the context cannot be read.
  static bool DataManagementAllowsChanges(const YORBaseUnknown_var& object);

  // Tests nothing itself: call it with the message of a failed YORRymParmServices::IsPDMSafeSavable.
  static void ShowMessageIfNotPDMSafeSavable(YORDialog* father, const YORUnicodeString& message);

  static bool hasQMBProxies(const YORBaseUnknown_var& object);
  static void displayQMBProxiesWarning();

  // Menus.

  static bool IsHideShowSubMenuAvailable(const YORIRymParm_var& parameter);
  static bool IsRelSetDeletable(const YORBaseUnknown_var& set);
  static bool IsOptSetDeletable(const YORBaseUnknown_var& set) { return IsRelSetDeletable(set); }
};
