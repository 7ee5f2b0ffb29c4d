#include "Quillbook/core/YORConstraintLighting.h"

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

std::vector<YORIRymParm_var> ParametersOf(const Constraints& constraints) {
  std::vector<YORIRymParm_var> parameters;
  parameters.reserve(constraints.Size());
  for (const YORISpecObject_var& constraint : constraints) parameters.push_back(ParameterOf(constraint));
  return parameters;
}

// Those that stand for a parameter (`parameters` are theirs, in their order) and are neither among `excepted` nor of
// the sketch being edited, each once.
Constraints Switchable(const Constraints& constraints, const std::vector<YORIRymParm_var>& parameters,
                       const Constraints& excepted = {}) {
  YORIdentitySet skipped(ConstraintsOf(YORCurrentUIActivePath().Find<YORISketch>(), /*directOnly=*/false));
  for (const YORISpecObject_var& constraint : excepted) skipped.Insert(constraint);
  Constraints kept;
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    const YORISpecObject_var& constraint = constraints[static_cast<int>(index) + 1];
    if (parameters[index] && skipped.Insert(constraint)) kept.Append(constraint);
  }
  return kept;
}

Constraints Switchable(const Constraints& constraints, const Constraints& excepted = {}) {
  return Switchable(constraints, ParametersOf(constraints), excepted);
}

void Dispatch(const YORIModelEvents_var& constraint, const YORModelEvent& event) {
  if (constraint) constraint->Dispatch(event);
}

void Hide(const Constraints& constraints) {
  for (const YORISpecObject_var& constraint : constraints) Dispatch(constraint, YORDelete{});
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
  if (root || uiActive) fathers.Append(root ? root : YORBaseUnknown_var(uiActive));
  return fathers;
}

// The constraints of one part have the same fathers, which are looked for once. The roots are held meanwhile.
void ShowUnderFathers(const Constraints& constraints, bool perInstance, bool inPartDocument,
                      const YORIUIActivate_var& uiActive) {
  struct Known {
    YORBaseUnknown_var root;
    YORListValYORBaseUnknown_var fathers;
  };
  std::unordered_map<const YORBaseUnknown*, Known> fathersByRoot;
  for (const YORISpecObject_var& constraint : constraints) {
    const YORBaseUnknown_var root = YORVudServices::GetLocalLiteralsRoot(constraint);
    auto [known, isNew] = fathersByRoot.try_emplace(root.Object());
    if (isNew) known->second = {root, FathersUnder(root, perInstance, inPartDocument, uiActive)};
    for (const YORBaseUnknown_var& father : known->second.fathers) Dispatch(constraint, YORCreate{father});
  }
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
  RemoveConstraintsCallback();
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return command_.RequestDelayedDestruction();
  if (!editor->GetDocument() || mode_ == Mode::Off) return;

  const bool directOnly = mode_ == Mode::DirectChildren || incremental;
  const Constraints previous = ConstraintsOf(previous_, directOnly);
  const Constraints current = current_ == previous_ ? previous : ConstraintsOf(current_, directOnly);
  const std::vector<YORIRymParm_var> parameters = ParametersOf(current);
  AddConstraintsCallback(current, parameters);

  const bool inPartDocument = editor->GetDocument()->IsA() == YORPartDocumentType;
  const bool perInstance = inPartDocument == (perInstance_ == PerInstance::InPartDocuments);
  ShowUnderFathers(Switchable(current, parameters, previous), perInstance, inPartDocument, uiActive);
  Hide(Switchable(previous, current));
}

void YORConstraintLighting::LightOff(const YORIParmPublisher_var& root, bool incremental) {
  if (mode_ == Mode::Off) return;
  RemoveConstraintsCallback();
  if (!YORFrmEditor::GetCurrentEditor()) return command_.RequestDelayedDestruction();

  Hide(Switchable(ConstraintsOf(current_, mode_ == Mode::DirectChildren)));
  if (incremental || visibleAtStart_.IsEmpty()) return;
  const Constraints visibleNow = YOREditorContext::current_.GetVisibleConstraints();
  for (const YORISpecObject_var& constraint : Switchable(visibleAtStart_, visibleNow)) {
    Dispatch(constraint, YORCreate{root});
  }
}

void YORConstraintLighting::SignalParameterChanges() const {
  for (const YORIParmEvents_var& events : YORListVal(listenedEvents_)) events->SignalChange();
}

void YORConstraintLighting::AddConstraintsCallback(const Constraints& constraints,
                                                   const std::vector<YORIRymParm_var>& parameters) {
  listener_ = YORMake<YOREventSubscriber>();
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    const YORISpecObject_var& constraint = constraints[static_cast<int>(index) + 1];
    const YORIParmEvents_var events = parameters[index];
    if (!events) continue;
    AddCallback(listener_.get(), events.get(), YORIParmEvents::VisualizationChangeEvent(),
                [constraint] { Dispatch(constraint, YORModify{}); });
    listenedEvents_.Append(events);
  }
}

void YORConstraintLighting::RemoveConstraintsCallback() {
  listener_ = nullptr;
  listenedEvents_.RemoveAll();
}
