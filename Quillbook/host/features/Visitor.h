#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(YORIVisitor);

class YORIVisitor : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVisitor)
  // Any answer but S_OK ends the walk.
  virtual HRESULT Visit(YORBaseUnknown* object) = 0;
};

// Appends the objects that it visits to a list, which must outlive it.
class YORStdVisitor : public YORIVisitor {
 public:
  explicit YORStdVisitor(YORListValYORBaseUnknown_var& found) : found_(found) {}

  // Only those that answer an interface.
  YORStdVisitor(const IID& id, YORListValYORBaseUnknown_var& found) : id_(&id), found_(found) {}

  HRESULT Visit(YORBaseUnknown* object) override {
    if (object && (!id_ || object->QueryInterface(*id_))) found_.Append(object);
    return S_OK;
  }

 private:
  const IID* id_ = nullptr;
  YORListValYORBaseUnknown_var& found_;
};
