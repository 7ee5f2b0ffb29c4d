// Making and following link names.
#pragma once

#include <functional>

#include "Quillbook/host/documents/ExternalReference.h"
#include "standin/documents/Feature.h"

namespace standin {

// The feature must lie in a document. A publication is named by its name, so that another of that name can replace it.
YORLinkName NameOf(const Feature& feature);

// The same without its document, which spares making an identifier where only the object or publication counts.
YORLinkName NameInItsDocument(const Feature& feature);

// For a publication, what it publishes. Null while its document is not loaded.
Feature* FindObject(const YORLinkName& name);

// Null when the document has none of that name.
Feature* FindPublication(const YORLinkName& name);

// Those that publish it, directly or through a connector or its dimension constraint.
YORListVal<Feature_var> PublicationsOf(const Feature& feature);

// The same in that order, without a list.
void ForEachPublicationOf(const Feature& feature, const std::function<void(Feature&)>& visit);

}  // namespace standin
