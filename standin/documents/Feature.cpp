// A feature's names, uses, changes and removal.
#include "standin/documents/Feature.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "Quillbook/host/features/Changes.h"
#include "standin/commands/UndoLog.h"
#include "standin/component/Ties.h"
#include "standin/documents/ChangeJournal.h"
#include "standin/documents/Session.h"
#include "standin/host/Forever.h"

namespace standin {
namespace {

// Stamps are saved with their features, so each run starts above those of the runs before it.
YORUpdateStamp NextStamp() {
  using namespace std::chrono;
  static YORUpdateStamp last = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return ++last;
}

std::int64_t changes = 0;
std::int64_t places = 0;
std::int64_t paths = 0;
std::int64_t lifetimes = 0;
Feature::Deletion* currentDeletion = nullptr;

// A feature without children is on no other one's path.
void NoteRenamingOfLeaf() { ++places; }

// The features changed since the last change that is no feature's own, each with the count that its change gave.
struct ChangeJournal {
  static constexpr std::size_t kKept = 64;  // beyond which the older half is forgotten

  std::int64_t since = 0;  // the first count that can be answered for
  std::vector<std::pair<std::int64_t, Feature*>> entries;
};

// Features may go as the process ends, after every static object.
ChangeJournal& Journal() { return Forever<ChangeJournal>(); }

void ForgetChangesBefore(std::int64_t count) {
  Journal().since = count;
  Journal().entries.clear();
}

bool IsClipboard(const Container* container) { return container && container->IsClipboard(); }

Feature* FeatureOf(YORBaseUnknown* object) {
  return YORQuery<YORISpecObject>(object) ? YORQuery<Feature>(object) : nullptr;
}

}  // namespace

std::int64_t ChangeCount() { return changes; }

void NoteChange() { ForgetChangesBefore(++changes); }

void NoteChangeOf(Feature& feature) {
  if (IsClipboard(feature.GetContainer())) {
    ++changes;
    return;
  }
  ChangeJournal& journal = Journal();
  std::vector<std::pair<std::int64_t, Feature*>>& entries = journal.entries;
  if (entries.size() == ChangeJournal::kKept) {
    entries.erase(entries.begin(), entries.begin() + ChangeJournal::kKept / 2);
    journal.since = entries.front().first - 1;
  }
  entries.emplace_back(++changes, &feature);
}

// Whatever comes next is a change.
void NoteStructureChange() { ForgetChangesBefore(changes + 1); }

void NoteStructureChangeIn(const Container* container) {
  if (!IsClipboard(container)) NoteStructureChange();
}

std::optional<std::vector<Feature*>> ChangedSince(std::int64_t count) {
  if (count < Journal().since) return std::nullopt;
  std::vector<Feature*> features;
  for (const auto& [stamp, feature] : Journal().entries) {
    if (stamp > count && std::ranges::find(features, feature) == features.end()) features.push_back(feature);
  }
  return features;
}

std::int64_t PlaceCount() { return places; }

void NotePlaceChange() {
  ++places;
  ++paths;
}

std::int64_t PathCount() { return paths; }

std::int64_t LifetimeCount() { return lifetimes; }

Feature::Feature(std::string_view lateType, YORUnicodeString name)
    : creationStamp_(NextStamp()),
      stamp_(creationStamp_),
      lateType_(fct_FindMetaObject(lateType)),
      name_(std::move(name)) {
  ++lifetimes;
}

Feature::~Feature() {
  ++lifetimes;
  std::erase_if(Journal().entries, [this](const auto& entry) { return entry.second == this; });
  EndUses();
  ReleaseChildren();
}

void Feature::SetName(const YORUnicodeString& name) { ChangeName(&Feature::name_, name); }

void Feature::SetInitialName(YORUnicodeString name) {
  YOR_ASSERT(IsVolatile() && !father_);
  name_ = std::move(name);
  if (IsSeen()) NoteChange();
  NotePlaceChange();
}

void Feature::SetUserName(const YORUnicodeString& name) { ChangeName(&Feature::alias_, name); }

void Feature::SetAlias(const YORUnicodeString& alias) {
  if (!alias.IsEmpty()) SetName(alias);
}

void Feature::ChangeName(YORUnicodeString Feature::*member, const YORUnicodeString& name) {
  if (removed_ || this->*member == name) return;
  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this)) {
    log.Record([self = Feature_var(this), member, former = this->*member] { self->ChangeName(member, former); });
  }

  NameIndex* const siblings = father_ ? father_->childNames_.get() : nullptr;
  if (siblings) siblings->Remove(NumberedName(DisplayName()));
  IndexNames(/*add=*/false);
  this->*member = name;
  if (children_.empty()) {
    NoteRenamingOfLeaf();
  } else {
    NotePlaceChange();
  }
  IndexNames(/*add=*/true);
  if (siblings) siblings->Add(NumberedName(DisplayName()));

  Touch();
  OnRenamed();
}

void Feature::IndexNames(bool add) {
  Container* const container = GetContainer();
  if (!container || !container->numberedNames_) return;
  NameIndex& names = *container->numberedNames_;
  for (const NumberedName& name : {NumberedName(name_), NumberedName(alias_)}) {
    if (name.number == NumberedName::kNoNumber) continue;
    add ? names.Add(name) : names.Remove(name);
  }
}

YORUnicodeString Feature::UniqueAmongSiblings(const YORUnicodeString& name) const {
  return IsTakenAmongSiblings(name) ? father_->childNames_->Next(NumberedName(name).base) : name;
}

bool Feature::IsTakenAmongSiblings(const YORUnicodeString& name) const {
  if (!father_) return false;
  std::unique_ptr<NameIndex>& siblings = father_->childNames_;
  if (!siblings) {
    siblings = std::make_unique<NameIndex>();
    for (const Feature* sibling : father_->children_) siblings->Add(NumberedName(sibling->DisplayName()));
  }
  const int ownCount = name == DisplayName() ? 1 : 0;
  return siblings->Count(NumberedName(name)) > ownCount;
}

Container* Feature::GetContainer() const { return container_.get(); }

YORIContainer_var Feature::GetFeatContainer() const { return GetContainer(); }

YORDocument* Feature::GetDocument() const { return GetContainer() ? GetContainer()->GetDocument() : nullptr; }

void Feature::Use(Feature& other) {
  if (removed_ || other.removed_ || &other == this) return;
  if (++used_.Add(other.creationStamp_, {&other, 0}).count > 1) return;
  other.AddRef();
  other.users_.Add(creationStamp_, {this, 1});
}

void Feature::StopUsing(Feature& other) {
  UseTable::Link* const link = used_.Find(other.creationStamp_);
  if (!link || --link->count > 0) return;
  used_.Erase(other.creationStamp_);
  other.users_.Erase(creationStamp_);
  other.Release();
}

// Only the difference of the two, counted with repetitions, changes a count: the rest of a list's members are left
// untouched, whether they stay in place or move. Those in front and at the end, which most changes keep, are passed
// over, and so are those that a removal leaves in order; only what remains is sorted.
void Feature::ChangeUses(std::vector<YORBaseUnknown*> now, std::vector<YORBaseUnknown*> before) {
  if (removed_) now.clear();  // it uses nothing more, and lets go of all
  const auto [nowBack, beforeBack] = std::mismatch(now.rbegin(), now.rend(), before.rbegin(), before.rend());
  const auto [nowFrom, beforeFrom] = std::mismatch(now.begin(), nowBack.base(), before.begin(), beforeBack.base());

  // A removal drops the rest of the former ones as they are.
  if (nowFrom == nowBack.base()) return StopUsingAll({beforeFrom, beforeBack.base()});

  std::vector<YORBaseUnknown*> dropped;
  dropped.reserve(beforeBack.base() - beforeFrom);
  auto next = nowFrom;
  for (auto former = beforeFrom; former != beforeBack.base(); ++former) {
    if (next != nowBack.base() && *next == *former) {
      ++next;
    } else {
      dropped.push_back(*former);
    }
  }
  std::vector<YORBaseUnknown*> added(next, nowBack.base());
  if (!added.empty() && !dropped.empty()) {
    std::ranges::sort(added);
    std::ranges::sort(dropped);
    std::vector<YORBaseUnknown*> onlyAdded;
    std::vector<YORBaseUnknown*> onlyDropped;
    std::ranges::set_difference(added, dropped, std::back_inserter(onlyAdded));
    std::ranges::set_difference(dropped, added, std::back_inserter(onlyDropped));
    added = std::move(onlyAdded);
    dropped = std::move(onlyDropped);
  }
  UseAll(added);
  StopUsingAll(dropped);
}

// The table takes them in the order of their stamps, in one pass.
void Feature::UseAll(std::span<YORBaseUnknown* const> objects) {
  if (removed_ || objects.empty()) return;
  std::vector<UseTable::Entry> entries;
  entries.reserve(objects.size());
  for (YORBaseUnknown* const object : objects) {
    Feature* const used = FeatureOf(object);
    if (used && !used->removed_ && used != this) entries.push_back({used->creationStamp_, {used, 1}});
  }
  const auto byStamp = [](const UseTable::Entry& entry) { return entry.stamp; };
  if (!std::ranges::is_sorted(entries, {}, byStamp)) std::ranges::sort(entries, {}, byStamp);
  // A feature that comes more than once is counted once for each time.
  auto kept = entries.begin();
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (kept != entries.begin() && std::prev(kept)->stamp == entry->stamp) {
      ++std::prev(kept)->link.count;
    } else {
      *kept++ = *entry;
    }
  }
  entries.erase(kept, entries.end());

  for (const UseTable::Link& link : used_.AddAll(entries)) {
    link.feature->AddRef();
    link.feature->users_.Add(creationStamp_, {this, 1});
  }
}

void Feature::StopUsingAll(std::span<YORBaseUnknown* const> objects) {
  std::vector<YORUpdateStamp> stamps;
  stamps.reserve(objects.size());
  for (YORBaseUnknown* const object : objects) {
    if (const Feature* const used = FeatureOf(object)) stamps.push_back(used->creationStamp_);
  }
  if (!std::ranges::is_sorted(stamps)) std::ranges::sort(stamps);
  for (const UseTable::Link& link : used_.CountDown(stamps)) {
    link.feature->users_.Erase(creationStamp_);
    link.feature->Release();
  }
}

// What lies on the clipboard is nobody's concern.
YORListValYORISpecObject_var Feature::FeaturesOf(const UseTable& links) {
  YORListValYORISpecObject_var features;
  links.ForEach([&](const UseTable::Link& link) {
    const Container* const container = link.feature->GetContainer();
    if (!container || !container->IsClipboard()) features.Append(link.feature);
  });
  return features;
}

YORListValYORISpecObject_var Feature::GetUsedFeatures() const { return FeaturesOf(used_); }

YORListValYORISpecObject_var Feature::GetUsingFeatures() const { return FeaturesOf(users_); }

void Feature::Touch() {
  stamp_ = NextStamp();
  if (IsSeen()) NoteChangeOf(*this);
  Container* const container = GetContainer();
  if (!container) return;

  // A feature that hangs on nothing is not saved, so it changes no document.
  const Feature& top = Top();
  if (&top == container->Root() || !top.users_.IsEmpty()) container->NoteChange();
}

bool Feature::Update() {
  bool succeeded = true;
  for (const Feature_var& child : std::vector<Feature_var>(children_.begin(), children_.end())) {
    if (!child->removed_ && !child->Update()) succeeded = false;
  }
  upToDate_ = succeeded;
  return succeeded;
}

void Feature::Redraw() { Session::Current().Events()->DispatchCallbacks(Session::kRedraw, nullptr, this); }

void Feature::RedrawNode() { Session::Current().Events()->DispatchCallbacks(Session::kRedrawNode, nullptr, this); }

void Feature::Remove() {
  if (removed_ || (GetContainer() && GetContainer()->Root() == this)) return;
  const Feature_var keptAlive = this;
  removed_ = true;
  NoteChange();
  NoteKindChange();
  DispatchCallbacks(this, DeletionEvent());

  LetGo(YORComponentState::Removed);
  while (!children_.empty()) {
    const Feature_var child = children_.back();
    child->Remove();
    child->Detach();  // its own removal may be under way further up the stack
  }
  Detach();
  DismissUsers();
  if (Container* container = GetContainer()) container->Forget(*this);
}

bool Feature::IsGoing() const {
  for (const Feature* feature = this; feature; feature = feature->father_) {
    if (feature->going_) return true;
  }
  return false;
}

Feature::Deletion::Deletion(const YORListVal<Feature_var>& going) : outer_(currentDeletion) {
  for (const Feature_var& feature : going) {
    if (feature->going_) continue;
    feature->going_ = true;
    marked_.push_back(feature);
  }
  currentDeletion = this;
}

Feature::Deletion::~Deletion() {
  for (const Feature_var& feature : marked_) feature->going_ = false;
  currentDeletion = outer_;
  for (const std::function<void()>& step : atEnd_) step();
}

Feature::Deletion* Feature::Deletion::Current() { return currentDeletion; }

void Feature::LetGo(YORComponentState state) {
  // By index, since one extension may bring another into being.
  for (std::size_t i = 0; HasTies() && i < GetTies().extensions.size(); ++i) {
    void* const listener = YORIComponentState::Id().FindIn(GetTies().extensions[i].object.get());
    if (listener) static_cast<YORIComponentState*>(listener)->ChangeComponentState(state);
  }
  OnRemove();
  for (auto& [name, value] : attributes_) {
    if (HoldsFeatures(value)) value = {};
  }
  EndUses();
}

void Feature::EndUses() {
  std::exchange(used_, {}).ForEach([this](const UseTable::Link& link) {
    link.feature->users_.Erase(creationStamp_);
    link.feature->OnUserRemoved(*this);
    link.feature->Release();
  });
}

void Feature::DismissUsers() {
  while (!users_.IsEmpty()) {
    const Feature_var user = users_.First().feature;
    user->used_.Find(creationStamp_)->count = 1;
    user->StopUsing(*this);
    user->DropFromAttributes(*this);
    user->OnUsedFeatureRemoved(*this);
  }
}

}  // namespace standin

std::int64_t YORSpecObjServices::ChangeCount() { return standin::ChangeCount(); }

std::int64_t YORSpecObjServices::NamingCount() { return standin::PlaceCount(); }

// A parameter whose access mode changes tells its fathers that its kind may have changed, which is a change of place.
std::int64_t YORSpecObjServices::StructureCount() { return standin::PlaceCount(); }

std::optional<YORListValYORISpecObject_var> YORSpecObjServices::ChangedSince(std::int64_t changes) {
  const std::optional<std::vector<standin::Feature*>> changed = standin::ChangedSince(changes);
  if (!changed) return std::nullopt;
  YORListValYORISpecObject_var features;
  for (standin::Feature* feature : *changed) features.Append(feature);
  return features;
}
