#pragma once

#include <memory>

#include "Quillbook/host/component/BaseUnknown.h"
#include "standin/component/FewInPlace.h"

namespace standin {

struct Extension {
  const YORMetaClass* implementation = nullptr;
  std::unique_ptr<YORBaseUnknown> object;
};

// The extensions of one object, in the order of their making. The first two lie in place, as most objects have no
// more, so that extending an object costs no memory beside the extension itself.
using Extensions = FewInPlace<Extension, 2>;

}  // namespace standin
