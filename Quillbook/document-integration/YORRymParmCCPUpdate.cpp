// The place, the name and the relation of a pasted parameter.
#include <algorithm>
#include <optional>
#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/document-integration/YORRymParmCCP.h"
#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/component/ScopedValue.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/Measure.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using enum YORPasteStage;
using AccessMode = YORIRymParm::UserAccessMode;
using Associations = YORBaseUnknown_Associations;
using Placement = YORPuxHybridBodyServices;
using YORRymParmServices::GetDocument;
using YORRymServices::IsSpecUnderUdF;

// A copy for which YORRym_IsNewLitt holds is traced through its father: the father's source is
// looked up, and the parameter with the same object key is taken from it.
YORIRymParm_var SourceOf(const YORIRymParm_var& copy, const Associations& associations) {
  if (!YORRym_IsNewLitt(copy)) return associations.WasAssociatedTo(copy);
  return YORRym_GetParm(associations.WasAssociatedTo(YORRym_GetFather(copy)), YORRym_GetObjKey(copy));
}

// False without a relation, so RestoreFreeRelation leaves such a copy alone and FindFather treats
// it like one still tied to the clipboard. A relation that has no parameters counts as free.
bool IsRelationFreeOfClipSource(const YORIRymRelation_var& relation) {
  if (!relation) return false;
  YORRymRelation::EmptyLists(relation);
  return std::ranges::none_of(relation->Parameters(), [](const YORBaseUnknown_var& linked) {
    return YORSpecIsClipSource(YORRym_GetFeatContainer(linked));
  });
}

// The copy of an external parameter is a local one.
void RehandleLinkAttributes(const YORISpecAttrAccess_var& copy) {
  // A parameter that is no external link keeps its attributes untouched.
  if (!copy.Answers<YORIExternalLink>()) return;
  for (const char* name : {YORRYM_SPECATTR_ContextualLink, YORRYM_SPECATTR_Reference, YORRYM_SPECATTR_RefRefLink}) {
    if (copy->IsValuated(name)) copy->RemoveAttribute(name);
  }
}

// The last of the selected paths that lead to each parameter.
YORAddressMap<int> PositionsOfParameters(const YORListValYORPathElement& paths) {
  // Positions count from 1. If paths 1 and 3 lead to the same parameter, the later Assign leaves
  // 3. Paths that lead to no parameter are not filtered out here; GetSourcePath looks up only a
  // source that is not null.
  YORAddressMap<int> positions(static_cast<std::size_t>(paths.Size()));
  for (int position = 1; position <= paths.Size(); ++position) {
    positions.Assign(paths[position].Find<YORIRymParm>().Object(), position);
  }
  return positions;
}

// As it was selected, or else its own.
YORPathElement GetSourcePath(const YORBaseUnknown_var& source, const Associations& associations) {
  // The map is shared by the parameters of one paste, so the selection is not searched again for
  // each of them.
  static YORPerPaste<YORAddressMap<int>> selected;
  if (YORFrmEditor* const editor = YORFrmEditor::GetCurrentEditor(); editor && source) {
    const YORListValYORPathElement& paths = editor->GetCSO()->Elements();
    const int* position = selected.Of(associations, [&] { return PositionsOfParameters(paths); }).Find(source.Object());
    // The map holds positions, not paths, and the selection is read anew on each call. A position
    // that the selection no longer has is passed over, and the source builds its own path instead.
    if (position && paths.HasPosition(*position)) return paths[*position];
  }
  const YORIBuildPath_var builder = source;
  return builder ? builder->BuildPath() : YORPathElement();
}

// What stands for one of a relation's parameters among the copies; itself when nothing does.
YORBaseUnknown_var CounterpartOf(const YORBaseUnknown_var& member, const Associations& associations) {
  // A volatile member is looked up by its underlying spec, and the copy found is wrapped in a new
  // object reference, so that the formula body gets the same kind of member back.
  const bool isVolatile = YORRym_IsVolatile(member);
  const YORBaseUnknown_var copy =
      associations.IsAssociatedTo(isVolatile ? YORBaseUnknown_var(YORRymRelation::UnderlyingSpec(member)) : member);
  if (!copy) return member;
  return isVolatile ? YORBaseUnknown_var(YORParmDictionary::GetVolatileFactory()->CreateObjectReference(copy)) : copy;
}

// The list holds relations of one container at a time. After two formulas in one container, the
// first formula noted for another clears both and stands alone.
void NotePastedRelation(const YORIRymRelation_var& relation) {
  YORListValYORBaseUnknown_var& relations = YOREditorContext::current_.PasteRelations_;
  if (!relations.IsEmpty() && YORRym_GetFeatContainer(relations.First()) != YORRym_GetFeatContainer(relation)) {
    relations.RemoveAll();
  }
  relations.Append(relation);
}

// What the first target's path leads to, alike for every parameter of a stage.
class ParameterAim {
 public:
  // Only the first target's path is passed in. The product, the literals root test and the root
  // all read target_, so it has to be initialised before them.
  explicit ParameterAim(const YORPathElement& path)
      : target_(path.Find<YORISpecObject>()),
        publisher_(path.Find<YORIParmPublisher>()),
        sibling_(path.Find<YORIRymParm>()),
        product_(target_.Get()),
        isTargetInLiteralsRoot_(YORRym_GetFeatContainer(target_.Get()).Answers<YORILiteralsRoot>()),
        rootOfTarget_(YORPasteSupport::RootOf(YORRym_GetFeatContainer(target_.Get()))) {}

  // The targets must not be empty, since the first one is read. The aim is made once for a paste
  // and its targets and then shared; what it caches, such as the shape body answer, therefore
  // serves the later parameters too.
  static ParameterAim& Of(const YORPasteTargets& targets, const Associations& associations) {
    static YORPerPaste<std::optional<ParameterAim>> aim;
    const auto make = [&] { return std::optional<ParameterAim>(std::in_place, targets.First().Path()); };
    return *aim.Of(associations, &targets, make);
  }

  YORISpecObject_var Target() const { return target_.Get(); }
  YORISpecObject_var Sibling() const { return sibling_.Get(); }

  // A parameter that has a father takes the publisher of the path as it is. One without goes
  // through the product, which may put its parameter set in the publisher's place.
  YORIParmPublisher_var PublisherFor(const YORISpecObject_var& parameter) {
    if (YORRym_GetFather(parameter)) return publisher_.Get();
    return product_.SetOfReference(publisher_.Get(), YORRymParmServices::GetParameterSet);
  }

  // That of the target's container, or else of the publisher.
  YORIParmPublisher_var RootFor(const YORIParmPublisher_var& publisher) const {
    return isTargetInLiteralsRoot_ ? rootOfTarget_.Get() : YORPasteSupport::RootOf(YORILiteralsRoot_var(publisher));
  }

  // Whether the target is a shape body or lies in one.
  bool IsInShapeBody() {
    // Worked out on the first call and kept, so that the target's surroundings are examined once
    // for all the parameters that share this aim.
    if (!isInShapeBody_) {
      const YORISpecObject_var target = Target();
      isInShapeBody_ = Placement::IsAShapeBody(target) || Placement::IsUnderShapeBody(target);
    }
    return *isInShapeBody_;
  }

 private:
  // Members are initialised in the order of their declaration, so this one must stay ahead of
  // product_, isTargetInLiteralsRoot_ and rootOfTarget_, which are built from it.
  YORPerPasteRef<YORISpecObject> target_;
  YORPerPasteRef<YORIParmPublisher> publisher_;
  YORPerPasteRef<YORISpecObject> sibling_;
  YORProductTarget product_;
  bool isTargetInLiteralsRoot_;  // the container lives as long as the target, so it is asked once
  YORPerPasteRef<YORIParmPublisher> rootOfTarget_;
  std::optional<bool> isInShapeBody_;  // asked for once the hybrid bodies are known to be on
};

}  // namespace

// The update of one new parameter.
class YORRymParmCCP::Paster {
 public:
  Paster(YORRymParmCCP& adapter, const YORIRymParm_var& parameter, const Associations& associations,
         const YORFormat* format)
      : adapter_(adapter), associations_(associations), format_(format), parameter_(parameter) {}

  // The copy first joins its document, then finds its place, and only then is its driver settled,
  // because the choice of a father may still ask for the relation that drives it.
  void Run(const YORPasteTargets* targets) {
    if (stage_ != IntoClipboard) JoinDocument();
    // In a Cross paste, a parameter that the user may not edit is not placed; at the other stages
    // the access mode does not matter.
    if (targets && (parameter_->GetUserAccessMode() == AccessMode::User || stage_ != Cross)) {
      // A copy whose father was pasted too goes where the father goes, so the steps below, from
      // the driver to the in-work object, are left out for it.
      if (YORPasteSupport::IsFatherPasted(feature_, associations_)) return FollowFather();
      Place(*targets);
    }
    if (stage_ != OutOfClipboard) YORPasteSupport::ForgetPastedCopies();
    SettleDriver();
    // This comes after SettleDriver, so only a relation that still drives the copy can be
    // restored.
    if (stage_ == OutOfClipboard || (stage_ == Cross && isInDrawing_)) {
      RestoreFreeRelation();
      adapter_.sourcePath_ = {};
    } else if (isResult_) {
      RememberSourcePath();
    }
    BecomeInWorkObject();
  }

 private:
  void JoinDocument() {
    // Outside a literals root the copy is neither renamed nor bound.
    if (!YORPasteSupport::IsLiteralsRoot(container_, associations_)) return;
    if (parameter_->IsRenamed()) MakeNameLocal();
    // Under a pasted father the copy is not bound by itself.
    if (!YORPasteSupport::IsFatherPasted(feature_, associations_)) {
      YORVudServices::BindToLiteralsRoot(feature_, YORPasteSupport::RootOfCopies(container_, associations_));
    }
  }

  // A given name replaces the whole path, and would be the source's a second time. Only the user's parameters take a
  // new local name.
  void MakeNameLocal() {
    // The name and the mode are read first, because the calls below overwrite both.
    const YORUnicodeString name = parameter_->Name();
    const AccessMode mode = parameter_->GetUserAccessMode();
    parameter_->Rename({});
    parameter_->SetUserAccessMode(AccessMode::User);
    parameter_->SetLocalName(name);
    parameter_->SetUserAccessMode(mode);
    // Makes MakeNameUnique check this name even if it does not differ from the prototype's.
    isNameMoved_ = true;
  }

  void FollowFather() {
    if (!isResult_) RehandleLinkAttributes(feature_);
    if (stage_ == OutOfClipboard) RestoreFreeRelation();
    // A relation that was not pasted along belongs to the source's side, so the copy lets go of
    // it.
    if (stage_ == Cross && Relation() && !IsRelationPasted()) parameter_->DetachFromDrivingRelation();
  }

  void Place(const YORPasteTargets& targets) {
    // The mode is opened for the changes below. A result is closed again as read-only at the end,
    // while any other copy stays open to the user.
    parameter_->SetUserAccessMode(AccessMode::User);
    // Clears the root left in the shared context by an earlier paste. With empty targets it stays
    // null, and a result is then not added to an external parameter set.
    context_.SetRoot(nullptr);
    if (!targets.IsEmpty()) AimAt(targets);

    if (isResult_) {
      if (context_.GetRoot()) context_.AddToCurrentExternalParamSet(feature_);
      parameter_->SetUserAccessMode(AccessMode::ReadOnly);
    } else {
      RehandleLinkAttributes(feature_);
      if (!YORRym_GetFather(feature_)) FindFather();
      // Comes after the father is found, because the name is taken relative to that father.
      MakeNameUnique();
    }
    // In the old mode, or without a publisher, the context's parameter set is redrawn instead.
    publisher_ && !isOldMode_ ? YORRedraw(publisher_) : YORRedraw(context_.ParameterSet());
  }

  void AimAt(const YORPasteTargets& targets) {
    // Kept for BecomeInWorkObject, which asks for the same aim again. The pointer is used only
    // during Run, while the caller's targets still exist.
    targets_ = &targets;
    ParameterAim& aim = ParameterAim::Of(targets, associations_);
    target_ = aim.Target();
    publisher_ = aim.PublisherFor(feature_);
    sibling_ = aim.Sibling();
    // Needs the publisher from above, since the root may be derived from it.
    root_ = aim.RootFor(publisher_);
    context_.SetRoot(root_);
  }

  void FindFather() {
    // A sibling in the external parameter set gives no place for a local copy. Otherwise the place
    // before the sibling is tried first, and the places below serve when that fails.
    const bool canHaveSibling = sibling_ && sibling_->GetFather() != context_.ExternalParameterSet();
    if (canHaveSibling && YORPasteSupport::InsertBefore(sibling_, feature_)) return;

    // A Cross paste follows the target only in a drawing, and there only if the relation is not
    // free. A copy without a relation qualifies as well, because the test answers false for null.
    const bool followsTarget = stage_ != Cross || (isInDrawing_ && !IsRelationFreeOfClipSource(Relation()));
    if (followsTarget && publisher_ && publisher_->AllowsUserAppend() && !isOldMode_) {
      YORRymParmServices::AddToPublisher(feature_, publisher_);
    } else if (root_) {
      YORVudServices::AddToCurrentParameterSet(parameter_, root_);
    } else {
      context_.AddToCurrentParamSet(parameter_);
    }
  }

  void MakeNameUnique() {
    // The name is made unique if it was just moved into the local name, or if it already differs
    // from that of the first prototype.
    if (isNameMoved_ || YORPasteSupport::IsNamedApartFrom(feature_, YORSpecObjServices::GetFirstPrototype(feature_))) {
      UpdatePastedObjectName(feature_, parameter_->RelativeName(feature_->GetFather()));
    }
  }

  // The copy must not stay in the hands of what drives its source.
  void SettleDriver() {
    // This is the driver of the source, not of the copy. Without a source it is null, and then
    // only the break-link branch can detach anything.
    const YORIParmValuator_var driver = source_ ? source_->DrivingRelation() : nullptr;
    const YORIRymRelation_var relation = driver;
    if (YORIsFormat(format_, YORFormat::kBreakLink)) {
      if (stage_ == Cross && !IsRelationPasted()) parameter_->DetachFromDrivingRelation();
    } else if (relation && stage_ == IntoClipboard) {
      // Must be asked before the detachment: NeedsCopyOf checks whether the relation now driving
      // the copy was pasted, and afterwards that relation is gone.
      const bool needsFormula = NeedsCopyOf(relation);
      parameter_->DetachFromDrivingRelation();
      if (needsFormula) CopyFormulaToPastedParameter(relation);
    }

    // A driver that is a relation was dealt with above, so only another kind is tried as a
    // measure. The measure itself decides whether its link may be removed.
    const YORIMeasure_var measure = relation ? nullptr : driver;
    if (measure && stage_ != OutOfClipboard && measure->CanRemoveLink(parameter_)) {
      parameter_->DetachFromDrivingRelation();
    }
  }

  // The formula is copied only if it was not pasted itself and lies in the same document as the
  // source. Feature relations, new litt parameters and anything under a UdF are left out.
  bool NeedsCopyOf(const YORIRymRelation_var& relation) const {
    if (!YORPasteSupport::IsFormula(relation) || IsRelationPasted() || !KeepsFormulaLeftBehind()) return false;
    if (GetDocument(YORRym_GetFeatContainer(relation)) != GetDocument(YORRym_GetFeatContainer(source_))) return false;
    return !relation->IsFeatureRelation() && !YORRym_IsNewLitt(parameter_) && !IsSpecUnderUdF(source_) &&
           !IsSpecUnderUdF(relation);
  }

  bool KeepsFormulaLeftBehind() const {
    const YORISpecObject_var prototype = YORSpecObjServices::GetPrototype(feature_);
    // If the direct prototype is also the first one, the formula is kept. If the two differ, or
    // there is no prototype, the type of the source's document decides.
    if (prototype && prototype == YORSpecObjServices::GetFirstPrototype(feature_)) return true;
    const YORDocument* const document = GetDocument(source_);
    return document && (document->IsA() == "YORProcess" || document->IsA() == "YORAnalysis");
  }

  void CopyFormulaToPastedParameter(const YORIRymRelationExp_var& formula) {
    if (!formula) return;
    YORRymBody body = YORRymRelation::GetExpression(formula);
    // If a formula uses two parameters and only one has a copy, the new formula reads that copy
    // and the other original.
    for (YORBaseUnknown_var& member : body.parameters) member = CounterpartOf(member, associations_);

    // The current setting is captured here, before the messages are turned off, and is put back on
    // every way out, including an exception.
    const YORScopeExit asBefore([wereEnabled = YORRymValueServices::AreVUDMessagesEnabled()] {
      YORRymValueServices::EnableVUDMessages(wereEnabled);
    });
    YORRymValueServices::EnableVUDMessages(false);
    const YORIRymRelation_var copied_rel = YORIRymRelationFactory_var(container_)->CreateFormula({}, parameter_, body);
    YOR_ASSERT(copied_rel != NULL_var);
    copied_rel->SetComment(formula->GetComment());
    copied_rel->SetState(formula->GetState());
    copied_rel->SetSynchronous(formula->IsSynchronous());
    if (!formula->IsActive()) copied_rel->Deactivate();
    NotePastedRelation(copied_rel);
  }

  void RestoreFreeRelation() {
    const YORIParmRestore_var relation = Relation();
    // A relation that still reads a clipboard source is not restored.
    if (IsRelationFreeOfClipSource(Relation()) && relation) relation->Restore();
  }

  // A source that was selected itself ends its path already, as it mostly does.
  void RememberSourcePath() {
    const YORBaseUnknown_var source = associations_.WasAssociatedTo(parameter_);
    YORPathElement selected = GetSourcePath(source, associations_);
    if (selected.Leaf() != source) {
      // A path that runs on below the source is cut so that it ends there. If the source does not
      // lie on it, the whole selected path is kept.
      if (YORPathElement toSource = selected.SubPathTo(source)) selected = std::move(toSource);
    }
    adapter_.sourcePath_ = std::move(selected);
  }

  void BecomeInWorkObject() {
    // A target is set only by AimAt, so past this line targets_ is not null either. The switches
    // are tested before the aim is asked about shape bodies.
    if (!target_ || !YORUILevelManager::RYM_HYBRIDBODY() || !YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2()) return;
    if (!ParameterAim::Of(*targets_, associations_).IsInShapeBody()) return;
    if (const YORIPrtPart_var part = Placement::GetPartInAShapeBodyContext(feature_)) part->SetCurrentFeature(feature_);
  }

  YORIRymRelation_var Relation() const { return parameter_->DrivingRelation(); }
  // True if the relation that drives the copy at this moment is itself a copy from this paste;
  // after a detachment the answer concerns whatever drives it then.
  bool IsRelationPasted() const { return associations_.WasAssociatedTo(parameter_->DrivingRelation()) != nullptr; }

  YORRymParmCCP& adapter_;
  const Associations& associations_;
  const YORFormat* const format_;
  YOREditorContext& context_ = YOREditorContext::current_;

  const YORIRymParm_var parameter_;
  // The fields from here to isOldMode_ build on one another: the container comes from the feature,
  // and the stage from the source and the container. Reordering them would read fields not yet
  // initialised.
  const YORISpecObject_var feature_ = parameter_;
  const YORIContainer_var container_ = feature_ ? feature_->GetFeatContainer() : nullptr;
  const YORIRymParm_var source_ = SourceOf(parameter_, associations_);
  const YORPasteStage stage_ = YORPasteSupport::StageOf(source_, container_, associations_);
  const bool isResult_ = YORIsFormat(format_, YORFormat::kResult);
  const bool isInDrawing_ = stage_ == Cross && container_.Answers<YORIDftDrawingContainer>();  // asked only then
  const bool isOldMode_ = YORPasteSupport::IsOldMode(associations_);
  bool isNameMoved_ = false;

  // What the first target leads to; the targets are known wherever the target is.
  const YORPasteTargets* targets_ = nullptr;
  YORISpecObject_var target_;
  YORISpecObject_var sibling_;
  YORIParmPublisher_var publisher_;
  YORIParmPublisher_var root_;
};

bool YORRymParmCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  const YORIRymParm_var parm = this;
  YOR_ASSERT(NULL_var != parm);
  // A new litt parameter skips the base update and counts as updated. The paster runs in either
  // case, even when the base update fails, and does not change the result.
  const bool result = YORRym_IsNewLitt(parm) || ObjectCCP_SPEC::Update(associations, format, targets);
  Paster(*this, parm, associations, format).Run(targets);
  return result;
}
