#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Quillbook/host/component/ComponentState.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/features.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/visualization/PathElement.h"
#include "standin/documents/Properties.h"
#include "standin/documents/UseTable.h"

namespace standin {

class Container;
class NameIndex;
YOR_HANDLE(Feature);

// Grows whenever a feature of any document changes, moves or goes, so that what is worked out from features holds
// while it stays the same. Making a feature is no change until it is placed.
std::int64_t ChangeCount();
void NoteChange();

// Grows whenever a feature is named, renamed, placed, moved or taken away, or a container takes it in or lets it go:
// what the paths of features are made of.
std::int64_t PlaceCount();
void NotePlaceChange();

// As PlaceCount, but for the renaming of a feature without children, which changes no path but its own: what the
// paths of the other features are made of.
std::int64_t PathCount();

// Grows whenever a feature is made or destroyed, so that what is kept by the addresses of features holds while it
// stays the same: no other feature can have come to one of those addresses.
std::int64_t LifetimeCount();

// What every object of a document is made of: a late type, a name, ordered children and attributes.
// One that no container has adopted is volatile, and lives as long as it is held.
class Feature : public YORISpecObject,
                public YORIAlias,
                public YORISpecAttrAccess,
                public YORIParmPublisher,
                public YORIStructureAnalyse,
                public YORIAllowUserInfo,
                public YORIRedrawEvent,
                public YORIBuildPath,
                public YORILinkableObject {
  YOR_INTERFACE(Feature)
  // The late type above those of all features; see LateTypes.cpp for the others.
  static constexpr const char* kLateType = "YORSpecObject";

  explicit Feature(std::string_view lateType, YORUnicodeString name = {});
  ~Feature() override;

  // Null for what is no feature.
  static Feature* Of(const YORAnyHandle& object) { return YORQuery<Feature>(object.Object()); }

  const YORMetaClass& GetMetaObject() const override { return lateType_; }

  // Names.
  const YORUnicodeString& DisplayName() const { return alias_.IsEmpty() ? name_ : alias_; }
  const YORUnicodeString& OwnName() const { return name_; }
  void SetName(const YORUnicodeString& name);
  void SetInitialName(YORUnicodeString name);  // for a blank feature; this is no change that could be undone
  YORUnicodeString GetName() const override { return name_; }
  const YORUnicodeString& ViewName() const override { return name_; }
  YORUnicodeString GetDisplayName() const override { return DisplayName(); }
  YORUnicodeString GetAlias() const override { return DisplayName(); }
  void SetAlias(const YORUnicodeString& alias) override;

  // The name that the user gave, where a class keeps it apart from the feature's own; or empty.
  const YORUnicodeString& UserName() const { return alias_; }

  // `name` if no other child of its father has it, otherwise that name renumbered.
  YORUnicodeString UniqueAmongSiblings(const YORUnicodeString& name) const;
  bool IsTakenAmongSiblings(const YORUnicodeString& name) const;

  // Place.
  Container* GetContainer() const;
  bool IsVolatile() const { return identifier_ == 0; }
  int Identifier() const { return identifier_; }  // unique in its container, and kept in its file
  Feature* Father() const { return father_; }
  const Feature& Top() const;
  bool IsUnder(const Feature& ancestor) const;  // or is that feature
  YORISpecObject_var GetFather() const override { return father_; }
  YORISpecObject_var GetRootFather() const override;
  YORIContainer_var GetFeatContainer() const override;
  YORDocument* GetDocument() const override;
  YORPathElement BuildPath(const YORPathElement& context = {}) const override;
  bool MoveUnder(const YORISpecObject_var& father) override;

  // Takes it from its father; it stays in its container.
  void Detach();

  // Children.
  const std::vector<Feature*>& Children() const { return children_; }
  int GetNumberOfChildren() const override { return static_cast<int>(children_.size()); }
  int GetPosition(const YORISpecObject_var& child) const override;
  YORISpecObject_var GetChildAtPosition(int position) const override;
  YORListValYORBaseUnknown_var GetDirectChildren(const IID& id) const override;
  YORListValYORBaseUnknown_var GetAllChildren(const IID& id) const override;
  bool Append(const YORISpecObject_var& child) override;
  bool InsertAt(int position, const YORISpecObject_var& child) override;
  bool AllowsUserAppend() const override;
  HRESULT VisitChildren(YORIVisitor& visitor, bool recursively) override;

  // Appends a new feature, which this one's container adopts.
  void AddChild(Feature& child);

  template <class T = Feature, class... Arguments>
  YORHandle<T> CreateChild(Arguments&&... arguments) {
    const YORHandle<T> child = YORMake<T>(std::forward<Arguments>(arguments)...);
    AddChild(*child);
    return child;
  }

  // Fathers first. `visit` must not add or take away any.
  template <class Visit>
  void ForEachDescendant(Visit&& visit) const {
    for (Feature* child : children_) {
      visit(*child);
      child->ForEachDescendant(visit);
    }
  }

  // The descendants of one kind, fathers first. The list is kept until a feature below this one is added, moved or
  // removed, or says that its kind may have changed (NoteKindChange); so `isOfKind` must look at nothing else than
  // what those cover: the class, the late type, the removal and what NoteKindChange is called for.
  using KindTest = bool (*)(const Feature&);
  const std::vector<Feature*>& DescendantsOfKind(KindTest isOfKind) const;

  // Attributes. The features that they hold are used.
  const Properties& Attributes() const { return attributes_; }
  void SetAttribute(std::string_view name, Property value);
  bool HasAttribute(std::string_view name) const override { return attributes_.Find(name) != nullptr; }
  bool IsValuated(std::string_view name) const override;
  int GetInteger(std::string_view name) const override;
  double GetDouble(std::string_view name) const override;
  YORUnicodeString GetString(std::string_view name) const override;
  YORUpdateStamp GetStamp(std::string_view name) const override;
  YORISpecObject_var GetSpecObject(std::string_view name) const override;
  YORListValYORISpecObject_var GetSpecObjects(std::string_view name) const override;
  void SetInteger(std::string_view name, int value) override;
  void SetDouble(std::string_view name, double value) override;
  void SetString(std::string_view name, const YORUnicodeString& value) override;
  void SetStamp(std::string_view name, YORUpdateStamp value) override;
  void SetSpecObject(std::string_view name, const YORISpecObject_var& value) override;
  void SetSpecObjects(std::string_view name, const YORListValYORISpecObject_var& values) override;
  void UnsetAttribute(std::string_view name) override;
  void RemoveAttribute(std::string_view name) override;

  YORUnicodeString GetComment() const override;
  void SetComment(const YORUnicodeString& comment) override;
  YORListVal<YORUserURL> GetURLs() const override;
  void SetURL(const YORUserURL& url, int position = kAppend) override;
  void RemoveURL(int position) override;
  void SetURLs(const YORListVal<YORUserURL>& urls);

  // Uses. A class that keeps a feature in a member of its own declares it here, to hear of its removal.
  // Uses are counted, and keep the used feature alive.
  void Use(Feature& other);
  void StopUsing(Feature& other);
  // As Use of each feature among `now`, then StopUsing of each among `before`, without counting those in both up and
  // down again. The objects go by their addresses, so the caller keeps them alive; those that are no features are
  // left alone.
  void ChangeUses(std::vector<YORBaseUnknown*> now, std::vector<YORBaseUnknown*> before);
  // As Use, or StopUsing, of each feature among the objects.
  void UseAll(std::span<YORBaseUnknown* const> objects);
  void StopUsingAll(std::span<YORBaseUnknown* const> objects);
  YORListValYORISpecObject_var GetUsedFeatures() const override;
  YORListValYORISpecObject_var GetUsingFeatures() const override;

  // Those on the clipboard too.
  template <class Visit>
  void ForEachUsed(Visit visit) const {
    used_.ForEach([&](const UseTable::Link& link) { visit(*link.feature); });
  }

  // Oldest first, as GetUsingFeatures lists them, without a list.
  template <class Visit>
  void ForEachUser(Visit visit) const {
    users_.ForEach([&](const UseTable::Link& link) { visit(*link.feature); });
  }

  // Changes. Touch gives a new stamp and marks the document as modified.
  void Touch();
  // A feature that hangs on nothing, that nothing uses or watches and that only its maker holds is in no document and
  // in nothing worked out before: its changes, its own stamp aside, leave ChangeCount as it is.
  bool IsSeen() const { return father_ || GetContainer() || !users_.IsEmpty() || HasTies() || IsShared(); }
  YORUpdateStamp GetUpdateStamp() const override { return stamp_; }
  YORUpdateStamp CreationStamp() const { return creationStamp_; }
  bool IsUpToDate() const override { return upToDate_; }
  void SetUpToDate(bool upToDate) override { upToDate_ = upToDate; }
  bool Update() override;  // updates the children
  void Redraw() override;
  void RedrawNode() override;

  void Remove() override;
  bool IsRemoved() const final { return removed_; }

  // Features that are removed one after another, as one deletion.
  class Deletion;
  // It, or a feature above it, is to be removed in the deletion under way.
  bool IsGoing() const;

  // Saving. Name, children and attributes are saved for every feature; these are for a class's own members. A
  // feature without a father is saved when a saved one refers to it.
  virtual void SaveState(Properties&) const {}

  // Called on a blank feature (see FeatureClass) once all of its file exist with their names, children and
  // attributes, in the order of the file. It throws a YORError for a state that makes no sense.
  virtual void LoadState(const Properties&) {}

  // Called, with the same state, once all features have loaded theirs. It may throw too.
  virtual void FinishLoading(const Properties&) {}

 protected:
  void SetUserName(const YORUnicodeString& name);
  virtual void OnRenamed() {}

  // What a kind of descendants looks at, beyond place and removal, changed for this feature.
  void NoteKindChange() const;

  // It is being removed, or its document closed: release every handle on a feature. IsRemoved is true already.
  virtual void OnRemove() {}

  // Let go of a used feature that is being removed. Attributes have done so already; the use ends by itself.
  virtual void OnUsedFeatureRemoved(Feature&) {}

  // A feature that used this one is gone; it may be under destruction.
  virtual void OnUserRemoved(const Feature&) {}

 private:
  friend class Container;
  friend class DocumentReader;

  struct DescendantLists;

  static YORListValYORISpecObject_var FeaturesOf(const UseTable& links);

  template <class IsWanted>
  const std::vector<Feature*>& Descendants(const void* key, std::uint64_t generation, IsWanted isWanted) const;
  void ForgetDescendantsAbove(bool isDrawn = true) const;  // of this feature and of its fathers

  void ChangeName(YORUnicodeString Feature::*member, const YORUnicodeString& name);
  void IndexNames(bool add);
  std::size_t IndexOf(const Feature& child) const;
  std::optional<std::size_t> IndexNear(const Feature& child) const;  // where it was, or a few places away
  void Insert(std::size_t index, Feature& child);
  void ReleaseChildren(bool isDrawn = true);   // the tree's journal hears of it only when the feature is drawn
  void StopUsingEach(const Property& former);  // of the features that an attribute held
  void DropFromAttributes(const Feature& gone);
  void DismissUsers();
  void EndUses();
  void LetGo(YORComponentState state);

  // What a walk over all the features of a container reads, such as its reading or closing, comes first and together.
  bool removed_ = false;
  bool going_ = false;
  bool upToDate_ = true;
  int identifier_ = 0;
  const YORUpdateStamp creationStamp_;  // what the uses of other features know it by
  YORUpdateStamp stamp_;
  mutable std::unique_ptr<DescendantLists> descendantLists_;  // made when first asked for
  YORWeak<Container> container_;
  Feature* father_ = nullptr;
  std::vector<Feature*> children_;  // with a reference on each
  Properties attributes_;
  UseTable used_;
  UseTable users_;
  mutable std::unique_ptr<NameIndex> childNames_;  // made when first needed
  mutable std::size_t indexInFather_ = 0;
  mutable std::size_t indexedChildren_ = 0;  // so many children, from the first, know their index
  const YORMetaClass& lateType_;
  YORUnicodeString name_;
  YORUnicodeString alias_;
};

// While one lives, the features that it was given, and all below them, are going. What would change a feature only
// for it to go may wait for the end, and then happens to those that stayed.
class Feature::Deletion {
 public:
  explicit Deletion(const YORListVal<Feature_var>& going);
  ~Deletion();
  Deletion(const Deletion&) = delete;
  Deletion& operator=(const Deletion&) = delete;

  // Null while none is under way.
  static Deletion* Current();

  void AtEnd(std::function<void()> step) { atEnd_.push_back(std::move(step)); }

 private:
  std::vector<Feature_var> marked_;  // those that were not going already
  std::vector<std::function<void()>> atEnd_;
  Deletion* const outer_;
};

// Each list holds the descendants that one test accepts, as they were when it was made.
struct Feature::DescendantLists {
  struct List {
    const void* key;
    std::uint64_t generation;
    std::vector<Feature*> features;
  };
  std::vector<List> lists;  // a few
};

// Says which class the features of a late type, and of those below it, have. A static object makes the entry:
//   const FeatureClass kSketches("PRTSketch", FeatureClass::Blank<Sketch>);
class FeatureClass {
 public:
  using Maker = Feature_var (*)(std::string_view lateType);

  FeatureClass(std::string_view lateType, Maker maker);

  // For a class that can be constructed from its late type alone.
  template <class T>
  static Feature_var Blank(std::string_view lateType) {
    return YORMake<T>(lateType);
  }

  // A blank feature of no container; null when that is no late type of features.
  static Feature_var New(std::string_view lateType);

  // What New calls for that late type; null as above.
  static Maker MakerOf(std::string_view lateType);
};

}  // namespace standin
