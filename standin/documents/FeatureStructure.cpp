// A feature's father and children.
#include <algorithm>
#include <optional>

#include "Quillbook/host/documents/Product.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/ChangeJournal.h"
#include "standin/documents/Container.h"

namespace standin {
namespace {

// The children of a feature as a visit of them began. The visit reads them from the feature until the feature first
// changes them, and from then on from a copy that holds each, so that a visit that changes nothing counts no
// references.
class ChildrenAtStart {
 public:
  explicit ChildrenAtStart(const std::vector<Feature*>& children) : children_(&children), count_(children.size()) {
    underWay.push_back(this);
  }
  ~ChildrenAtStart() { underWay.pop_back(); }  // visits end in the order opposite to their start
  ChildrenAtStart(const ChildrenAtStart&) = delete;
  ChildrenAtStart& operator=(const ChildrenAtStart&) = delete;

  // To be called before the children change, for every visit of them that is under way.
  static void KeepBeforeChange(const std::vector<Feature*>& children) {
    for (ChildrenAtStart* visit : underWay) {
      if (visit->children_ == &children) visit->Hold();
    }
  }

  std::size_t Count() const { return count_; }
  Feature* At(std::size_t index) const { return held_ ? (*held_)[index].get() : (*children_)[index]; }

  // A held child goes as soon as it has been visited, as it would had the visit changed nothing.
  void Visited(std::size_t index) {
    if (held_) (*held_)[index] = nullptr;
  }

 private:
  void Hold() {
    held_.emplace(children_->begin(), children_->end());
    children_ = nullptr;
  }

  // Innermost last.
  static inline std::vector<ChildrenAtStart*> underWay;

  const std::vector<Feature*>* children_;
  std::size_t count_;
  std::optional<std::vector<Feature_var>> held_;
};

}  // namespace

const Feature& Feature::Top() const { return father_ ? father_->Top() : *this; }

bool Feature::IsUnder(const Feature& ancestor) const {
  return this == &ancestor || (father_ && father_->IsUnder(ancestor));
}

YORISpecObject_var Feature::GetRootFather() const { return &Top(); }

YORPathElement Feature::BuildPath(const YORPathElement& context) const {
  int depth = 0;
  for (const Feature* step = this; step; step = step->father_) ++depth;
  YORPathElement path;
  path.Objects().Reserve(depth);
  // Gathered from the leaf up, and then turned the right way.
  for (const Feature* step = this; step; step = step->father_) path.AddChildElement(step);
  std::ranges::reverse(path.Objects());

  const YORBaseUnknown_var top = path.Top();
  const auto standsForTop = [&](const OrvelProduct_var& product) {
    return product && product->GetParameterPublisher() == top;
  };
  const auto product = std::ranges::find_if(context.Objects(), standsForTop);
  if (product == context.Objects().end()) return path;

  // An instance takes the place of its reference, while a part lies below its instance.
  if (top.Answers<OrvelProduct>()) path.Objects().RemovePosition(1);
  YORPathElement inContext = context.SubPathTo(*product);
  inContext.Objects().AppendAll(path.Objects());
  return inContext;
}

bool Feature::MoveUnder(const YORISpecObject_var& father) { return father && Of(father)->Append(this); }

void Feature::Detach() {
  if (!father_) return;
  const Feature_var keptAlive = this;
  Feature& father = *std::exchange(father_, nullptr);
  const std::size_t index = father.IndexOf(*this);
  ChildrenAtStart::KeepBeforeChange(father.children_);
  father.children_.erase(father.children_.begin() + index);
  father.indexedChildren_ = std::min(father.indexedChildren_, index);
  father.ForgetDescendantsAbove();
  if (father.childNames_) father.childNames_->Remove(NumberedName(DisplayName()));
  Release();
  father.Touch();
}

// Children learn their index only when one is asked for, and only as far as that one. A child that a few insertions
// or removals before it moved is found near the index it knew, so that moving children one by one out of the front of
// a long list does not make the last one count them all again.
std::size_t Feature::IndexOf(const Feature& child) const {
  if (const std::optional<std::size_t> near = IndexNear(child)) return child.indexInFather_ = *near;
  while (child.indexInFather_ >= children_.size() || children_[child.indexInFather_] != &child) {
    children_[indexedChildren_]->indexInFather_ = indexedChildren_;
    ++indexedChildren_;
  }
  return child.indexInFather_;
}

std::optional<std::size_t> Feature::IndexNear(const Feature& child) const {
  constexpr std::size_t kNearby = 4;
  const std::size_t known = child.indexInFather_;
  if (known < children_.size() && children_[known] == &child) return known;
  const std::size_t first = known > kNearby ? known - kNearby : 0;
  const std::size_t end = std::min(known + kNearby + 1, children_.size());
  for (std::size_t index = first; index < end; ++index) {
    if (children_[index] == &child) return index;
  }
  return std::nullopt;
}

int Feature::GetPosition(const YORISpecObject_var& child) const {
  const Feature* feature = Of(child);
  return feature && feature->father_ == this ? static_cast<int>(IndexOf(*feature)) + 1 : 0;
}

YORISpecObject_var Feature::GetChildAtPosition(int position) const {
  return position >= 1 && position <= GetNumberOfChildren() ? children_[position - 1] : nullptr;
}

YORListValYORBaseUnknown_var Feature::GetDirectChildren(const IID& id) const {
  YORListValYORBaseUnknown_var found;
  for (Feature* child : children_) {
    if (child->QueryInterface(id)) found.Append(child);
  }
  return found;
}

// Only those whose class or late type may answer are asked: whether they answer depends on their state too.
YORListValYORBaseUnknown_var Feature::GetAllChildren(const IID& id) const {
  Dictionary& dictionary = Dictionary::Instance();
  const auto mayAnswer = [&](const Feature& feature) {
    return id.FindIn(feature.GetImpl()) || dictionary.Binds(feature.GetMetaObject(), id);
  };
  YORListValYORBaseUnknown_var found;
  for (Feature* candidate : Descendants(&id, dictionary.Generation(), mayAnswer)) {
    if (candidate->QueryInterface(id)) found.Append(candidate);
  }
  return found;
}

const std::vector<Feature*>& Feature::DescendantsOfKind(KindTest isOfKind) const {
  return Descendants(reinterpret_cast<const void*>(isOfKind), Dictionary::Instance().Generation(), isOfKind);
}

template <class IsWanted>
const std::vector<Feature*>& Feature::Descendants(const void* key, std::uint64_t generation, IsWanted isWanted) const {
  if (!descendantLists_) descendantLists_ = std::make_unique<DescendantLists>();
  std::vector<DescendantLists::List>& lists = descendantLists_->lists;
  const auto kept = std::ranges::find(lists, key, &DescendantLists::List::key);
  if (kept != lists.end() && kept->generation == generation) return kept->features;

  std::vector<Feature*> features;
  ForEachDescendant([&](Feature& descendant) {
    if (isWanted(descendant)) features.push_back(&descendant);
  });
  if (kept != lists.end()) {
    *kept = {key, generation, std::move(features)};
    return kept->features;
  }
  return lists.emplace_back(key, generation, std::move(features)).features;
}

void Feature::ForgetDescendantsAbove(bool isDrawn) const {
  NotePlaceChange();
  if (isDrawn) NoteStructureChangeIn(GetContainer());
  for (const Feature* above = this; above; above = above->father_) above->descendantLists_.reset();
}

void Feature::NoteKindChange() const {
  if (father_) father_->ForgetDescendantsAbove();
}

// The visitor may change the tree: those that were children as the visit began are visited unless they are removed
// meanwhile.
HRESULT Feature::VisitChildren(YORIVisitor& visitor, bool recursively) {
  ChildrenAtStart children(children_);
  for (std::size_t index = 0; index < children.Count(); ++index) {
    Feature* const child = children.At(index);
    HRESULT result = child->removed_ ? S_OK : visitor.Visit(child);
    if (result == S_OK && recursively) result = child->VisitChildren(visitor, recursively);
    if (result != S_OK) return result;
    children.Visited(index);
  }
  return S_OK;
}

bool Feature::AllowsUserAppend() const { return !removed_; }

bool Feature::Append(const YORISpecObject_var& child) { return InsertAt(GetNumberOfChildren() + 1, child); }

bool Feature::InsertAt(int position, const YORISpecObject_var& child) {
  const Feature_var feature = child;
  if (!feature || removed_ || feature->removed_ || IsUnder(*feature)) return false;
  const Container* const container = GetContainer();
  if (feature->GetContainer() != container || (container && container->Root() == feature.get())) return false;

  std::size_t index = std::clamp(position - 1, 0, GetNumberOfChildren());
  if (feature->father_ == this && IndexOf(*feature) < index) --index;
  feature->Detach();
  Insert(index, *feature);
  return true;
}

void Feature::AddChild(Feature& child) {
  YOR_ASSERT(!child.father_ && !removed_);
  if (Container* container = GetContainer(); container && child.IsVolatile()) container->Adopt(child);
  YOR_ASSERT(child.GetContainer() == GetContainer());
  Insert(children_.size(), child);
}

void Feature::Insert(std::size_t index, Feature& child) {
  child.AddRef();
  child.father_ = this;
  child.indexInFather_ = index;
  ChildrenAtStart::KeepBeforeChange(children_);
  children_.insert(children_.begin() + index, &child);
  indexedChildren_ = std::min(indexedChildren_, index);
  ForgetDescendantsAbove();
  if (childNames_) childNames_->Add(NumberedName(child.DisplayName()));
  Touch();
}

void Feature::ReleaseChildren(bool isDrawn) {
  ChildrenAtStart::KeepBeforeChange(children_);
  if (isDrawn && !children_.empty()) NoteChange();
  indexedChildren_ = 0;
  childNames_.reset();
  if (!children_.empty()) ForgetDescendantsAbove(isDrawn);
  for (Feature* child : std::exchange(children_, {})) {
    child->father_ = nullptr;
    child->Release();
  }
}

}  // namespace standin
