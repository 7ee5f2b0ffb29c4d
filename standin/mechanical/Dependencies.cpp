/*
 * Gathers the links of a feature and all its descendants, then keeps those that lead out of it.
 */
#include "standin/mechanical/Dependencies.h"

namespace standin {
namespace {

using Features = YORListValYORISpecObject_var;

Features LinksOutside(const Feature& top, Features (*linksOf)(const Feature&)) {
  Features linked = linksOf(top);
  top.ForEachDescendant([&](const Feature& descendant) { linked.AppendAll(linksOf(descendant)); });
  // Loops over a copy, since `linked` grows inside; what is found behind a volatile feature is
  // thus not followed again.
  for (const Feature_var direct : Features(linked)) {
    if (direct->IsVolatile()) linked.AppendAll(linksOf(*direct));
  }
  // This comes last because a volatile feature inside can lead to one outside.
  linked.RemoveIf([&top](const Feature_var& feature) { return feature->IsUnder(top); });
  linked.RemoveDuplicates();
  return linked;
}

}  // namespace

Features UsedOutside(const Feature& feature) {
  return LinksOutside(feature, [](const Feature& at) { return at.Feature::GetUsedFeatures(); });
}

Features UsersOutside(const Feature& feature) {
  return LinksOutside(feature, [](const Feature& at) { return at.Feature::GetUsingFeatures(); });
}

}  // namespace standin
