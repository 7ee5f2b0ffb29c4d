/*
 * Finishes a copied list once the base adapter has updated it, and refuses to delete lists that
 * are not the user's. Update wraps the list in a PastedList and runs its steps in order: bind to a
 * root, keep a given name, then place it among the targets. Placing goes through the shared editor
 * context, whose root AimAt sets first because the later steps read its parameter sets.
 * BoundaryRemove depends on the same naming state that placing can change.
 */
#include "Quillbook/collections/YORVudListCCP.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/List.h"
#include "Quillbook/host/knowledge/PasteServices.h"

namespace {

using namespace YORPasteSupport;
using State = YORIRymNaming::State;

// A list that has just been copied, on its way to its place.
class PastedList {
 public:
  PastedList(const YORIList_var& list, const YORBaseUnknown_var& source)
      : list_(list), source_(source), stage_(StageOf(source, list)) {}

  // Whether this stage is the first of its paste, so that what the last paste remembered is stale.
  bool BeginsAPaste() const { return stage_ != YORPasteStage::OutOfClipboard; }

  void BindToItsRoot() const {
    const YORIParmPublisher_var root = RootOf(feature_->GetFeatContainer());
    if (root && stage_ != YORPasteStage::IntoClipboard) YORVudServices::BindToLiteralsRoot(feature_, root);
  }

  void KeepGivenName() const {
    const YORIRymParm_var source = source_;
    if (source && source->IsRenamed() && source.Answers<YORIAlias>()) TakeNameOfSource();
  }

  void Place(const YORPasteTargets& targets, const YORFormat* format) {
    AimAt(targets.IsEmpty() ? nullptr : targets.First().Find<YORISpecObject>());
    // A result is placed even when the list already has a father; a plain copy is placed only
    // while it has none.
    if (YORIsFormat(format, YORFormat::kResult)) {
      PlaceAsResult();
    } else if (!feature_->GetFather()) {
      PlaceAsCopy();
    }
    const bool redrawsTarget = target_.Answers<YORIParmPublisher>() && !IsOldMode();
    redrawsTarget ? YORRedraw(target_) : YORRedraw(context_.ParameterSet());
  }

 private:
  void AimAt(YORISpecObject_var target) {
    target_ = std::move(target);
    // SetRoot returns early when it is given the root it already has. Going through null first
    // makes it drop the cached sets and literals even then.
    context_.SetRoot(nullptr);
    context_.SetRoot(RootOf(YORRym_GetFeatContainer(target_)));
  }

  void PlaceAsResult() const {
    DropForeignMembers();
    context_.AddToCurrentExternalParamSet(feature_);
    TakeNameOfSource();
    // From here on the list is no longer in the User state, so BoundaryRemove refuses its deletion
    // unless it answers as an external link.
    YORIRymNaming_var(list_)->SetState(State::Internal);
  }

  void PlaceAsCopy() const {
    // Each attempt says whether it placed the list, so the second runs only if the first did not,
    // and the current parameter set is the last resort.
    if (!PlaceBesideTarget() && !PlaceInTarget()) {
      DropForeignMembers();
      context_.AddToCurrentParamSet(list_);
    }
    if (const YORIAlias_var alias = list_) UpdatePastedObjectName(feature_, alias->GetAlias());
  }

  bool PlaceBesideTarget() const {
    return target_.Answers<YORIRymParm>() && target_->GetFather() != context_.ExternalParameterSet() &&
           InsertBefore(target_, feature_);
  }

  bool PlaceInTarget() const {
    const YORIParmPublisher_var publisher = target_;
    if (stage_ == YORPasteStage::Cross || IsOldMode() || !publisher || !publisher->AllowsUserAppend()) return false;
    YORRymParmServices::AddToPublisher(list_, publisher);
    return true;
  }

  void DropForeignMembers() const {
    const YORIContainer_var home = YORRym_GetFeatContainer(target_);
    // Positions count from 1 and are gathered before the removal, so the walk never sees them
    // shift. If the second and fourth members live in another container, this ends as {2, 4}.
    std::vector<int> positions;
    for (int position = 1; position <= list_->GetSize(); ++position) {
      const YORISpecObject_var member = list_->GetMember(position);
      if (member && member->GetFeatContainer() != home) positions.push_back(position);
    }
    if (!positions.empty()) list_->RemoveMembers(positions);
  }

  void TakeNameOfSource() const {
    const YORIRymParm_var source = source_;
    const YORUnicodeString name = AliasOr(source_, source ? source->Name() : YORUnicodeString());
    if (const YORIAlias_var alias = list_) {
      alias->SetAlias(name);
    } else {
      YORIRymParm_var(list_)->Rename(name);
    }
    UpdatePastedObjectName(feature_, name);
  }

  YOREditorContext& context_ = YOREditorContext::current_;
  const YORIList_var list_;
  // Initialised from list_, so it has to stay declared after it.
  const YORISpecObject_var feature_ = list_;
  const YORBaseUnknown_var source_;
  const YORPasteStage stage_;
  YORISpecObject_var target_;
};

}  // namespace

bool YORVudListCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  const bool result = ObjectCCP_SPEC::Update(associations, format, targets);
  const YORIList_var list = this;
  if (!list) return false;
  const YORIRymParm_var spParmNewList = list;
  const YORISpecObject_var spSpecNewList = list;
  YOR_ASSERT(NULL_var != spParmNewList);
  YOR_ASSERT(NULL_var != spSpecNewList);

  PastedList pasted(list, associations.WasAssociatedTo(list));
  pasted.BindToItsRoot();
  pasted.KeepGivenName();

  if (const YORIRymNaming_var naming = list; targets && naming && naming->GetState() == State::User) {
    // A list that came with its father needs no place of its own. This return also skips the
    // forgetting of pasted copies below.
    if (IsFatherPasted(spSpecNewList, associations)) return result;
    pasted.Place(*targets, format);
  }
  if (pasted.BeginsAPaste()) ForgetPastedCopies();
  return result;
}

bool YORVudListCCP::BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) {
  ObjectCCP_SPEC::BoundaryRemove(objects, others, format);
  const YORIRymNaming_var list = this;
  if (list && list->GetState() != State::User && !list.Answers<YORIExternalLink>()) {
    RefuseDeletion(objects, list, "YORParamInspectorFrame.FormatWarning_.Text", "YORVUDDovInParamDeleteFailed");
  }
  return true;
}
