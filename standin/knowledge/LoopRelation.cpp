// The knowledge objects of the late type "Loop". They can be switched, hidden and moved here, but make nothing.
#include "Quillbook/host/text/Catalog.h"
#include "standin/knowledge/Relation.h"

namespace standin {
namespace {

class LoopRelation : public Relation {
 public:
  using Relation::Relation;

 protected:
  bool CanCompute() const override { return !OutputList().empty(); }
  void Compute() override { throw YORError(YORMsgCatalog("Lists")("LoopNotRun").Utf8()); }
};

const FeatureClass kLoops("Loop", FeatureClass::Blank<LoopRelation>);

}  // namespace
}  // namespace standin
