// How a feature shows in the tree when no module says otherwise.
#include <utility>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/tree/Navigation.h"
#include "standin/documents/Product.h"

namespace standin {
namespace {

// The first late type that fits holds.
constexpr std::pair<std::string_view, const char*> kIcons[] = {
    {"MechanicalPart", "I_Part"},           {"ASMPRODUCT", "I_Product"},
    {"PUBLISHING", "I_Publication"},        {"HybridBody", "I_Body"},
    {"PLXTool", "I_GeometricalSet"},        {"PRTSketch", "I_Sketch"},
    {"DimensionConstraint", "I_Dimension"}, {"YORRymParm", "I_NewParameter"},
    {"ParameterSet", "I_Parameters"},       {"RelationSet", "I_Relations"},
    {"Relation", "I_BlankFormula"},         {"UserFunction", "I_UseAsFunction"},
};

// An instance shows its part, or else what its reference holds beside the products that it mirrors.
YORListValYORBaseUnknown_var ContentOfInstance(const OrvelProduct_var& product) {
  // GetChildren calls this for every object, so one that is no product or instantiates none simply
  // adds nothing.
  if (!product || !product->GetInstantiatedProduct()) return {};
  const OrvelProduct_var reference = product->GetReferenceProduct();
  const YORISpecObject_var publisher = product->GetParameterPublisher();

  YORListValYORBaseUnknown_var content;
  // A publisher that is the reference itself is not listed, since the loop below lists that
  // reference's children instead.
  if (publisher && publisher != reference) content.Append(publisher);
  for (Feature* child : Feature::Of(reference)->Children()) {
    if (!YORQuery<OrvelProduct>(child)) content.Append(child);
  }
  return content;
}

// Registered below on Feature::kLateType, which is why the queries for Feature are used without a
// test.
class PlainNavigation : public YORINavigateObject, public YORIIcon {
 public:
  YORListValYORUnicodeString GetNodeLabels() override { return {YORQuery<Feature>(this)->DisplayName()}; }

  YORListValYORBaseUnknown_var GetChildren() override {
    // What comes from the reference stands before the object's own children.
    YORListValYORBaseUnknown_var children = ContentOfInstance(this);
    children.AppendAll(YORQuery<Feature>(this)->Children());
    // The parameter's type makes the query: a child without a filter gives null and stays, and one
    // with a filter goes only if it refuses this father.
    children.RemoveIf([this](const YORINavigateFilter_var& filter) { return filter && !filter->IsShownUnder(this); });
    return children;
  }

  // Rows are tried from the top, so a type must stand before those it inherits from. An object
  // that is both a RelationSet and a Relation gets I_Relations.
  YORString GetIconName() const override {
    for (const auto& [lateType, icon] : kIcons) {
      if (IsAKindOf(lateType)) return icon;
    }
    return "I_Feature";
  }
};

}  // namespace

YOR_REGISTER_CLASS(PlainNavigation, CodeExtension, YORBaseUnknown, Feature::kLateType);
YOR_REGISTER_TIE(PlainNavigation, YORINavigateObject);
YOR_REGISTER_TIE(PlainNavigation, YORIIcon);

}  // namespace standin
