// The parameters, the activity, the place and the name of a pasted relation.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/document-integration/YORLocalParameters.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/document-integration/YORPastedRelationPlacement.h"
#include "Quillbook/document-integration/YORRymRelationCCP.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/List.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/sheets/DesignTable.h"

namespace {

using enum YORPasteStage;
using Associations = YORBaseUnknown_Associations;
using Placement = YORPuxHybridBodyServices;
using YORPasteSupport::RootOf;
using YORRymParmServices::GetDocument;

// Climbs from father to father until a relation or the top is met. The object itself is not
// tested, so callers ask about that separately.
bool HasRelationAncestor(const YORBaseUnknown_var& object) {
  const YORISpecObject_var father = YORRym_GetFather(object);
  return father && (father.Answers<YORIRymRelation>() || HasRelationAncestor(father));
}

bool AreAllPastedObjectsInRelations(const Associations& associations) {
  // Kept for the whole paste, so the copies are walked once and not again for each relation.
  static YORPerPaste<bool> answer;
  return answer.Of(associations, [&] {
    return std::ranges::all_of(associations.Copies(), [](const YORBaseUnknown_var& copy) {
      // Containers count as fitting. A relation pasted with parameters below it gives true; one
      // loose parameter beside it makes the answer false for all.
      return copy.Answers<YORIContainer>() || copy.Answers<YORIRymRelation>() || HasRelationAncestor(copy);
    });
  });
}

// Whether it came along with a parameter, without the user's having chosen it.
bool IsSourceInPastedRelations(const YORBaseUnknown_var& source, const Associations& associations) {
  using Relations = std::unordered_set<const YORBaseUnknown*>;
  // A set of addresses that are only compared, built once per paste so that the list need not be
  // searched for each relation.
  static YORPerPaste<Relations> index;
  const auto makeIndex = [] {
    Relations relations;
    for (const YORBaseUnknown_var& each : YOREditorContext::current_.PasteRelations_) relations.insert(each.Object());
    return relations;
  };
  return index.Of(associations, makeIndex).contains(source.Object());
}

bool LiesWithItsDriver(const YORIRymParm_var& output) {
  const YORIContainer_var ofDriver = YORRym_GetFeatContainer(output->DrivingRelation());
  // An output that nothing drives has no driver's container, and passes.
  return !ofDriver || ofDriver == YORRym_GetFeatContainer(output);
}

// The reference of the product that the publisher is or lies in, if that has a document of its own; otherwise null.
YORIParmPublisher_var AssemblyAround(YORISpecObject_var publisher) {
  while (publisher && !publisher.Answers<OrvelProduct>()) publisher = publisher->GetFather();
  const OrvelProduct_var reference = publisher ? OrvelProduct_var(publisher)->GetReferenceProduct() : nullptr;
  const OrvelProduct_var root = RootOf(YORRym_GetFeatContainer(reference));
  const YORDocument* const ofReference = GetDocument(reference);
  const YORDocument* const ofRoot = GetDocument(root);
  return ofReference && ofRoot && ofReference->StorageName() == ofRoot->StorageName() ? reference : nullptr;
}

// What the first target leads to, alike for every relation of a stage.
class RelationAim {
 public:
  // Members are initialized in the order of their declaration, and these build on each other: the
  // container needs the target, the root needs the container, and the assembly needs the
  // publisher. Reordering the fields would make one read another too early.
  explicit RelationAim(const YORPasteTarget& target)
      : target_(target.Find<YORISpecObject>()),
        container_(YORRym_GetFeatContainer(target_.Get())),
        root_(RootOf(container_.Get())),
        sibling_(target.Path().Find<YORIRymRelation>()),
        publisher_(target.Path().Find<YORIParmPublisher>()),
        assembly_(AssemblyAround(publisher_.Get())),
        product_(target.Path() ? target_.Get() : nullptr) {}

  static RelationAim& Of(const YORPasteTargets& targets, const Associations& associations) {
    static YORPerPaste<std::optional<RelationAim>> aim;
    // Made for the first relation of a stage and handed to the later ones by reference. Targets
    // after the first are not looked at.
    return *aim.Of(associations, &targets, [&] { return std::optional<RelationAim>(std::in_place, targets.First()); });
  }

  YORISpecObject_var Target() const { return target_.Get(); }
  YORIContainer_var Container() const { return container_.Get(); }
  YORIParmPublisher_var Root() const { return root_.Get(); }
  YORISpecObject_var Sibling() const { return sibling_.Get(); }
  YORIParmPublisher_var Assembly() const { return assembly_.Get(); }

  YORIParmPublisher_var PublisherFor(const YORISpecObject_var& relation) {
    // Settle places only a relation that has no father, so the search through the product's
    // reference is made for those alone.
    if (relation->GetFather()) return publisher_.Get();
    return product_.SetOfReference(publisher_.Get(), YORRymParmServices::GetRelationSet);
  }

 private:
  YORPerPasteRef<YORISpecObject> target_;
  YORPerPasteRef<YORIContainer> container_;
  YORPerPasteRef<YORIParmPublisher> root_;
  YORPerPasteRef<YORISpecObject> sibling_;
  YORPerPasteRef<YORIParmPublisher> publisher_;
  YORPerPasteRef<YORIParmPublisher> assembly_;  // that is to hold local parameters
  YORProductTarget product_;
};

}  // namespace

// The update of one new relation.
class YORRymRelationCCP::Paster {
 public:
  Paster(YORRymRelationCCP& adapter, const YORIRymRelation_var& relation, const YORISpecObject_var& source,
         const Associations& associations, const YORFormat* format)
      : adapter_(adapter), associations_(associations), format_(format), relation_(relation), source_(source) {}

  // False when it was given up at once.
  bool Run(const YORPasteTargets* targets) {
    // Without targets all the aim's fields stay null, and the relation ends up in a shape body of
    // its own container or in the current set.
    if (targets && !targets->IsEmpty()) AimAt(RelationAim::Of(*targets, associations_));
    // Set before the stages, because PlaceInCurrentSet may fall back on the context when it finds
    // no root.
    YOREditorContext::current_.SetRoot(targetRoot_);
    if (const YORIAlias_var alias = feature_; alias && hasOwnName_) alias->SetAlias(ShownName(source_));
    // Asked before the stages, since RelinkParameters may exchange the very parameters that this
    // looks at. Settle uses the answer later.
    outputsAreOutside_ = AreOutputsOutsidePaste();

    if (stage_ == IntoClipboard) LeaveSource();
    if (stage_ == Cross) CrossOver();
    if (stage_ == OutOfClipboard && !LeaveClipboard()) return false;

    // A relation whose father was pasted too has its place from the father, and a deleted one has
    // none to check.
    if (!isDeleted_ && !YORPasteSupport::IsFatherPasted(feature_, associations_)) {
      YORCheckPastedRelationPlacement(feature_, target_);
    }
    if (const YORRymNamingManager* manager = YORGlobalFunctions2::GetNamingManager()) manager->Refresh();
    return true;
  }

 private:
  // The display name is made only for what has no alias.
  static YORUnicodeString ShownName(const YORISpecObject_var& feature) {
    const YORIAlias_var alias = feature;
    return alias ? alias->GetAlias() : feature->GetDisplayName();
  }

  void AimAt(RelationAim& aim) {
    target_ = aim.Target();
    targetContainer_ = aim.Container();
    targetRoot_ = aim.Root();
    publisher_ = aim.PublisherFor(feature_);
    sibling_ = aim.Sibling();
    targetPublisher_ = aim.Assembly();
  }

  bool AreOutputsOutsidePaste() const {
    YORRymRelation::EmptyLists(relation_);
    return std::ranges::none_of(relation_->Outputs(), [this](const YORISpecObject_var& output) {
      // A new literal is looked up through its father, as what was pasted may be the father and
      // not the literal. A relation without outputs gives true.
      return associations_.WasAssociatedTo(YORRym_IsNewLitt(output) ? output->GetFather() : output) != nullptr;
    });
  }

  // The stages

  void LeaveSource() {
    const YORIRymRelation_var original = source_;
    // Runs on the copy, which remembers its original until it is dropped. Assigning null in the
    // other cases also clears what an earlier drag left.
    adapter_.draggedOriginal_ = YORCCP_Actor::IsDragAndDrop() && original->IsActive() ? original : nullptr;
    // During the drag the original goes on working, so its copy must not be active beside it.
    if (adapter_.draggedOriginal_) relation_->Deactivate();

    if (const YORIVudPattern_var pattern = feature_) {
      for (const YORIList_var& list : YOROnly<YORIList>(pattern->GetLists())) list->Refresh();
    }
    if (original.Answers<YORIRymRelationExp>() && original->IsIntegratedToUpdate()) {
      // A copy that crosses over directly gets its update link now; one that goes into the
      // clipboard just takes over the setting, which LeaveClipboard reads from it later.
      stage_ == Cross ? YORVudServices::AddInLinkToRelationForUpdate(relation_) : relation_->IntegrateToUpdate(true);
    }
    YORPasteSupport::ForgetPastedCopies();
  }

  void CrossOver() {
    ClearIntermediates();
    // Parameters are relinked here for the drawing format alone. That may delete the relation,
    // hence the test before Settle.
    if (YORIsFormat(format_, YORFormat::kDrawing)) {
      RestoreDesignTable();
      RelinkParameters();
    }
    LeaveSource();
    if (!isDeleted_) Settle();
  }

  bool LeaveClipboard() {
    ClearIntermediates();
    // The source is the clipboard's copy by now, so this reads what LeaveSource set on it.
    if (YORIRymRelation_var(source_)->IsIntegratedToUpdate()) YORVudServices::AddInLinkToRelationForUpdate(relation_);
    RestoreDesignTable();
    // Something copied in product format has no place for the relation while a part is being
    // edited. It is removed, and Run stops before any check of its placement.
    if (YORIsFormat(format_, YORFormat::kProduct) && YORCurrentUIActivePath().Find<YORIPrtPart>()) {
      Delete();
      return false;
    }
    AreOutputsPastedAsResults() ? Delete() : RelinkParameters();
    // Called even after a deletion, because it also makes the clipboard's copy forget the
    // original.
    TakeOverActivity();
    if (!isDeleted_) Settle();
    return true;
  }

  // Its parameters and its activity

  void ClearIntermediates() const {
    if (const YORIRymRelationExp_var expression = relation_) YORRymRelationFeat::ClearIntermediates(expression);
  }

  void Restore() const {
    if (const YORIParmRestore_var restorable = relation_) restorable->Restore();
  }

  // That deactivates it for as long as its outputs are its original's.
  void RestoreDesignTable() {
    if (!relation_.Answers<YORIDesignTable>()) return;
    // Noted before Restore, which may deactivate the table; Settle activates it again from this.
    isActiveTable_ = relation_->IsActive();
    Restore();
  }

  bool AreOutputsPastedAsResults() const {
    const auto isPasted = [this](const YORIRymParm_var& output) { return bool(associations_.WasAssociatedTo(output)); };
    // One pasted output is enough, provided that the format is one of these three.
    return YORIsFormat(format_, YORFormat::kResult, YORFormat::kResultWithoutLink, YORFormat::kMaterial) &&
           std::ranges::any_of(relation_->Outputs(), isPasted);
  }

  // An output that was not pasted is the original's, and keeps its own relation.
  void Delete() {
    for (const YORIRymParm_var& output : relation_->Outputs()) {
      if (output->DrivingRelation() == relation_) output->DetachFromDrivingRelation();
    }
    feature_->Remove();
    // The handles outlive the removal, so the later steps go by this flag and must test it before
    // they touch the relation.
    isDeleted_ = true;
  }

  void RelinkParameters() {
    const YORLocalParameters locals(relation_, container_, targetPublisher_, associations_);
    for (const YORBaseUnknown_var& member : relation_->Parameters()) {
      const YORISpecObject_var underlying = YORRymRelation::UnderlyingSpec(member);
      // What has no underlying feature stands for itself. The carrier is what the associations and
      // the containers know.
      const YORBaseUnknown_var carrier = underlying ? YORBaseUnknown_var(underlying) : member;
      // Parameters that were pasted along, or that lie in the relation's own container already,
      // need no local copy.
      if (associations_.WasAssociatedTo(carrier) || YORRym_GetFeatContainer(carrier) == container_) continue;

      const bool canBeCopied = underlying && (!YORRym_IsVolatile(member) || YORVudServices::IsaProxy(member));
      // One parameter that cannot be copied costs the whole relation, even if others were replaced
      // before it. With two replaced and a volatile third that is no proxy, the relation is
      // deleted.
      if (!canBeCopied) return Delete();
      const YORIRymParm_var local = locals.GetOrMakeLocalParameter(carrier, container_);
      if (YORCCP_Actor::IsDragAndDrop()) {
        YORRymProxiesServices::AddRefProxy(carrier, YORRymProxiesServices::kKnowledgeRelation,
                                           "Relation Proxy DragAndDrop");
      }
      relation_->ReplaceParameter(carrier, local);
    }
  }

  void TakeOverActivity() {
    auto* const dragged = dynamic_cast<YORRymRelationCCP*>(YORICutAndPastable_var(source_).get());
    // Taken out in the same step, so that pasting again from this clipboard copy does not switch
    // the original off a second time.
    const YORIRymRelation_var original = dragged ? std::exchange(dragged->draggedOriginal_, nullptr) : nullptr;
    if (!original || isDeleted_) return;
    // Within one document the original is switched off before the copy is switched on, so the two
    // are not active together. An original in another document stays active.
    if (GetDocument(YORRym_GetFeatContainer(original)) == GetDocument(container_)) original->Deactivate();
    relation_->Activate();
  }

  bool DoOutputsLieWithTheirDrivers() const {
    YORRymRelation::EmptyLists(relation_);
    return std::ranges::all_of(relation_->Outputs(), LiesWithItsDriver);
  }

  // Its place

  void Settle() {
    // Bound before Restore, so that the relation is restored under the root of the copies that
    // came with it.
    if (const YORIParmPublisher_var root = YORPasteSupport::RootOfCopies(container_, associations_)) {
      YORVudServices::BindToLiteralsRoot(feature_, root);
    }
    // Restoring is held back while some outputs came along but one lies apart from its driver, and
    // during the instantiation of a template. The cheaper flag is asked first.
    if ((outputsAreOutside_ || DoOutputsLieWithTheirDrivers()) &&
        YORVudServices::IsTemplateInstantiating() == YORVudServices::kNoTemplateInstantiation) {
      Restore();
      if (isActiveTable_) relation_->Activate();
    }
    if (!feature_->GetFather()) {
      // The places are tried in turn: shape body, target, current set. The first two report
      // whether they took the relation, and the set is the last resort.
      PlaceInShapeBody() || PlaceAtTarget() ? YORRedraw(publisher_) : PlaceInCurrentSet();
      // The name comes after the placing, as in the other uses of UpdatePastedObjectName for
      // imported and broken parameters.
      if (hasOwnName_) UpdatePastedObjectName(feature_, ShownName(feature_));
    }
    YORRedraw(feature_->GetFather());
  }

  bool PlaceInShapeBody() const {
    if (!YORUILevelManager::RYM_HYBRIDBODY()) return false;
    const YORIPrtContCCPManagement_var ofTarget = targetContainer_;
    if (stage_ == Cross) {
      const YORISpecObject_var origin = source_->GetFather();
      const bool wasInShapeBody = Placement::IsAShapeBody(origin) || Placement::IsUnderShapeBody(origin);
      // A relation that crosses over goes into a shape body only if its original was in or under
      // one.
      return wasInShapeBody && Placement::AppendInShapeBody(feature_, ofTarget, /*atCurrent=*/true);
    }
    // A target container decides alone: if it does not take the relation, its own container is not
    // tried.
    if (ofTarget) return Placement::AppendInShapeBody(feature_, ofTarget, /*atCurrent=*/false);
    const YORIPrtContCCPManagement_var own = container_;
    return own && Placement::AppendInShapeBody(feature_, own, /*atCurrent=*/true);
  }

  bool PlaceAtTarget() const {
    // What merely came along with a parameter does not go where the user pointed, but to the
    // current set.
    if (IsSourceInPastedRelations(source_, associations_)) return false;
    // Tried ahead of the publisher, so a place before a sibling does not depend on whether the
    // publisher allows appending.
    if (YORPasteSupport::InsertBefore(sibling_, feature_)) return true;
    if (!publisher_ || !publisher_->AllowsUserAppend() || isOldMode_) return false;
    // Left to the end because its first call walks all the copies. A paste with loose objects
    // among the relations goes to the current set.
    if (!AreAllPastedObjectsInRelations(associations_)) return false;
    YORRymParmServices::AddToPublisher(feature_, publisher_);
    return true;
  }

  void PlaceInCurrentSet() const {
    const YORIParmPublisher_var root = YORVudServices::GetLocalLiteralsRoot(feature_);
    // With a literals root of its own the relation goes there; otherwise the editor context
    // decides, with the root that Run has set.
    root ? YORVudServices::AddToCurrentRelationSet(relation_, root)
         : YOREditorContext::current_.AddToCurrentRelSet(feature_);
  }

  YORRymRelationCCP& adapter_;
  const Associations& associations_;
  const YORFormat* const format_;

  const YORISpecObject_var feature_ = &adapter_;
  const YORIRymRelation_var relation_;
  const YORIContainer_var container_ = feature_->GetFeatContainer();
  const YORISpecObject_var source_;
  // Computed from the source and the container, so it must stay declared after both, just as the
  // container must follow the feature.
  const YORPasteStage stage_ = YORPasteSupport::StageOf(source_, container_, associations_);
  const bool isOldMode_ = YORPasteSupport::IsOldMode(associations_);
  // A name counts as its own if its alias was chosen or if it differs from its prototype's; others
  // are left to the host's naming.
  const bool hasOwnName_ = YORPasteSupport::HasChosenAlias(feature_) ||
                           YORPasteSupport::IsNamedApartFrom(feature_, YORSpecObjServices::GetPrototype(feature_));
  bool outputsAreOutside_ = false;
  bool isActiveTable_ = false;
  bool isDeleted_ = false;

  // What the first target leads to.
  YORISpecObject_var target_;
  YORIContainer_var targetContainer_;
  YORIParmPublisher_var targetRoot_;
  YORISpecObject_var sibling_;
  YORIParmPublisher_var publisher_;
  YORIParmPublisher_var targetPublisher_;  // the assembly that is to hold local parameters
};

bool YORRymRelationCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  const YORISpecObject_var spec_rel = this;
  const YORIRymRelation_var rel = this;
  const YORISpecObject_var associated_spec_rel = associations.WasAssociatedTo(this);
  YOR_ASSERT(spec_rel != NULL_var);
  YOR_ASSERT(rel != NULL_var);
  YOR_ASSERT(associated_spec_rel != NULL_var);

  // The base class goes first, as Paster reads the container, the stage and the name as soon as it
  // is constructed.
  const bool result = ObjectCCP_SPEC::Update(associations, format, targets);
  // A relation given up in Run counts as handled: the result is true even if the base class
  // returned false.
  return !Paster(*this, rel, associated_spec_rel, associations, format).Run(targets) || result;
}
