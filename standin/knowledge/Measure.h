#pragma once

#include "Quillbook/host/knowledge/Measure.h"
#include "standin/knowledge/Parameter.h"

namespace standin {

// There is no geometry here, so a measure only holds its parameter to the value that it was given.
// It lies under the root, and goes with its link.
YOR_HANDLE(Measure);
class Measure : public Valuator, public YORIMeasure {
  YOR_INTERFACE(Measure)
  static constexpr const char* kLateType = "Measure";

  // A blank one, for FeatureClass. Use Drive.
  using Valuator::Valuator;

  // The parameter must be of a document, and free.
  static Measure_var Drive(Parameter& parameter, YORMeasureKind kind);

  YORMeasureKind GetKind() const override { return kind_; }
  bool CanRemoveLink(const YORIRymParm_var& parameter) const override { return output_ && parameter == output_; }
  void RemoveLink(const YORIRymParm_var& parameter) override;

  // It reads no parameter.
  void OnInputChanged(Parameter&) override {}
  void OnInputLost(Parameter&) override {}
  void Propagate() override {}
  void OnOutputLost(Parameter&) override { Remove(); }

  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;

 private:
  void Link(Parameter& output, YORMeasureKind kind);
  void OnRemove() override { output_ = nullptr; }

  YORMeasureKind kind_ = YORMeasureKind::Item;
  Parameter_var output_;
};

}  // namespace standin
