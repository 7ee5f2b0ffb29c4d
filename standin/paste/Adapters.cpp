// The base of the copy-and-paste adapters, and the adapter of the features that no module speaks for.
#include <algorithm>
#include <ranges>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/Tools.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "standin/paste/Transfer.h"

using standin::Feature;
using standin::Transfer;

namespace {

// The adapter must extend a Feature, because the answer to the query is dereferenced at once.
Feature& FeatureOf(const YORBaseUnknown* adapter) { return *YORQuery<Feature>(adapter); }

const YORFormat* OrdinaryFormat() { return YORFormat::GetRegisteredFormat(YORFormat::kPart); }
const YORFormat* LinkedFormat() { return YORFormat::GetRegisteredFormat(YORFormat::kResult); }

bool IsSet(const YORBaseUnknown_var& object) {
  return object.Answers<YORIRymParameterSet>() || object.Answers<YORIRymRelationSet>() ||
         object.Answers<YORIRymMacrosSet>();
}

// Through the sets within it, which it speaks for.
void AppendContents(const Feature& set, YORListValYORBaseUnknown_var& objects) {
  // A nested set is replaced by what it holds: a set with a parameter p and a set that holds q
  // appends p and q, but not the inner set.
  for (Feature* child : set.Children()) IsSet(child) ? AppendContents(*child, objects) : objects.Append(child);
}

// Geometry goes into a tool or a part.
bool CanHold(const YORIParmPublisher_var& holder, const YORBaseUnknown_var& pasted) {
  if (!holder || !holder->AllowsUserAppend()) return false;
  // What answers YORIDimCst has a rule of its own and must be tested before the general one, which
  // would let it into holders that are not features.
  if (pasted.Answers<YORIDimCst>()) return holder.Answers<YORIRymFeature>();
  // Something pasted that is no feature, such as a plain parameter, goes into whatever holder
  // allows appending.
  return !pasted.Answers<YORIRymFeature>() || holder.Answers<YORIBasicTool>() || holder.Answers<YORIPrtPart>();
}

class PlainFeatureCCP : public ObjectCCP_SPEC {
 public:
  // There is no geometry here of which a result could be made.
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override {
    // The format is tested first, so for the linked format the base is not called and the list of
    // objects stays as it was.
    return format != LinkedFormat() && ObjectCCP_SPEC::BoundaryExtract(objects, others, format);
  }

  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override {
    // A copy that already has a father came along with that father and must stay there, so only a
    // fatherless one is placed. Only the first target counts.
    if (targets && !targets->IsEmpty() && !FeatureOf(this).Father()) Place(targets->First());
    const YORIParmRestore_var restorable = this;
    // Restoring waits until the copy is in a real document; in a clipboard it is skipped. It comes
    // after Place, so a copy that found a holder is restored beneath it.
    if (restorable && !FeatureOf(this).GetContainer()->IsClipboard()) restorable->Restore();
    return ObjectCCP_SPEC::Update(associations, format, targets);
  }

 private:
  void Place(const YORPasteTarget& target) {
    // The search begins at the target itself and climbs until a holder accepts the feature. A
    // target that is a parameter, for instance, can thus lead to the tool above it. If none
    // accepts, the copy is left without a father, which is how the clipboard recognizes it as
    // unplaced and removes it.
    Feature* holder = Feature::Of(target.Find<YORISpecObject>());
    while (holder && !CanHold(holder, this)) holder = holder->Father();
    if (!holder) return;
    YORRymParmServices::AddToPublisher(this, holder);
    UpdatePastedObjectName(this, {});
    holder->Redraw();
  }
};

}  // namespace

YOR_REGISTER_CLASS(PlainFeatureCCP, CodeExtension, ObjectCCP_SPEC, Feature::kLateType);
YOR_REGISTER_TIE(PlainFeatureCCP, YORICutAndPastable);

const YORFormat* YORFormat::GetRegisteredFormat(std::string_view name) {
  // The array is static, so a format has one address for the whole run. Comparisons of format
  // pointers and maps keyed by them depend on that; a format built elsewhere would not match even
  // under the same name.
  static constexpr YORFormat kFormats[] = {YORFormat(kPart),           YORFormat(kProduct),
                                           YORFormat(kDrawing),        YORFormat(kMaterial),
                                           YORFormat(kBreakLink),      YORFormat(kResult),
                                           YORFormat(kResultFlat),     YORFormat(kResultWithoutLink),
                                           YORFormat(kResultAllViews), YORFormat(kResultWithLinkAllViews)};
  const YORFormat* found = std::ranges::find(kFormats, name, &YORFormat::Name);
  return found == std::end(kFormats) ? nullptr : found;
}

bool YORSpecIsClipSource(const YORIContainer_var& container) {
  // A container for which Container::Of finds nothing is not a clip source.
  const standin::Container* own = standin::Container::Of(container.Object());
  return own && own->IsClipboard();
}

// Copying offers both formats, while a paste asks for the ordinary one and a link for the linked
// one. A format has to be extracted here to be found again by either.
YORFormats ObjectCCP_SPEC::ListExtractFormats() const { return {OrdinaryFormat(), LinkedFormat()}; }
YORFormats ObjectCCP_SPEC::ListPasteFormats() const { return {OrdinaryFormat()}; }
YORFormats ObjectCCP_SPEC::ListLinkFormats() const { return {LinkedFormat()}; }
YORFormats ObjectCCP_SPEC::ListRemoveFormats() const { return {OrdinaryFormat()}; }

// The children are asked too, for what they take along. A document has only one set of external parameters, so that
// one gives just its contents.
bool ObjectCCP_SPEC::BoundaryExtract(Objects& objects, const Objects*, const YORFormat*) {
  const Feature& feature = FeatureOf(this);
  // This test precedes the changes to the list, so a refused feature leaves the list untouched.
  if (!standin::CanBeCopied(feature)) return false;
  if (feature.IsA() == YORRYM_SPEC_ExternalParameterSet) objects.RemoveValue(this);
  objects.AppendAll(feature.Children());
  return true;
}

YORExtraction ObjectCCP_SPEC::Extract(const Objects& objects, const YORFormat* format) {
  Transfer transfer(format);
  // Without targets the copies are only made, not placed: those whose father was not copied stay
  // fatherless until a paste.
  return {&transfer.Destination(), transfer.Run(Transfer::Gather(objects, format), /*targets=*/nullptr)};
}

ObjectCCP_SPEC::Objects ObjectCCP_SPEC::Paste(const Objects& objects, const YORPasteTargets* targets,
                                              const YORFormat* format) {
  standin::Container* const container = FeatureOf(this).GetContainer();
  // The test for an empty list also protects the call of First below.
  if (!container || objects.IsEmpty()) return {};
  Transfer transfer(*container, format);
  // What a clipboard holds was gathered as it was copied; the list is not copied either, for it may be long.
  if (YORSpecIsClipSource(YORRym_GetFeatContainer(objects.First()))) return transfer.Run(objects, targets);
  return transfer.Run(Transfer::Gather(objects, format), targets);
}

bool ObjectCCP_SPEC::Create(Associations& associations, const YORFormat*) {
  // Create works only within a Transfer: the cast to a reference throws std::bad_cast for other
  // associations.
  dynamic_cast<Transfer&>(associations).CopyBlank(FeatureOf(this));
  return true;
}

// The copy has its content already.
bool ObjectCCP_SPEC::Update(Associations& associations, const YORFormat*, const YORPasteTargets*) {
  // Succeeds only for a feature that these associations know as the copy of something.
  return associations.WasAssociatedTo(this) != nullptr;
}

// A source may be linked to more than once.
ObjectCCP_SPEC::Objects ObjectCCP_SPEC::Link(const Objects& objects, const YORPasteTargets* targets,
                                             const YORFormat* format) {
  // A format that is not among the link formats gives an empty list, and nothing is pasted.
  const Objects copies = ListLinkFormats().Contains(format) ? Paste(objects, targets, format) : Objects();
  for (const YORISpecObject_var copy : copies) UpdatePastedObjectName(copy, {});
  return copies;
}

bool ObjectCCP_SPEC::BoundaryRemove(Objects& objects, const Objects*, const YORFormat*) {
  const Feature& feature = FeatureOf(this);
  // Removing a set takes its contents along, including those of sets nested in it.
  if (IsSet(this)) AppendContents(feature, objects);
  // The root of a container refuses removal, whereas a feature without a container may go.
  return !feature.GetContainer() || feature.GetContainer()->Root() != &feature;
}

bool ObjectCCP_SPEC::Remove(const Objects& objects, const YORFormat*) {
  const YORListValYORISpecObject_var features = YOROnly<YORISpecObject>(objects);
  for (const YORISpecObject_var& feature : features) {
    // The father is read before the removal, so that it is at hand for the redraw whatever Remove
    // does to the link.
    const YORISpecObject_var father = feature->GetFather();
    feature->Remove();
    YORRedraw(father);
  }
  // Judged after the whole loop, so a feature that went together with another counts as removed.
  // An empty list answers true.
  return std::ranges::all_of(features, [](const YORISpecObject_var& feature) { return feature->IsRemoved(); });
}
