#include "standin/documents/Container.h"

#include <algorithm>
#include <vector>

#include "standin/documents/ChangeJournal.h"
#include "standin/documents/Document.h"

namespace standin {
namespace {

YORUnicodeString KeyOf(const YORLinkName& name) {
  return name.publication.IsEmpty() ? YORUnicodeString::FromNumber(name.object) : "!" + name.publication;
}

}  // namespace

Container::Container(std::string_view lateType, Document* document)
    : lateType_(fct_FindMetaObject(lateType)), document_(document) {}

Container::~Container() { Close(); }

YORDocument* Container::GetDocument() const { return document_.get(); }

void Container::Adopt(Feature& feature) {
  AdoptAs(lastIdentifier_ + 1, feature);
  for (Feature* child : feature.Children()) Adopt(*child);
}

void Container::AdoptAs(int identifier, Feature& feature) {
  YOR_ASSERT(feature.IsVolatile());
  lastIdentifier_ = std::max(lastIdentifier_, identifier);
  features_.emplace(identifier, &feature);
  feature.identifier_ = identifier;
  feature.container_ = this;
  NotePlaceChange();
  NoteStructureChange();
  feature.IndexNames(/*add=*/true);
  for (const auto& [name, value] : feature.Attributes()) NotePointer(feature, value);
}

void Container::Forget(Feature& feature) {
  feature.IndexNames(/*add=*/false);
  features_.erase(feature.identifier_);
  NotePlaceChange();
  NoteStructureChange();
}

Feature* Container::Find(int identifier) const {
  const auto found = features_.find(identifier);
  return found == features_.end() ? nullptr : found->second.get();
}

template <class Identifiers>
YORListVal<Feature_var> Container::FindEach(const Identifiers& identifiers) const {
  YORListVal<Feature_var> found;
  for (const int identifier : identifiers) {
    if (Feature* feature = Find(identifier)) found.Append(feature);
  }
  return found;
}

void Container::NotePointer(const Feature& feature, const Property& value) {
  if (const auto* name = std::get_if<YORLinkName>(&value)) pointers_[KeyOf(*name)].insert(feature.Identifier());
}

YORListVal<Feature_var> Container::Pointers() const {
  std::vector<int> all;
  for (const auto& [key, identifiers] : pointers_) all.insert(all.end(), identifiers.begin(), identifiers.end());
  std::ranges::sort(all);
  const auto repeated = std::ranges::unique(all);
  all.erase(repeated.begin(), repeated.end());
  return FindEach(all);
}

YORListVal<Feature_var> Container::PointersTo(const YORLinkName& name) const {
  const auto found = pointers_.find(KeyOf(name));
  return found == pointers_.end() ? YORListVal<Feature_var>() : FindEach(found->second);
}

void Container::NoteChange() {
  if (Document* document = document_) document->NoteChange();
}

// In passes, so that no feature hears of the end of another of the same container.
void Container::Close() {
  const auto features = std::exchange(features_, {});
  root_ = nullptr;
  document_ = nullptr;
  NotePlaceChange();
  NoteStructureChange();
  numberedNames_ = {};
  pointers_.clear();
  // Gathered once in the map's order, so that the later passes need not walk its nodes again. The map keeps them alive.
  std::vector<Feature*> closing;
  closing.reserve(features.size());
  for (const auto& [identifier, feature] : features) {
    feature->removed_ = true;
    feature->descendantLists_.reset();
    feature->container_ = nullptr;
    closing.push_back(feature.get());
  }
  for (Feature* feature : closing) feature->LetGo(YORComponentState::Unloaded);
  for (Feature* feature : closing) {
    feature->DismissUsers();
    feature->ReleaseChildren();
  }
}

}  // namespace standin
