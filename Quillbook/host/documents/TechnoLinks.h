// Links that go from an assembly down through its instances to a publication.
#pragma once

#include <optional>

#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORIPrdTechnoLinksObject);
YOR_HANDLE(YORITechnoLinkableVudRelToProd);
YOR_HANDLE(YORIConnector);

struct YORTechnoChain {
  YORListVal<OrvelProduct_var> products;  // from the root down to the one that publishes
  YORUnicodeString publicationName;

  bool IsEmpty() const { return products.IsEmpty(); }
};

struct YORPickedPublication {
  YORIPrdPublication_var publication;
  OrvelProduct_var product;
};

// Whether one component may refer to another.
struct YORContextualLinkVerdict {
  HRESULT code = S_OK;       // S_FALSE refuses the link; a failure means that nothing could be checked
  YORUnicodeString message;  // the reason for a refusal

  bool IsRefusal() const { return code == S_FALSE; }
};

class YORIPrdTechnoLinksObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIPrdTechnoLinksObject)
  // Empty unless the product is the root or lies below it.
  virtual YORTechnoChain GetChain(const OrvelProduct_var& root, const OrvelProduct_var& product,
                                  const YORUnicodeString& publicationName) const = 0;

  virtual std::optional<YORPickedPublication> FindPublication(const YORPathElement& path) const = 0;

  virtual YORContextualLinkVerdict CheckContextualLink(const YORBaseUnknown_var& picked,
                                                       const YORBaseUnknown_var& active) const = 0;
};

// Made for one call, and asked for YORIPrdTechnoLinksObject.
class YORPrdTLObject : public virtual YORBaseUnknown {
  YOR_CLASS(YORPrdTLObject, YORBaseUnknown)
};

// A feature from which such a link can start.
class YORITechnoLinkableVudRelToProd : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORITechnoLinkableVudRelToProd)
  // None when the chain does not start in this feature's document.
  virtual std::optional<YORUnicodeString> GetLinkText(const YORTechnoChain& chain) const = 0;
};

// What a publication may hold in place of the object itself.
class YORIConnector : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIConnector)
  virtual YORBaseUnknown_var GetTarget() const = 0;
};
