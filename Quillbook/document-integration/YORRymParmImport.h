#pragma once

#include "Quillbook/host/documents/ParameterImport.h"

// Imports its parameter into another part or product, whose root becomes that of the editor context.
class YORRymParmImport : public YORISpecImport {
 public:
  HRESULT CheckImportable() const override { return YORQuery<YORISpecObject>(this) ? S_OK : E_FAIL; }
  HRESULT PrepareImport() override { return E_FAIL; }
  YORISpecObject_var ImportPrepared() override { return nullptr; }

  // An earlier import is given again when the destination path leads through its set.
  YORISpecObject_var Import(const YORPathElement& source, const YORPathElement& destination, Mode mode) override;
};
