/*
 * Measures are features under the container's root that drive one parameter each. Drive makes one
 * and Link ties it to its output; loading goes through Link as well, so the parameter gets its
 * driver back from the saved output. The exchange is kept apart, in the host's state.
 */
#include "standin/knowledge/Measure.h"

#include "standin/documents/Container.h"
#include "standin/host/Host.h"

namespace standin {
namespace {

const FeatureClass kMeasures(Measure::kLateType, FeatureClass::Blank<Measure>);

struct MeasureState : HostState {
  // Starts afresh, so nothing put into the exchange outlasts the documents.
  void CloseDocuments() override { exchange = {}; }

  YORMeasureExchange exchange;
};

}  // namespace

Measure_var Measure::Drive(Parameter& parameter, YORMeasureKind kind) {
  Container& container = *parameter.GetContainer();
  const Measure_var measure = container.Root()->CreateChild<Measure>(kLateType, container.GetNextName(kLateType));
  measure->Link(parameter, kind);
  return measure;
}

void Measure::Link(Parameter& output, YORMeasureKind kind) {
  kind_ = kind;
  output_ = &output;
  output.SetDriver(this);
}

void Measure::RemoveLink(const YORIRymParm_var& parameter) {
  if (CanRemoveLink(parameter)) parameter->DetachFromDrivingRelation();
}

void Measure::SaveState(Properties& state) const {
  state.Set("between", kind_ == YORMeasureKind::Between);
  state.Set("output", YORISpecObject_var(output_));
}

void Measure::FinishLoading(const Properties& state) {
  const Parameter_var output = state.Require<YORISpecObject_var>("output");
  // The conversion to Parameter gives null for any other object, and loading then fails before
  // Link dereferences it.
  if (!output) throw YORError("its output is no parameter");
  Link(*output, state.Get<bool>("between") ? YORMeasureKind::Between : YORMeasureKind::Item);
}

}  // namespace standin

YORMeasureExchange& YORVudServices::MeasureExchange() { return standin::Host::State<standin::MeasureState>().exchange; }
