/*
 * Finds, follows and breaks the links by which features take their values from other documents. A
 * link name sits either in the feature itself or in a link object that the feature refers to, and
 * HeldLinkName hides that difference from the rest. Features that hold or reach a name are called
 * carriers here; searches start from the container's pointers and pass through link objects to
 * them. Why a synchronization failed is kept in a report on the part's container, which FollowLink
 * reads and Break clears.
 */
#include "standin/documents/ExternalParameters.h"

#include <map>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "standin/documents/DocumentLink.h"
#include "standin/documents/ExternalReference.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

// The order matters: the first of these that has a value decides where the feature points.
constexpr const char* kLinkAttributes[] = {YORRYM_SPECATTR_ContextualLink, YORRYM_SPECATTR_RefRefLink,
                                           YORRYM_SPECATTR_Reference};

// Marks a feature whose link object is not among its inputs.
constexpr const char* kInputCut = "InputCut";

class FailureReport : public YORIMfSynchroFailureReportMng {
 public:
  void AddEntry(const YORISpecObject_var& object, const YORUnicodeString& reason) override {
    // The key is the identifier, which is unique only within one container, and a later reason
    // replaces the earlier one.
    reasons_[Feature::Of(object)->Identifier()] = reason;
  }

  void RemoveEntry(const YORISpecObject_var& object) override { reasons_.erase(Feature::Of(object)->Identifier()); }

  std::optional<YORUnicodeString> GetEntry(const YORISpecObject_var& object) const override {
    const auto found = reasons_.find(Feature::Of(object)->Identifier());
    return found == reasons_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<int, YORUnicodeString> reasons_;
};

// A link object gives way to those who go through it.
template <class Visit>
void ForEachCarrierOf(Feature& pointer, Visit visit) {
  // For a link object the visit goes to the features that use it, possibly none or several. Any
  // other pointer is its own carrier.
  YORQuery<DocumentLink>(&pointer) ? pointer.ForEachUser(visit) : visit(pointer);
}

template <class Visit>
void ForEachCarrierOf(const YORListVal<Feature_var>& pointers, Visit visit) {
  for (const Feature_var& pointer : pointers) ForEachCarrierOf(*pointer, visit);
}

}  // namespace

YOR_REGISTER_CLASS(FailureReport, DataExtension, YORBaseUnknown, Container::kPartLateType);
YOR_REGISTER_TIE(FailureReport, YORIMfSynchroFailureReportMng);

std::optional<YORLinkName> LinkNameOf(const Feature& feature) {
  const YORLinkName* name = HeldLinkName(feature);
  // A copy, for callers that go on to change the feature; the pointer from HeldLinkName leads into
  // its attributes.
  return name ? std::optional(*name) : std::nullopt;
}

// As the feature's YORIExternalAttrAccess reads the first link attribute that has a value.
const YORLinkName* HeldLinkName(const Feature& feature) {
  for (const char* attribute : kLinkAttributes) {
    const Property* value = feature.Attributes().Find(attribute);
    // An attribute that is present but has no value does not end the search; the next one is
    // tried.
    if (!value || std::holds_alternative<std::monostate>(*value)) continue;
    if (const auto* link = std::get_if<YORISpecObject_var>(value)) {
      // The value is a link object, so the name is read from that object's own attribute. If it
      // has none the result is null, and later attributes are not tried.
      return Feature::Of(*link)->Attributes().FindAs<YORLinkName>(YORRYM_SPECATTR_Context);
    }
    return std::get_if<YORLinkName>(value);
  }
  return nullptr;
}

std::vector<LinkedFeature> LinksOf(const Container& container) {
  std::vector<LinkedFeature> links;
  const auto take = [&](Feature& carrier) {
    // The name is not copied, so the result must be used before the attributes of these features
    // change. A link object with two users gives two entries that share one name.
    if (const YORLinkName* name = HeldLinkName(carrier)) links.push_back({&carrier, name});
  };
  container.ForEachPointer([&](Feature& pointer) { ForEachCarrierOf(pointer, take); });
  return links;
}

void RestoreLink(const YORBaseUnknown_var& object) {
  if (const YORIExternalParmRestore_var link = object) link->Restore();
}

bool FollowLink(Feature& feature) {
  // True means that nothing stands in the way, not that something was synchronized: features
  // without a link, cut off, inactive or not stale all end this way.
  if (!LinkNameOf(feature) || feature.HasAttribute(kInputCut)) return true;
  const YORIActivateInternal_var activation = &feature;
  if (!activation || activation->GetActivationStatus() != YORIActivateInternal::Status::Active) return true;
  if (YORRymParmServices::GetLinkStatus(&feature) != YORLinkStatus::Stale) return true;

  if (FAILED(YORISynchronize_var(&feature)->Synchronize())) {
    // A recorded reason is thrown together with the feature; without one the caller only gets
    // false.
    if (const auto reason = WhyNotSynchronized(&feature)) YORThrowError(*reason, &feature);
    return false;
  }
  // Sent after a successful synchronization only, so listeners find the new value in place.
  DispatchCallbacks(&feature, YORSpecNewEvents::UpdateEvent());
  return true;
}

std::optional<YORUnicodeString> WhyNotSynchronized(const YORISpecObject_var& feature) {
  // The report extends the container of parts alone, so a feature held elsewhere has no reason to
  // give.
  const YORIMfSynchroFailureReportMng_var report = YORRym_GetFeatContainer(feature);
  return report ? report->GetEntry(feature) : std::nullopt;
}

}  // namespace standin

using standin::Feature;
using standin::Feature_var;

YORListValYORISpecObject_var YORDocumentServices::GetPointingCandidates(const YORIContainer_var& container,
                                                                        const YORISpecObject_var& source) {
  const standin::Container* searched = standin::Container::Of(container.Object());
  const Feature* feature = Feature::Of(source);
  // Without a link name in the container, nothing there points anywhere: the publications need not be looked for.
  if (!searched || !searched->HasHeldLinkNames() || !feature || !feature->GetDocument()) return {};

  YORListValYORISpecObject_var candidates;
  // Pointers are looked up by link name, and a target without a document has none that could be
  // asked for.
  const auto takePointersTo = [&](const Feature& target) {
    if (!target.GetDocument()) return;
    standin::ForEachCarrierOf(searched->PointersTo(standin::NameInItsDocument(target)),
                              [&](Feature& carrier) { candidates.Append(&carrier); });
  };
  // A link may name a publication of the source, the source itself, or the father through which it
  // is selected, so all three are tried.
  standin::ForEachPublicationOf(*feature, takePointersTo);
  takePointersTo(*feature);
  if (feature->GetFather().Answers<YORIParmSelector>()) takePointersTo(*feature->Father());
  return candidates;
}

void YORRymParmFeatureSimple::Break(const YORIRymParm_var& parameter) {
  const Feature_var feature = parameter;
  // Fetched first, because the link object is reached through the attributes that the next loop
  // removes.
  const YORISpecObject_var link = YORRymParmServices::GetInputFromSpec(parameter);
  for (const char* attribute : standin::kLinkAttributes) feature->RemoveAttribute(attribute);
  for (const char* attribute :
       {YORRYM_SPECATTR_ReferenceUpdateStamp, YORRYM_SPECATTR_ActivationStatus, YORRYM_SPECATTR_BadPointedElementType,
        YORRYM_SPECATTR_PseudoVUD5, standin::kInputCut}) {
    feature->RemoveAttribute(attribute);
  }
  // Other features may go through the same link object, so it goes only when its last user has let
  // go of it.
  if (link && Feature::Of(link)->GetUsingFeatures().IsEmpty()) link->Remove();
  // An old failure would otherwise still be reported for a parameter that no longer has a link.
  if (const YORIMfSynchroFailureReportMng_var report = feature->GetFeatContainer()) report->RemoveEntry(feature);
}

YORIRymParm_var YORRymResolveLiteralReference(const YORBaseUnknown_var& element) {
  const YORIParmSelector_var selector = element;
  // An element that offers no selector gives null; ReadingOf relies on this to fall back to the
  // stamp.
  return selector ? selector->GetSelectedParameter() : nullptr;
}

bool YORRymRelationFeatureFactory::IsInitialized() { return standin::TheAnswers().links.relationFactoryIsInitialized; }

// The kind of event makes no difference: the link is restored for each, and an object that cannot
// restore is passed over.
void YORRymNotifyParameter(const YORBaseUnknown_var& parameter, YORExternalEvent) { standin::RestoreLink(parameter); }

YORISpecObject_var YORRymParmServices::GetInputFromSpec(const YORBaseUnknown_var& parameter) {
  const Feature* feature = Feature::Of(parameter);
  if (!feature) return nullptr;
  const YORISpecObject_var contextual = feature->GetSpecObject(YORRYM_SPECATTR_ContextualLink);
  // The contextual link wins, in the same order as in kLinkAttributes. The plain reference is not
  // considered here.
  return contextual ? contextual : feature->GetSpecObject(YORRYM_SPECATTR_RefRefLink);
}

void YORSpecObjectExt::AddINObject(const YORISpecObject_var& feature, const YORISpecObject_var&) {
  // Taking the mark away lets FollowLink synchronize the feature again. Which object is added
  // plays no part.
  Feature_var(feature)->RemoveAttribute(standin::kInputCut);
}

void YORSpecObjectExt::RemoveINObject(const YORISpecObject_var& feature, const YORISpecObject_var&) {
  // FollowLink asks only whether the attribute is there, so the mark needs no value. It holds for
  // the feature as a whole, whichever object is named.
  Feature_var(feature)->UnsetAttribute(standin::kInputCut);
}

// Touches the feature in the same way for whatever Chrono is passed.
void YORSpecObjServices::ChronoTop(const YORISpecObject_var& feature, Chrono) { Feature_var(feature)->Touch(); }

// Only the flag is cleared; nothing is computed until someone updates the feature.
void YORSpecObjServices::MarkForRebuild(const YORISpecObject_var& feature) { feature->SetUpToDate(false); }

YORSpecObjServices::TimeStamps YORSpecObjServices::GetTimeStamps(const YORISpecObject_var& feature) {
  // The order is creation first, then last update.
  return {Feature_var(feature)->CreationStamp(), feature->GetUpdateStamp()};
}
