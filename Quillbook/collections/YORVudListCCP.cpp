#include "Quillbook/collections/YORVudListCCP.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/List.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/system.h"

namespace {

using State = YORIRymNaming::State;

constexpr YORMsgCatalog kInspectorTexts("YORParamInspectorFrame");
constexpr YORMsgCatalog kErrorTexts("YORRymErrors");

// A list that has just been copied, on its way to its place.
class PastedList {
 public:
  PastedList(const YORIList_var& list, YORBaseUnknown_var source) : list_(list), source_(std::move(source)) {
    const YORIContainer_var container = feature_->GetFeatContainer();
    const YORIContainer_var sourceContainer = YORRym_GetFeatContainer(source_);
    isOnClipboard_ = YORSpecIsClipSource(container);
    isCross_ = sourceContainer && !isOnClipboard_ && !YORSpecIsClipSource(sourceContainer);
  }

  // Whether this stage is the first of its paste, so that what the last paste remembered is stale.
  bool BeginsAPaste() const { return isOnClipboard_ || isCross_; }

  void BindToItsRoot() const {
    const YORILiteralsRoot_var root = feature_->GetFeatContainer();
    if (root && !isOnClipboard_) YORVudServices::BindToLiteralsRoot(feature_, root->GetRoot());
  }

  void KeepGivenName() const {
    const YORIRymParm_var source = source_;
    if (source && source->IsRenamed() && source.Answers<YORIAlias>()) TakeNameOfSource();
  }

  void Place(const YORPasteTargets& targets, const YORFormat* format) {
    AimAt(targets.IsEmpty() ? nullptr : targets.First().Find<YORISpecObject>());
    if (YORIsFormat(format, YORFormat::kResult)) {
      PlaceAsResult();
    } else if (!feature_->GetFather()) {
      PlaceAsCopy();
    }
    YORRedraw(!isOldMode_ && target_.Answers<YORIParmPublisher>() ? YORBaseUnknown_var(target_)
                                                                   : YORBaseUnknown_var(context_.ParameterSet()));
  }

 private:
  void AimAt(YORISpecObject_var target) {
    target_ = std::move(target);
    context_.SetRoot(nullptr);
    if (const YORILiteralsRoot_var root = YORRym_GetFeatContainer(target_)) context_.SetRoot(root->GetRoot());
  }

  void PlaceAsResult() const {
    DropForeignMembers();
    context_.AddToCurrentExternalParamSet(feature_);
    TakeNameOfSource();
    YORIRymNaming_var(list_)->SetState(State::Internal);
  }

  void PlaceAsCopy() const {
    if (!PlaceBesideTarget() && !PlaceInTarget()) {
      DropForeignMembers();
      context_.AddToCurrentParamSet(list_);
    }
    if (const YORIAlias_var alias = list_) UpdatePastedObjectName(feature_, alias->GetAlias());
  }

  bool PlaceBesideTarget() const {
    const YORIDescendants_var siblings = YORRym_GetFather(YORIRymParm_var(target_));
    return siblings && siblings != context_.ExternalParameterSet() &&
           siblings->InsertAt(siblings->GetPosition(target_), feature_);
  }

  bool PlaceInTarget() const {
    const YORIParmPublisher_var publisher = target_;
    if (isCross_ || isOldMode_ || !publisher || !publisher->AllowsUserAppend()) return false;
    YORRymParmServices::AddToPublisher(list_, publisher);
    return true;
  }

  void DropForeignMembers() const {
    const YORIContainer_var home = YORRym_GetFeatContainer(target_);
    std::vector<int> positions;
    for (int position = 1; position <= list_->GetSize(); ++position) {
      const YORISpecObject_var member = list_->GetMember(position);
      if (member && member->GetFeatContainer() != home) positions.push_back(position);
    }
    if (!positions.empty()) list_->RemoveMembers(positions);
  }

  YORUnicodeString NameOfSource() const {
    if (const YORIAlias_var alias = source_) return alias->GetAlias();
    const YORIRymParm_var parameter = source_;
    return parameter ? parameter->Name() : YORUnicodeString();
  }

  void TakeNameOfSource() const {
    const YORUnicodeString name = NameOfSource();
    if (const YORIAlias_var alias = list_) {
      alias->SetAlias(name);
    } else {
      YORIRymParm_var(list_)->Rename(name);
    }
    UpdatePastedObjectName(feature_, name);
  }

  YOREditorContext& context_ = YOREditorContext::current_;
  const YORIList_var list_;
  const YORISpecObject_var feature_ = list_;
  const YORBaseUnknown_var source_;
  YORISpecObject_var target_;
  const bool isOldMode_ = !!YORGetEnv("RYM_OLD_CCP");
  bool isOnClipboard_;
  bool isCross_;  // straight from one document to another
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
    const bool cameWithItsOwner = associations.WasAssociatedTo(spSpecNewList->GetFather()) != nullptr;
    if (cameWithItsOwner) return result;
    pasted.Place(*targets, format);
  }
  if (pasted.BeginsAPaste()) {
    YOREditorContext::current_.PasteSources_.RemoveAll();
    YOREditorContext::current_.PastedCopies_.RemoveAll();
  }
  return result;
}

bool YORVudListCCP::BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) {
  ObjectCCP_SPEC::BoundaryRemove(objects, others, format);
  const YORIRymNaming_var list = this;
  if (!list || list->GetState() == State::User || list.Answers<YORIExternalLink>()) return true;

  objects.RemoveValue(list);
  if (const YORIContainer_var container = YORRym_GetFeatContainer(list)) {
    YORRymValueServices::AddDelayedMessage(container, list->Name(),
                                           kInspectorTexts("YORParamInspectorFrame.FormatWarning_.Text"),
                                           kErrorTexts("YORVUDDovInParamDeleteFailed"), "W");
  }
  return true;
}
