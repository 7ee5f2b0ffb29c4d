/*
 * Replaces a parameter of another document with one that the pasted relation can use. It tries the
 * copy made earlier, then the relation's own proposal, and makes a new parameter only when both
 * fail. The copies live in two parallel lists of the global editor context, and an index kept per
 * paste finds a source's position in them.
 */
#include "Quillbook/document-integration/YORLocalParameters.h"

#include <unordered_map>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/document-integration/YORPasteSupport.h"
#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/ParameterServices.h"

namespace {

// The editor context's pairs of a source and its copy, with an index.
class PastedCopies {
 public:
  explicit PastedCopies(const YORBaseUnknown_Associations& associations) : positions_(PositionsIn(associations)) {}

  YORIRymParm_var Find(const YORBaseUnknown_var& source) const {
    const auto found = positions_.find(source.Object());
    return found == positions_.end() ? nullptr : copies_[found->second];
  }

  void Add(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) {
    sources_.Append(source);
    copies_.Append(copy);
    // Positions count from 1, so the size after appending is the new pair's position in both
    // lists.
    positions_[source.Object()] = sources_.Size();
  }

  // The last pair takes its place, so that no other has to move.
  void Forget(const YORBaseUnknown_var& source) {
    const auto found = positions_.find(source.Object());
    if (found == positions_.end()) return;
    const int position = found->second;
    // With sources A, B and C, forgetting A gives C position 1, erases A's entry, copies C over A
    // and drops place 3, which leaves C, B. The new position has to be written before the erase:
    // if the forgotten source is itself the last, the write hits its own entry, and in the other
    // order it would bring that entry back.
    positions_[sources_.Last().Object()] = position;
    positions_.erase(found);
    for (YORListValYORBaseUnknown_var* list : {&sources_, &copies_}) {
      (*list)[position] = list->Last();
      list->RemovePosition(list->Size());
    }
  }

 private:
  using Positions = std::unordered_map<const YORBaseUnknown*, int>;

  static Positions Index() {
    const YORListValYORBaseUnknown_var& sources = YOREditorContext::current_.PasteSources_;
    Positions positions;
    for (int position = 1; position <= sources.Size(); ++position) positions[sources[position].Object()] = position;
    return positions;
  }

  // Within one paste, others only ever empty the lists.
  static Positions& PositionsIn(const YORBaseUnknown_Associations& associations) {
    static YORPerPaste<Positions> index;
    Positions& positions = index.Of(associations, Index);
    // ForgetPastedCopies empties the lists but does not know this index. Without the reset, Find
    // would use positions that the lists no longer have.
    if (YOREditorContext::current_.PasteSources_.IsEmpty() && !positions.empty()) positions = {};
    return positions;
  }

  YORListValYORBaseUnknown_var& sources_ = YOREditorContext::current_.PasteSources_;
  YORListValYORBaseUnknown_var& copies_ = YOREditorContext::current_.PastedCopies_;
  Positions& positions_;
};

}  // namespace

YORLocalParameters::YORLocalParameters(YORIReplace_var relation, YORIContainer_var container,
                                       YORIParmPublisher_var publisher, const YORBaseUnknown_Associations& associations)
    : relation_(std::move(relation)),
      container_(std::move(container)),
      publisher_(std::move(publisher)),
      associations_(associations) {}

YORIRymParm_var YORLocalParameters::GetOrMakeLocalParameter(const YORIRymParm_var& parm,
                                                            const YORIRymParmFactory_var& fact) const {
  YOR_ASSERT(parm != NULL_var);
  YOR_ASSERT(fact != NULL_var);
  PastedCopies pasted(associations_);
  if (YORIRymParm_var earlier = pasted.Find(parm); Fits(earlier, parm)) return earlier;
  // Reached when there is no earlier copy or it does not fit. Dropping the old pair first keeps
  // one pair for each source when Add follows.
  pasted.Forget(parm);
  // A proposed parameter is not recorded, so the relation is asked again the next time.
  if (YORIRymParm_var proposed = relation_ ? relation_->ProposeReplacement(parm) : nullptr) return proposed;

  const YORIRymParm_var copy = MakeCopy(parm, fact);
  pasted.Add(parm, copy);
  return copy;
}

// A copy can be shared only inside the relation's own container and if the relation accepts it.
// Without a relation nothing fits, and each call makes a new copy.
bool YORLocalParameters::Fits(const YORIRymParm_var& copy, const YORIRymParm_var& source) const {
  return copy && relation_ && YORRym_GetFeatContainer(copy) == container_ &&
         relation_->AcceptsReplacement(source, copy);
}

YORIRymParm_var YORLocalParameters::MakeCopy(const YORIRymParm_var& source,
                                             const YORIRymParmFactory_var& factory) const {
  const YORIRymParm_var new_parm = factory->CreateParameter(source->Type(), {});
  YOR_ASSERT(new_parm != NULL_var);
  new_parm->SetLocalName(source->LocalName());
  if (source->IsRenamed()) new_parm->Rename(source->Name());
  new_parm->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
  YORVudServices::CopyContentOfParm(source, new_parm, /*withValue=*/true);

  const YORIParmPublisher_var root = YORRymParmServices::GetLocalLiteralsRoot(nullptr, factory);
  YORVudServices::BindToLiteralsRoot(new_parm, root);
  // The given publisher goes before the root. If both are null, the parameter joins no set.
  if (publisher_ || root) YORRymParmServices::AddToCurrentParameterSet(new_parm, publisher_ ? publisher_ : root);
  // This comes last because the relative name depends on the father, which is asked for once the
  // parameter has been placed.
  UpdatePastedObjectName(new_parm, new_parm->RelativeName(YORRym_GetFather(new_parm)));
  return new_parm;
}
