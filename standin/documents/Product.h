#pragma once

#include "Quillbook/host/documents/Product.h"
#include "standin/documents/Container.h"

namespace standin {

YOR_HANDLE(Product);

// A reference, which is a product document's root or stands for a part, or an instance.
class Product : public Feature, public OrvelProduct, public YORIUIActivate {
 public:
  static constexpr const char* kLateType = "ASMPRODUCT";

  using Feature::Feature;

  // A new child of this product, and of its instances, that is an instance of `model`.
  // Throws a YORError when the product would come to hold itself.
  Product_var AddInstance(Product& model, const YORUnicodeString& name);

  // Adds a publication to the reference.
  Feature_var Publish(const YORUnicodeString& name, Feature& object);

  YORListVal<Product_var> Instances() const;

  OrvelProduct_var GetInstantiatedProduct() const override;
  OrvelProduct_var GetReferenceProduct() const override;
  YORISpecObject_var GetParameterPublisher() const override;
  YORListVal<OrvelProduct_var> GetProducts() const override { return DirectChildren<OrvelProduct>(); }
  YORListVal<YORIPrdPublication_var> GetPublications() const override;
  YORString GetWorkshopName() const override { return "ProductWorkshop"; }

  void LoadState(const Properties& state) override;

 protected:
  void OnRenamed() override;
  void OnUsedFeatureRemoved(Feature& feature) override;

 private:
  bool Holds(const OrvelProduct_var& reference) const;
  Product_var Instantiate(Product& model, const YORUnicodeString& name);
  void MirrorInInstances(Product& child);
};

}  // namespace standin
