#pragma once

#include "Quillbook/host/documents/UpdateError.h"

// Keeps a relation's update error in an attribute of its feature.
class YORFipUpdateErrorExt : public YORIUpdateError {
 public:
  // Even a null one counts as an error until it is cleared.
  void SetUpdateError(const YORMfErrUpdate_var& error) override;
  void ClearUpdateError() override;
  bool HasUpdateError() const override;
  YORMfErrUpdate_var GetUpdateError() const override;
  YORUnicodeString GetDiagnostic(int level) const override;
};
