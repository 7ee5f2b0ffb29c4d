#pragma once

#include "Quillbook/host/documents/Reorder.h"

// Moves knowledge objects among the parameter and relation sets of their document; either kind of set takes any of
// them. Nothing enters or leaves the set of external parameters.
class YORVudReorder : public YORIVudReorderObject {
 public:
  // The object is renumbered when its name is taken in its new place.
  HRESULT Move(const YORIVudReorderObject_var& moved, Position position) override;

  bool AcceptsInside(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal = nullptr) const override;
  bool AcceptsAfter(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal = nullptr) const override;
  bool CanBeMoved(YORUnicodeString* refusal = nullptr) const override;

 private:
  bool Place(const YORIVudReorderObject_var& moved, Position position);
};
