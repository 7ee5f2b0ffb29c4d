#include "standin/documents/Product.h"

#include <algorithm>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/documents/DocumentEvents.h"
#include "Quillbook/host/documents/Part.h"

namespace standin {
namespace {

constexpr const char* kInstanceOf = "InstanceOf";

class Publication : public Feature, public YORIPrdPublication {
 public:
  static constexpr const char* kLateType = "PUBLISHING";
  static constexpr const char* kPublished = "Published";

  using Feature::Feature;

  YORUnicodeString GetPublicationName() const override { return DisplayName(); }
  YORBaseUnknown_var GetValuation() const override { return GetSpecObject(kPublished); }
  bool AllowsUserAppend() const override { return false; }
};

const FeatureClass kProducts(Product::kLateType, FeatureClass::Blank<Product>);
const FeatureClass kPublications(Publication::kLateType, FeatureClass::Blank<Publication>);

}  // namespace

Product_var Product::AddInstance(Product& model, const YORUnicodeString& name) {
  if (model.Holds(GetReferenceProduct())) throw YORError("A product cannot hold itself.");
  const Product_var instance = Instantiate(model, name);
  MirrorInInstances(*instance);
  return instance;
}

bool Product::Holds(const OrvelProduct_var& reference) const {
  const auto holdsIt = [&](const Product_var& child) { return child->Holds(reference); };
  return GetReferenceProduct() == reference || std::ranges::any_of(GetProducts(), holdsIt);
}

Product_var Product::Instantiate(Product& model, const YORUnicodeString& name) {
  const Product_var instance = CreateChild<Product>(kLateType, name);
  instance->SetSpecObject(kInstanceOf, &model);
  for (const Product_var child : model.GetProducts()) instance->Instantiate(*child, child->DisplayName());
  return instance;
}

void Product::MirrorInInstances(Product& child) {
  for (const Product_var& instance : Instances()) {
    instance->MirrorInInstances(*instance->Instantiate(child, child.DisplayName()));
  }
}

Feature_var Product::Publish(const YORUnicodeString& name, Feature& object) {
  const Feature_var publication = Of(GetReferenceProduct())->CreateChild<Publication>(Publication::kLateType, name);
  publication->SetSpecObject(Publication::kPublished, &object);
  return publication;
}

void Product::OnRenamed() {
  if (GetInstantiatedProduct()) return;
  YORNotification* notification = YORRymParmServices::GetPartNumberModifNotification();
  DispatchCallbacks(YORApplication::MainApplication(), notification->Name(), notification);
}

YORListVal<Product_var> Product::Instances() const {
  YORListVal<Product_var> instances = YOROnly<Product>(GetUsingFeatures());
  instances.RemoveIf([this](const Product_var& user) { return user->GetInstantiatedProduct().get() != this; });
  return instances;
}

OrvelProduct_var Product::GetInstantiatedProduct() const { return GetSpecObject(kInstanceOf); }

OrvelProduct_var Product::GetReferenceProduct() const {
  OrvelProduct_var reference = this;
  while (const OrvelProduct_var model = reference->GetInstantiatedProduct()) reference = model;
  return reference;
}

YORISpecObject_var Product::GetParameterPublisher() const {
  const YORISpecObject_var reference = GetReferenceProduct();
  const YORIPrtContainer_var part = reference->GetFeatContainer();
  return part ? part->GetPart() : reference;
}

YORListVal<YORIPrdPublication_var> Product::GetPublications() const {
  return Of(GetReferenceProduct())->DirectChildren<YORIPrdPublication>();
}

void Product::LoadState(const Properties&) {
  YORIdentitySet met;
  for (OrvelProduct_var product = this; product; product = product->GetInstantiatedProduct()) {
    if (!met.Insert(product)) throw YORError("a product is an instance of itself");
  }
}

// An instance goes with what it is an instance of.
void Product::OnUsedFeatureRemoved(Feature&) {
  if (HasAttribute(kInstanceOf) && !IsValuated(kInstanceOf)) Remove();
}

}  // namespace standin

YORListValYORISpecObject_var YORSpecListInstances(const YORISpecObject_var& product) {
  const standin::Product_var model = product;
  return model ? YOROnly<YORISpecObject>(model->Instances()) : YORListValYORISpecObject_var();
}

YORListValYORISpecObject_var YORSpecListAllInstances(const YORISpecObject_var& product) {
  YORListValYORISpecObject_var all = {product};
  for (int position = 1; position <= all.Size(); ++position) all.AppendAll(YORSpecListInstances(all[position]));
  return all;
}
