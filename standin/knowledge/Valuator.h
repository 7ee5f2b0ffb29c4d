#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "standin/documents/Feature.h"

namespace standin {

class Parameter;

// What parameters need of a feature that reads or writes them: the base of relations. It makes itself known through
// Parameter::AddReader, AddWriter and SetDriver, and is forgotten by them when it is removed.
class Valuator : public Feature, public YORIParmValuator, public YORIVudPerfo {
 public:
  using Feature::Feature;

  bool AllowsUserAppend() const override { return false; }

  // A dormant one hears when its parameters are removed, but they do not count it among their relations. Detaching an
  // output leaves it on its list.
  virtual bool IsDormant() const { return false; }

  // When a value changes, all of its readers are told, and then all are asked to propagate. The first call must
  // leave the parameter's readers as they are; the second may do anything.
  virtual void OnInputChanged(Parameter& input) = 0;
  virtual void Propagate() = 0;

  // The parameter is no longer its output, because it is being removed or was detached. It is no writer of it any
  // more.
  virtual void OnOutputLost(Parameter& output) = 0;

  // The parameter is being removed. It is still in its place, so that its name can be taken.
  virtual void OnInputLost(Parameter& input) = 0;
};

}  // namespace standin
