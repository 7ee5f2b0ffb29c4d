// Which knowledge objects may be cut or deleted. Other commands may act on any.
#pragma once

#include "Quillbook/host/documents/SelectionFilter.h"

// For parameters and sets. An external parameter, a relation set that holds optimizations and the optimizations that
// are being worked on make the selection fail; the user's own parameters in it may still go.
class YORParameterSetCSOFilter : public YORICSOFilter {
 public:
  HRESULT IsAvailableFor(std::string_view command, const YORCSO* selection) const override;
  HRESULT FilterElements(std::string_view command, const YORCSO* selection,
                         YORListValYORPathElement& elements) const override;
};

// The selection must hold one of the user's own relations.
class YORRelationCSOFilter : public YORICSOFilter {
 public:
  HRESULT IsAvailableFor(std::string_view command, const YORCSO* selection) const override;
  HRESULT FilterElements(std::string_view command, const YORCSO* selection,
                         YORListValYORPathElement& elements) const override;
};
