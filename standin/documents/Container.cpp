#include "standin/documents/Container.h"

#include "standin/documents/Document.h"

namespace standin {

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
  feature.IndexNames(/*add=*/true);
}

void Container::Forget(Feature& feature) {
  feature.IndexNames(/*add=*/false);
  features_.erase(feature.identifier_);
}

Feature* Container::Find(int identifier) const {
  const auto found = features_.find(identifier);
  return found == features_.end() ? nullptr : found->second.get();
}

void Container::NoteChange() {
  if (Document* document = document_) document->NoteChange();
}

// In passes, so that no feature hears of the end of another of the same container.
void Container::Close() {
  const auto features = std::exchange(features_, {});
  root_ = nullptr;
  document_ = nullptr;
  numberedNames_ = {};
  for (const auto& [identifier, feature] : features) {
    feature->removed_ = true;
    feature->container_ = nullptr;
  }
  for (const auto& [identifier, feature] : features) feature->LetGo();
  for (const auto& [identifier, feature] : features) {
    feature->DismissUsers();
    feature->ReleaseChildren();
  }
}

}  // namespace standin
