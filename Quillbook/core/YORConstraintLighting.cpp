/*
 * Shows and hides dimension constraints by sending create, modify and delete events to them.
 * LightOn gets a Lit for the previous and for the current publisher, works out which constraints
 * only one of them has, shows the new ones and hides the old. LightOff hides the current ones and
 * can bring back those visible at the start. A Lit holds its constraints, parameters, events and
 * roots in one common order, so a single position finds them all: from 0 in the vectors, from 1 in
 * the constraint list.
 */
#include "Quillbook/core/YORConstraintLighting.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents.h"
#include "Quillbook/host/visualization/Representation.h"

namespace {

using Constraints = YORListValYORISpecObject_var;

Constraints ConstraintsOf(const YORIParmPublisher_var& publisher, bool directOnly) {
  if (!publisher) return {};
  const IID& id = YORIDimCst::Id();
  return YOROnly<YORISpecObject>(directOnly ? publisher->GetDirectChildren(id) : publisher->GetAllChildren(id));
}

YORIRymParm_var ParameterOf(const YORIParmSelector_var& constraint) {
  return constraint ? constraint->GetSelectedParameter() : nullptr;
}

// Keeps one entry for each constraint, null where it selects no parameter, so that index i here
// belongs to position i + 1 of the list.
std::vector<YORIRymParm_var> ParametersOf(const Constraints& constraints) {
  std::vector<YORIRymParm_var> parameters;
  parameters.reserve(constraints.Size());
  for (const YORISpecObject_var& constraint : constraints) parameters.push_back(ParameterOf(constraint));
  return parameters;
}

std::vector<const YORBaseUnknown*> SortedObjectsOf(const Constraints& first, const Constraints& second) {
  std::vector<const YORBaseUnknown*> objects;
  objects.reserve(static_cast<std::size_t>(first.Size() + second.Size()));
  for (const Constraints* list : {&first, &second}) {
    for (const YORISpecObject_var& constraint : *list) objects.push_back(constraint.Object());
  }
  std::ranges::sort(objects);
  return objects;
}

YORIParmPublisher_var EditedSketch() { return YORCurrentUIActivePath().Find<YORISketch>(); }

// The positions, from 0, of those that stand for a parameter (`parameters` are theirs, in their order) and are neither
// among `excepted` nor of the sketch, each once. The lists hold the objects meanwhile, so only their addresses are
// compared, in sorted arrays rather than a set of nodes.
std::vector<int> SwitchablePositions(const Constraints& constraints, const std::vector<YORIRymParm_var>& parameters,
                                     const Constraints& excepted, const YORIParmPublisher_var& sketch) {
  const std::vector<const YORBaseUnknown*> skipped =
      SortedObjectsOf(ConstraintsOf(sketch, /*directOnly=*/false), excepted);
  std::vector<std::pair<const YORBaseUnknown*, std::size_t>> candidates;
  candidates.reserve(parameters.size());
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    if (parameters[index]) candidates.emplace_back(constraints[static_cast<int>(index) + 1].Object(), index);
  }
  // Pairs sort by address and then by index, so repeats of an object stand together with the
  // earliest first. For A, B, A with B skipped and A at the lower address, the order is (A,0),
  // (A,2), (B,1), and only index 0 is kept.
  std::ranges::sort(candidates);

  // The first of each object, unless it is skipped.
  std::vector<bool> keeps(parameters.size());
  for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
    const bool repeated = candidate != candidates.begin() && std::prev(candidate)->first == candidate->first;
    if (!repeated && !std::ranges::binary_search(skipped, candidate->first)) keeps[candidate->second] = true;
  }
  // Reading the flags by index gives the positions in the order of the constraints, not of the
  // addresses.
  std::vector<int> kept;
  for (std::size_t index = 0; index < keeps.size(); ++index) {
    if (keeps[index]) kept.push_back(static_cast<int>(index));
  }
  return kept;
}

Constraints Switchable(const Constraints& constraints, const Constraints& excepted) {
  Constraints kept;
  for (const int position : SwitchablePositions(constraints, ParametersOf(constraints), excepted, EditedSketch())) {
    kept.Append(constraints[position + 1]);
  }
  return kept;
}

void Dispatch(const YORIModelEvents_var& constraint, const YORModelEvent& event) {
  if (constraint) constraint->Dispatch(event);
}

// The instances of the root's part, or else the root, or else the active object. A part without instances shows its
// constraints only in its own editor.
YORListValYORBaseUnknown_var FathersUnder(const YORBaseUnknown_var& root, bool perInstance, bool inPartDocument,
                                          const YORIUIActivate_var& uiActive) {
  YORListValYORBaseUnknown_var fathers;
  if (const YORIPrtPart_var part = root; part && perInstance) {
    const YORListValYORISpecObject_var productAndInstances = YORSpecListAllInstances(part->GetProduct());
    for (const YORISpecObject_var& instance : productAndInstances | std::views::drop(1)) fathers.Append(instance);
    if (!fathers.IsEmpty() || !inPartDocument) return fathers;
  }
  // With neither a root nor an active object the list stays empty, and Show then sends no event
  // for the constraint.
  if (root || uiActive) fathers.Append(root ? root : YORBaseUnknown_var(uiActive));
  return fathers;
}

}  // namespace

YORIUIActivate_var YORConstraintLighting::ActiveObjectOn(const YORPathElement& picked) {
  const YORIUIActivate_var active = picked.Find<YORIUIActivate>();
  return active && active->IsA() == "PRTSketch" ? YORIUIActivate_var(picked.Find<YORIPrtPart>()) : active;
}

bool YORConstraintLighting::RestoresVisibleConstraints() {
  return YORPuxServices::DialogPreferenceOr(YORPuxServices::kIncrementalPreference, 0) == 0;
}

void YORConstraintLighting::LightOn(const YORIUIActivate_var& uiActive, bool incremental) {
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  // The subscriptions go whenever nothing will be lit, before the returns below, so that parameter
  // changes no longer reach the constraints.
  if (!editor || !editor->GetDocument() || mode_ == Mode::Off) RemoveConstraintsCallback();
  if (!editor) return command_.RequestDelayedDestruction();
  if (!editor->GetDocument() || mode_ == Mode::Off) return;

  const bool directOnly = mode_ == Mode::DirectChildren || incremental;
  // Both lookups search lit_ and former_, so they have to come before these are reassigned. On a
  // pick from A to B and back to A, A is found in former_ and its lists are used again if nothing
  // has changed.
  const std::shared_ptr<Lit> previous = LitUnder(previous_, directOnly);
  std::shared_ptr<Lit> current = current_ == previous_ ? previous : LitUnder(current_, directOnly);
  former_ = previous == current ? nullptr : previous;
  lit_ = std::move(current);
  AddConstraintsCallback(*lit_);

  const bool inPartDocument = editor->GetDocument()->IsA() == YORPartDocumentType;
  // True when the kind of document matches the chosen setting. With OutsidePartDocuments, a part
  // document gives true == false, so false, and another document gives false == false, so true.
  const bool perInstance = inPartDocument == (perInstance_ == PerInstance::InPartDocuments);
  // Each side leaves out what the other holds, so constraints common to both stay as they are. If
  // both are the same Lit, every position is left out and neither call sends anything.
  Show(*lit_, SwitchedFor(*lit_, previous), perInstance, inPartDocument, uiActive);
  Hide(*previous, SwitchedFor(*previous, lit_));
}

void YORConstraintLighting::LightOff(const YORIParmPublisher_var& root, bool incremental) {
  if (mode_ == Mode::Off) return;
  RemoveConstraintsCallback();
  if (!YORFrmEditor::GetCurrentEditor()) return command_.RequestDelayedDestruction();

  const std::shared_ptr<Lit> current = LitUnder(current_, mode_ == Mode::DirectChildren);
  // With no other lighting nothing is excepted, so this takes in each constraint that has a
  // parameter and is not of the edited sketch.
  Hide(*current, SwitchedFor(*current, nullptr));
  if (incremental || visibleAtStart_.IsEmpty()) return;
  // Asked for after the hiding and excepted below, so a constraint that is still visible gets no
  // second create event.
  const Constraints visibleNow = YOREditorContext::current_.GetVisibleConstraints();
  for (const YORISpecObject_var& constraint : Switchable(visibleAtStart_, visibleNow)) {
    Dispatch(constraint, YORCreate{root});
  }
}

// Those that the last two lightings found serve while no feature has changed since.
std::shared_ptr<YORConstraintLighting::Lit> YORConstraintLighting::LitUnder(const YORIParmPublisher_var& publisher,
                                                                            bool directOnly) const {
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  for (const std::shared_ptr<Lit>& kept : {lit_, former_}) {
    if (kept && kept->publisher == publisher && kept->directOnly == directOnly && kept->changes == changes) return kept;
  }
  auto lit = std::make_shared<Lit>(Lit{publisher, directOnly, changes, ConstraintsOf(publisher, directOnly), {}});
  lit->parameters = ParametersOf(lit->constraints);
  // Sized now but filled only as constraints are switched. The sizes must match the parameters,
  // because one position indexes all of these vectors.
  lit->events.resize(lit->parameters.size());
  lit->rootOf.assign(lit->parameters.size(), -1);
  return lit;
}

// A pick back and forth between two publishers switches the same constraints each time.
const std::vector<int>& YORConstraintLighting::SwitchedFor(Lit& lit, const std::shared_ptr<const Lit>& other) {
  const YORIParmPublisher_var sketch = EditedSketch();
  for (const Switched& known : lit.switched) {
    if (known.known && known.other.lock() == other && known.sketch == sketch) return known.positions;
  }
  // The two slots take turns: the first result goes to slot 0 and leaves 1 as the older, the
  // second goes to slot 1 and leaves 0. So the one overwritten is the one made longer ago.
  Switched& made = lit.switched[std::exchange(lit.olderSwitched, 1 - lit.olderSwitched)];
  made = {true, other, sketch,
          SwitchablePositions(lit.constraints, lit.parameters, other ? other->constraints : Constraints(), sketch)};
  // Show and Hide read the events by position without looking them up, so the positions they get
  // must have come through here for the same Lit. An entry may stay null, which Dispatch ignores.
  for (const int position : made.positions) {
    if (!lit.events[position]) lit.events[position] = lit.constraints[position + 1];
  }
  return made.positions;
}

// The constraints of one part have the same fathers, which are looked for once.
void YORConstraintLighting::Show(Lit& lit, const std::vector<int>& positions, bool perInstance, bool inPartDocument,
                                 const YORIUIActivate_var& uiActive) {
  // The fathers depend on this call's arguments, so they are kept for this call only, while the
  // roots stay in the Lit. An empty optional means not yet looked for, which differs from a root
  // that turned out to have no fathers.
  std::vector<std::optional<YORListValYORBaseUnknown_var>> fathersByRoot(lit.roots.size());
  for (const int position : positions) {
    // A reference into rootOf, so the number found below is remembered for later calls.
    int& root = lit.rootOf[position];
    if (root < 0) {
      const YORBaseUnknown_var found = YORVudServices::GetLocalLiteralsRoot(lit.constraints[position + 1]);
      // Numbers each distinct root in the order it is met. If three constraints lie under P, P and
      // Q, they get 0, 0 and 1. The map's keys are bare addresses; roots holds the objects
      // themselves.
      const auto [number, isNew] = lit.rootNumbers.try_emplace(found.Object(), static_cast<int>(lit.roots.size()));
      if (isNew) lit.roots.push_back(found);
      root = number->second;
    }
    // roots can grow during this loop, so the table made at the start may be too short for a root
    // that was just numbered.
    if (static_cast<std::size_t>(root) >= fathersByRoot.size()) fathersByRoot.resize(lit.roots.size());
    std::optional<YORListValYORBaseUnknown_var>& fathers = fathersByRoot[root];
    if (!fathers) fathers = FathersUnder(lit.roots[root], perInstance, inPartDocument, uiActive);
    for (const YORBaseUnknown_var& father : *fathers) Dispatch(lit.events[position], YORCreate{father});
  }
}

void YORConstraintLighting::Hide(Lit& lit, const std::vector<int>& positions) {
  for (const int position : positions) Dispatch(lit.events[position], YORDelete{});
}

void YORConstraintLighting::SignalParameterChanges() const {
  if (!lit_) return;
  for (const YORIParmEvents_var& events : YORListVal(lit_->listenedEvents)) events->SignalChange();
}

// Each callback finds its constraint among those lit, which outlive the listener, and acts only while they are the
// current ones. Those remembered from an earlier lighting keep theirs.
void YORConstraintLighting::AddConstraintsCallback(Lit& lit) {
  // A remembered Lit that still has its listener is already subscribed; going on would subscribe
  // twice and list its events twice.
  if (lit.listener) return;
  lit.listener = YORMake<YOREventSubscriber>();
  const Lit* const held = &lit;
  for (std::size_t index = 0; index < lit.parameters.size(); ++index) {
    YORIParmEvents_var events = lit.parameters[index];
    if (!events) continue;
    // Taken from the index and not from the number of subscriptions, so parameters skipped above
    // do not shift it. It counts from 1, as the constraint list does.
    const int position = static_cast<int>(index) + 1;
    AddCallback(lit.listener.get(), events.get(), YORIParmEvents::VisualizationChangeEvent(), [this, held, position] {
      if (lit_.get() == held) Dispatch(held->constraints[position], YORModify{});
    });
    lit.listenedEvents.Append(std::move(events));
  }
}

void YORConstraintLighting::RemoveConstraintsCallback() {
  // The Lits themselves stay for reuse. The null listener lets AddConstraintsCallback subscribe
  // again, and the events must be emptied with it, or SignalParameterChanges would signal each one
  // twice after that.
  for (const std::shared_ptr<Lit>& kept : {lit_, former_}) {
    if (!kept) continue;
    kept->listener = nullptr;
    kept->listenedEvents.RemoveAll();
  }
}
