#include "standin/paste/Transfer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Quillbook/host/knowledge/Sets.h"
#include "standin/knowledge/Relation.h"

namespace standin {
namespace {

using Turn = Transfer::Turn;
constexpr std::size_t kTurns = 3;

Turn TurnOf(const YORBaseUnknown_var& copy) {
  if (Parameter::Of(copy)) return Turn::Parameters;
  return Relation::Of(copy) ? Turn::Relations : Turn::Others;
}

bool IsGone(const YORBaseUnknown_var& object) {
  const Feature* feature = Feature::Of(object);
  return !feature || feature->IsRemoved();
}

}  // namespace

Transfer::Transfer(const YORFormat* format) : Transfer(*YORMake<Container>(Container::kClipboardLateType), format) {}

Transfer::Transfer(Container& destination, const YORFormat* format)
    : destination_(&destination), format_(format), copier_(destination) {}

// The map holds no handles: what is to be asked holds them all. It tells for each object asked whether it was gathered.
// One list serves every object's answer, so that its room is made once.
Objects Transfer::Gather(const Objects& selection, const YORFormat* format) {
  Objects toAsk = selection;
  Objects gathered;
  Objects objects;
  YORAddressMap<bool> asked(static_cast<std::size_t>(selection.Size()));
  for (int position = 1; position <= toAsk.Size(); ++position) {
    const YORICutAndPastable_var adapter = toAsk[position];
    if (IsGone(adapter)) continue;
    const auto [isGathered, isNew] = asked.TryEmplace(adapter.Object(), false);
    if (!isNew) continue;
    objects.RemoveAll();
    objects.Append(adapter);
    if (!adapter->BoundaryExtract(objects, &selection, format)) continue;
    if (objects.RemoveValue(adapter)) {
      gathered.Append(adapter);
      *isGathered = true;
    }
    toAsk.AppendAll(objects);
  }
  gathered.RemoveIf([&](const YORBaseUnknown_var& object) {
    for (Feature* above = Feature::Of(object)->Father(); above; above = above->Father()) {
      if (const bool* wasGathered = asked.Find(above->GetImpl()); wasGathered && *wasGathered) return true;
    }
    return false;
  });
  return gathered;
}

Objects Transfer::Run(const Objects& sources, const YORPasteTargets* targets) {
  Objects tops = CreateCopies(sources);
  copier_.LoadStates();
  HandOverDrivers();

  const int lastCopy = destination_->LastIdentifier();
  UpdateCopies(targets);
  for (int made = lastCopy + 1; destination_->IsClipboard() && made <= destination_->LastIdentifier(); ++made) {
    if (const Feature* feature = destination_->Find(made); feature && !feature->Father()) tops.Append(feature);
  }
  tops.RemoveIf(IsGone);
  return tops;
}

Objects Transfer::CreateCopies(const Objects& sources) {
  const auto count = static_cast<std::size_t>(sources.Size());
  copier_.Reserve(count);
  bySource_.Reserve(count);
  byCopy_.Reserve(count);
  sources_.Reserve(static_cast<int>(count));
  copies_.Reserve(static_cast<int>(count));
  turns_.reserve(count);
  Objects tops;
  tops.Reserve(static_cast<int>(count));
  const YORBaseUnknown* associatedContainer = nullptr;  // the last, compared only: the sources mostly share one
  for (const YORICutAndPastable_var adapter : sources) {
    const Feature* source = Feature::Of(adapter);
    if (!source || source->IsRemoved()) continue;
    const YORIContainer_var container = source->GetFeatContainer();
    if (!container || container.Object() != associatedContainer) {
      if (!IsAssociatedTo(container)) AddAssociation(container, destination_);
      associatedContainer = container.Object();
    }
    if (adapter->Create(*this, format_)) tops.Append(IsAssociatedTo(adapter));
  }
  return tops;
}

void Transfer::CopyBlank(const Feature& source) {
  const std::size_t first = copier_.Entries().size();
  const Feature_var top = copier_.CopyBlank(source);
  for (std::size_t index = first; index < copier_.Entries().size(); ++index) {
    const Copier::Entry& entry = copier_.Entries()[index];
    if (Relation* relation = Relation::Of(entry.copy)) relation->MakeDormant();
    Associate(entry.original, entry.copy);
  }

  // A feature's own set is known by its first name, and the copy is to be a set like any other.
  if (top.Answers<YORIRymParameterSet>()) top->SetName(source.DisplayName());
}

// A parameter that comes with its relation knows the copy as its driver.
void Transfer::HandOverDrivers() {
  for (const auto& [originalDriver, copy] : copier_.DrivenCopies()) {
    if (Relation* driver = Relation::Of(IsAssociatedTo(originalDriver))) copy->SetDriver(driver);
  }
}

// Each copy's turn was noted as it was associated, so that the copies are sorted without visiting each once more. Those
// that updates associate are not updated.
void Transfer::UpdateCopies(const YORPasteTargets* targets) {
  std::array<std::vector<int>, kTurns> byTurn;
  for (std::vector<int>& turn : byTurn) turn.reserve(turns_.size());
  for (int position = 1; position <= copies_.Size(); ++position) {
    byTurn[static_cast<std::size_t>(turns_[position - 1])].push_back(position);
  }
  for (const std::vector<int>& turn : byTurn) {
    for (const int position : turn) {
      const YORBaseUnknown_var copy = copies_[position];
      if (!IsGone(copy)) YORICutAndPastable_var(copy)->Update(*this, format_, targets);
    }
  }
}

YORBaseUnknown_var Transfer::IsAssociatedTo(const YORBaseUnknown_var& source) const {
  YORBaseUnknown* const* copy = bySource_.Find(source.Object());
  return copy ? *copy : nullptr;
}

YORBaseUnknown_var Transfer::WasAssociatedTo(const YORBaseUnknown_var& copy) const {
  YORBaseUnknown* const* source = byCopy_.Find(copy.Object());
  return source ? *source : nullptr;
}

void Transfer::AddAssociation(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) {
  YOR_ASSERT(source && copy);
  Associate(source, copy);
  if (const Feature* feature = Feature::Of(source)) copier_.Substitute(*feature, copy);
}

void Transfer::Associate(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) {
  if (bySource_.TryEmplace(source.Object(), copy.Object()).second) sources_.Append(source);
  if (!byCopy_.TryEmplace(copy.Object(), source.Object()).second) return;
  copies_.Append(copy);
  turns_.push_back(TurnOf(copy));
}

}  // namespace standin
