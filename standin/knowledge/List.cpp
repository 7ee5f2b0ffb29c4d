#include "Quillbook/host/knowledge/List.h"

#include "Quillbook/host/component/Dictionary.h"
#include "standin/knowledge/Parameter.h"

namespace standin {
namespace {

class List : public YORIList {
 public:
  void Refresh() override {
    Parameter& parameter = *YORQuery<Parameter>(this);
    parameter.SignalChange();
    parameter.Redraw();
  }
};

}  // namespace

YOR_REGISTER_CLASS(List, CodeExtension, YORBaseUnknown, "ListType");
YOR_REGISTER_TIE(List, YORIList);

}  // namespace standin
