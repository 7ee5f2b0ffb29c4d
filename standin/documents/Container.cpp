/*
 * Holds features by identifier and keeps two kinds of index beside them: names already numbered,
 * and features that have held link names. Adopting a feature fills the indexes. Each change of
 * membership is noted for the place and structure journals. Close empties everything in a fixed
 * order.
 */
#include "standin/documents/Container.h"

#include <algorithm>
#include <vector>

#include "standin/documents/ChangeJournal.h"
#include "standin/documents/Document.h"

namespace standin {
namespace {

// Features mostly come in the order of their identifiers, so that most go at the end.
void InsertInOrder(std::vector<int>& identifiers, int identifier) {
  if (identifiers.empty() || identifiers.back() < identifier) return identifiers.push_back(identifier);
  const auto place = std::ranges::lower_bound(identifiers, identifier);
  // The last identifier is not below this one, so lower_bound finds a place before the end. Into
  // 2, 5, 9 a 7 goes before the 9, and a 5 changes nothing.
  if (*place != identifier) identifiers.insert(place, identifier);
}

// Looks up without making an entry, as operator[] would; null when the key is not there.
template <class Key, class Pointers>
const Pointers* Listed(const std::unordered_map<Key, Pointers>& lists, const Key& key) {
  const auto found = lists.find(key);
  return found == lists.end() ? nullptr : &found->second;
}

}  // namespace

Container::Container(std::string_view lateType, Document* document)
    : lateType_(fct_FindMetaObject(lateType)), isClipboard_(lateType == kClipboardLateType), document_(document) {}

// After an earlier Close the table is empty, so this one goes over no feature.
Container::~Container() { Close(); }

YORDocument* Container::GetDocument() const { return document_.get(); }

void Container::Adopt(Feature& feature) {
  // A father is numbered before its children: with 7 as the last identifier, it gets 8 and its
  // first child 9.
  AdoptAs(lastIdentifier_ + 1, feature);
  for (Feature* child : feature.Children()) Adopt(*child);
}

void Container::AdoptAs(int identifier, Feature& feature) {
  YOR_ASSERT(feature.IsVolatile());
  // An identifier given from outside may be below the last. Adopting as 5 after 12 leaves 12, so
  // Adopt goes on with 13 and meets none in use.
  lastIdentifier_ = std::max(lastIdentifier_, identifier);
  features_.Insert(identifier, &feature);
  feature.identifier_ = identifier;
  feature.container_ = this;
  NotePlaceChange();
  NoteStructureChangeIn(this);
  feature.IndexNames(/*add=*/true);
  // NotePointer files the feature under its identifier, which must be set by now.
  for (const auto& [name, value] : feature.Attributes()) NotePointer(feature, value);
}

void Container::Forget(Feature& feature) {
  feature.IndexNames(/*add=*/false);
  // The pointer lists keep the identifier. Their readers skip one that Find no longer knows, and
  // Adopt does not give it out again.
  features_.Erase(feature.identifier_);
  NotePlaceChange();
  NoteStructureChangeIn(this);
}

const NameIndex& Container::NumberedNames() const {
  if (!numberedNames_) {
    // The index must exist before the walk, which fills it; later calls only read it.
    numberedNames_.emplace();
    ForEachFeature([](Feature& feature) { feature.IndexNames(/*add=*/true); });
  }
  return *numberedNames_;
}

Feature* Container::Find(int identifier) const { return features_.Find(identifier); }

void Container::Pointers::Add(int identifier) {
  // Zero stands for no entry, so identifiers start at 1. Adding 8, 3 and 8 again gives 3 as the
  // first and a single 8 in the others.
  if (first == 0 || first == identifier) {
    first = identifier;
    return;
  }
  if (identifier < first) std::swap(identifier, first);
  InsertInOrder(others, identifier);
}

YORListVal<Feature_var> Container::FindEach(const Pointers& pointers) const {
  YORListVal<Feature_var> found;
  if (Feature* feature = Find(pointers.first)) found.Append(feature);
  for (const int identifier : pointers.others) {
    if (Feature* feature = Find(identifier)) found.Append(feature);
  }
  return found;
}

// Files the feature by publication if the name has one, otherwise by object; PointersTo must
// choose in the same way. Nothing here takes an entry back when the value changes, so a feature
// found may no longer hold that name.
void Container::NotePointer(const Feature& feature, const Property& value) {
  const auto* name = std::get_if<YORLinkName>(&value);
  if (!name) return;
  Pointers& pointers =
      name->publication.IsEmpty() ? pointersToObjects_[name->object] : pointersToPublications_[name->publication];
  pointers.Add(feature.Identifier());
  InsertInOrder(pointers_, feature.Identifier());
}

YORListVal<Feature_var> Container::PointersTo(const YORLinkName& name) const {
  const Pointers* const pointers = name.publication.IsEmpty() ? Listed(pointersToObjects_, name.object)
                                                              : Listed(pointersToPublications_, name.publication);
  return pointers ? FindEach(*pointers) : YORListVal<Feature_var>();
}

void Container::NoteChange() {
  if (Document* document = document_) document->NoteChange();
}

// In passes, so that no feature hears of the end of another of the same container. A clipboard's features go without
// a word to the tree's journal, since nothing is drawn from them.
void Container::Close() {
  const bool isDrawn = !IsClipboard();
  root_ = nullptr;
  document_ = nullptr;
  NotePlaceChange();
  NoteStructureChangeIn(this);
  numberedNames_.reset();
  pointersToObjects_.clear();
  pointersToPublications_.clear();
  pointers_ = {};
  // The handles keep the features alive through the passes, while Find already gives null for
  // them. lastIdentifier_ stays, so numbering would go on from there.
  std::vector<Feature_var> closing = features_.TakeAll();
  for (const Feature_var& feature : closing) {
    // All are marked as removed and without a container before the next pass lets go of the first.
    feature->removed_ = true;
    feature->descendantLists_.reset();
    feature->container_ = nullptr;
  }
  for (const Feature_var& feature : closing) feature->LetGo(YORComponentState::Unloaded);
  // Each goes as soon as its users have let go, while it is at hand; a child goes with its father.
  for (Feature_var& feature : closing) {
    feature->DismissUsers();
    feature->ReleaseChildren(isDrawn);
    feature = nullptr;
  }
}

}  // namespace standin
