/*
 * Governs how a set is copied, deleted and pasted. The two Boundary methods either hand over to
 * ObjectCCP_SPEC or take the set out of the objects concerned. Update lets the base class work
 * first, then uses the paste stage to decide on the set's name and, if it has no father, on its
 * place. Placement goes through the shared YOREditorContext::current_.
 */
#include "Quillbook/document-integration/YORVudSetsCCP.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

using YORPasteSupport::AliasOr;

constexpr YORMsgCatalog kTexts("YORVudSetsCCP");

bool HasHiddenContents(const YORIParmPublisher_var& set) {
  // Both searches are recursive, so one hidden object deep in a nested set is enough to raise the
  // question in MayBeDeleted.
  if (set.Answers<YORIRymParameterSet>() && YORVudServices::HasHiddenParametersInside(set, /*recursively=*/true)) {
    return true;
  }
  return set && YORVudServices::HasHiddenObjectsInside(set, /*recursively=*/true);
}

bool MayBeDeleted(const YORBaseUnknown_var& set) {
  if (set.Answers<YORIRymRelationSet>() && !YORPuxServices::IsRelSetDeletable(set)) return false;
  // The user is asked only when messages are enabled and something is hidden. Any answer except No
  // lets the deletion go on.
  if (!YORRymValueServices::AreVUDMessagesEnabled() || !HasHiddenContents(set)) return true;
  return YORAskQuestion(kTexts("HiddenObjectsQuestion", AliasOr(set, {})), kTexts("HiddenWarningTitle")) !=
         YORAnswer::No;
}

bool HasOwnName(const YORISpecObject_var& set) {
  using namespace YORSpecObjServices;
  // A raw name equal to the prototype's does not count as the set's own, unless an alias was
  // chosen.
  return GetRawName(set) != GetRawName(GetPrototype(set)) || YORPasteSupport::HasChosenAlias(set);
}

void NameAfter(const YORBaseUnknown_var& source, const YORISpecObject_var& set) {
  const YORUnicodeString name = AliasOr(source, set->GetName());
  if (const YORIAlias_var alias = set) alias->SetAlias(name);
  UpdatePastedObjectName(set, name);
}

// The current set of its kind under the target's root, or else that root.
YORIParmPublisher_var DefaultHolderOf(const YORISpecObject_var& set, const YORPasteTarget& target) {
  const YORILiteralsRoot_var ofFeature = YORRym_GetFeatContainer(target.Find<YORISpecObject>());
  const YORILiteralsRoot_var ofPublisher = target.Find<YORIParmPublisher>();
  // This context is shared, and the root set below stays in force after the function returns.
  YOREditorContext& context = YOREditorContext::current_;
  context.SetRoot(nullptr);
  context.SetRoot(YORPasteSupport::RootOf(ofFeature ? ofFeature : ofPublisher));

  // Relation and macros sets go under the current relation set, any other set under the current
  // parameter set.
  const bool goesWithRelations = set.Answers<YORIRymRelationSet>() || set.Answers<YORIRymMacrosSet>();
  const YORIParmPublisher_var current =
      goesWithRelations ? YORIParmPublisher_var(context.RelationSet()) : YORIParmPublisher_var(context.ParameterSet());
  return current ? current : context.GetRoot();
}

// Answers its new father, or null.
YORIParmPublisher_var Place(const YORISpecObject_var& set, const YORPasteTargets* targets, bool followsTarget) {
  const YORPasteTarget target = targets && !targets->IsEmpty() ? targets->First() : YORPathElement();
  YORIParmPublisher_var holder = target.Find<YORIParmPublisher>();
  // The target's own publisher is kept only if the paste follows the target and the publisher
  // allows appending; otherwise the default holder takes over.
  if (!followsTarget || !holder || !holder->AllowsUserAppend()) holder = DefaultHolderOf(set, target);
  return holder && holder->Append(set) ? holder : nullptr;
}

}  // namespace

bool YORVudSetsCCP::BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) {
  // The null test must come first, as the tests after it examine the format.
  if (!format || YORPasteSupport::GoesFromPartToProduct(this, format) ||
      YORIsFormat(format, YORFormat::kResult, YORFormat::kResultWithoutLink, YORFormat::kMaterial)) {
    objects.RemoveValue(this);
    return false;
  }
  return ObjectCCP_SPEC::BoundaryExtract(objects, others, format);
}

bool YORVudSetsCCP::BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) {
  if (MayBeDeleted(this)) return ObjectCCP_SPEC::BoundaryRemove(objects, others, format);
  objects.RemoveValue(this);
  // The set is spared by leaving the objects, and the result is still true, unlike the refusal in
  // BoundaryExtract.
  return true;
}

bool YORVudSetsCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  ObjectCCP_SPEC::Update(associations, format, targets);
  const YORISpecObject_var set = this;
  if (!set) return false;
  // A set outside any container is neither placed nor renamed, and this counts as success.
  if (!set->GetFeatContainer()) return true;

  const YORBaseUnknown_var source = associations.WasAssociatedTo(set);
  const YORPasteStage stage = YORPasteSupport::StageOf(source, set);
  // Returns before Place, so a set in the clipboard gets at most a name here and no father.
  if (stage == YORPasteStage::IntoClipboard) {
    if (HasOwnName(set)) NameAfter(source, set);
    return true;
  }

  // A cross paste in the drawing format is treated like an ordinary one: it follows the target,
  // and the name is taken from the set and not from the source.
  const bool isCross = stage == YORPasteStage::Cross && !YORIsFormat(format, YORFormat::kDrawing);
  // A set that already has a father stays where it is, which leaves the holder null.
  const YORIParmPublisher_var holder = set->GetFather() ? nullptr : Place(set, targets, /*followsTarget=*/!isCross);
  if (HasOwnName(set)) isCross ? NameAfter(source, set) : UpdatePastedObjectName(set, AliasOr(set, set->GetName()));
  YORRedraw(holder);
  return true;
}
