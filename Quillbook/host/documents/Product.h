#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(OrvelProduct);
YOR_HANDLE(YORIPrdPublication);

// A name under which a product offers one of its objects to other documents. Its late type is "PUBLISHING".
class YORIPrdPublication : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIPrdPublication)
  virtual YORUnicodeString GetPublicationName() const = 0;

  // Null once the published object is removed.
  virtual YORBaseUnknown_var GetValuation() const = 0;
};

// A reference product or an instance, of late type "ASMPRODUCT". An instance of an assembly has a child for each
// child of that assembly, and each of these is an instance of the child that it mirrors.
class OrvelProduct : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelProduct)
  // What it is directly an instance of; null for a reference.
  virtual OrvelProduct_var GetInstantiatedProduct() const = 0;

  // The end of that chain: a reference is its own reference.
  virtual OrvelProduct_var GetReferenceProduct() const = 0;

  // Where the parameters of its reference lie: the part that the reference stands for, otherwise the reference.
  virtual YORISpecObject_var GetParameterPublisher() const = 0;

  virtual YORListVal<OrvelProduct_var> GetProducts() const = 0;

  // Those of its reference.
  virtual YORListVal<YORIPrdPublication_var> GetPublications() const = 0;
};

// The direct instances of a product.
YORListValYORISpecObject_var YORSpecListInstances(const YORISpecObject_var& product);

// The product itself, then its instances at any remove.
YORListValYORISpecObject_var YORSpecListAllInstances(const YORISpecObject_var& product);
