// Taking the source's value, and ceasing to: for a while or for good.
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/documents/LinkObjects.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Sets.h"

namespace {

using Activation = YORIActivateInternal::Status;

constexpr YORUpdateStamp kNoStamp = 0;

YORUpdateStamp StampOf(const YORISpecObject_var& feature) { return feature ? feature->GetUpdateStamp() : kNoStamp; }

// A source that is not itself a parameter is wrapped in a volatile one, so that Valuate can
// compare types and read values in one way.
YORIRymParm_var AsParameter(const YORBaseUnknown_var& element) {
  if (element.Answers<YORIRymParm>()) return element;
  return YORRymGlobalFunctions::GetVolatileFactory()->CreateObjectReference(element);
}

// Null outside a part.
YORIMfSynchroFailureReportMng_var FailureReportOf(const YORBaseUnknown_var& parameter) {
  return YORRym_GetFeatContainer(parameter);
}

bool GiveValue(const YORIRymParm_var& parameter, const YORRymValue& value) {
  const YORErrorScope errors(YORErrorDisposal::Report);
  return parameter->Valuate(value);
}

YORIRymParameterSet_var MadeParameterSet(const YORIParmPublisher_var& root) {
  // Adding null is done for its effect on the root, which is then asked again. The set may still
  // be null, and Break takes that for failure.
  if (!YORRymServices::GetCurrentParameterSet(root)) YORRymParmServices::AddToCurrentParameterSet(nullptr, root);
  return YORRymServices::GetCurrentParameterSet(root);
}

}  // namespace

const char* YORRymParmExternalLink::LinkObjectAttribute() const {
  // A contextual link goes before a link object. Null means a bare reference, which HasValueOf
  // judges by its stamp instead of by the state of a link.
  return FirstPresent({YORRYM_SPECATTR_ContextualLink, YORRYM_SPECATTR_RefRefLink});
}

YORISpecObject_var YORRymParmExternalLink::LinkObject() const {
  const char* const attribute = LinkObjectAttribute();
  return attribute ? Attributes()->GetSpecObject(attribute) : nullptr;
}

HRESULT YORRymParmExternalLink::Valuate() {
  if (!Attributes()) return E_FAIL;
  const YORISpecObject_var link = LinkObject();
  const YORBaseUnknown_var element = FindElementSilently();
  if (!element) return MissSource(link);
  // Read before the value is taken. If a referenced source stands at 41 here and moves to 42
  // during the copying, 41 is stored and HasValueOf finds the two unequal, so the change is not
  // lost.
  const YORUpdateStamp stamp = StampOf(link ? link : YORISpecObject_var(element));
  Attributes()->RemoveAttribute(YORRYM_SPECATTR_PseudoVUD5);

  // Nothing was copied, so the stored stamp must not claim that it was.
  const YORIRymParm_var parameter = this;
  const YORIRymParm_var source = AsParameter(element);
  if (!parameter || !source) return E_FAIL;
  // Tested before TakeValue, so a source of another type never reaches the parameter's value.
  if (source->Type() != parameter->Type()) return RefuseMistypedSource();
  return TakeValue(source, link) ? StoreStamp(stamp) : E_FAIL;
}

// False when the parameter's range or allowed values refuse it.
bool YORRymParmExternalLink::TakeValue(const YORIRymParm_var& source, const YORISpecObject_var& link) {
  // A refused value ends it here: nobody is signalled, and the marks and report entries of earlier
  // failures stay.
  if (!GiveValue(this, source->Value())) return false;
  if (const YORIParmEvents_var events = this) events->SignalChange();
  // For a parameter with a link, HasValueOf relies on the link's being up to date, so the link has
  // to follow the value that was just taken.
  if (link && !link->IsUpToDate()) link->Update();
  Attributes()->RemoveAttribute(YORRYM_SPECATTR_BadPointedElementType);
  if (const auto report = FailureReportOf(this)) report->RemoveEntry(Feature());
  return true;
}

// A link object's stamp says nothing of the value, and is cleared; a reference keeps the stamp of its last value.
HRESULT YORRymParmExternalLink::MissSource(const YORISpecObject_var& link) {
  if (link && FailureReportOf(this)) StoreStamp(kNoStamp);
  ReportFailure(kNoPointedElement);
  return E_FAIL;
}

HRESULT YORRymParmExternalLink::RefuseMistypedSource() {
  // The cleared stamp and the attribute touched below both keep HasValueOf from taking the old
  // value for that of the source.
  StoreStamp(kNoStamp);
  ReportFailure("BadPointedElementType");
  Attributes()->UnsetAttribute(YORRYM_SPECATTR_BadPointedElementType);
  YORRedraw(this);
  return E_FAIL;
}

void YORRymParmExternalLink::ReportFailure(const char* key) {
  // Outside a part there is no report, and the failure shows in the return value and the
  // attributes alone.
  if (const auto report = FailureReportOf(this)) report->AddEntry(Feature(), kTexts(key, Feature()->GetDisplayName()));
}

HRESULT YORRymParmExternalLink::StoreStamp(YORUpdateStamp stamp) {
  // Without the attribute there is nowhere to store the stamp; Valuate then returns E_FAIL
  // although the value has been taken.
  if (!Has(YORRYM_SPECATTR_ReferenceUpdateStamp)) return E_FAIL;
  Attributes()->SetStamp(YORRYM_SPECATTR_ReferenceUpdateStamp, stamp);
  return S_OK;
}

YORISynchronize::State YORRymParmExternalLink::GetSynchronizationState() {
  // A link that waits has not found its source yet, so there is nothing to compare with.
  if (waiting_) return State::Undetermined;
  YORBaseUnknown_var element;
  // Asking for the state must not load the source's document, so not finding it is an ordinary
  // answer here and its errors are dropped.
  const YORErrorScope silence(YORErrorDisposal::Drop);
  if (FAILED(GetPointedElement(element, /*load=*/false))) return State::Undetermined;
  return HasValueOf(element) ? State::Synchronized : State::NotSynchronized;
}

bool YORRymParmExternalLink::HasValueOf(const YORBaseUnknown_var& element) const {
  if (Has(YORRYM_SPECATTR_BadPointedElementType) || Has(YORRYM_SPECATTR_PseudoVUD5)) return false;
  // With 7 stored and the source still at 7 the value is current; once the source is at 8 it is
  // not.
  if (!LinkObjectAttribute()) return StampOf(element) == Attributes()->GetStamp(YORRYM_SPECATTR_ReferenceUpdateStamp);
  const YORISpecObject_var link = LinkObject();
  return link && link->IsUpToDate();
}

HRESULT YORRymParmExternalLink::Synchronize() {
  // An undetermined state leads to Valuate as well, which looks for the source again. A
  // deactivated parameter keeps its value and reports success.
  return IsDeactivated() || GetSynchronizationState() == State::Synchronized ? S_OK : Valuate();
}

std::optional<YORUpdateStamp> YORRymParmExternalLink::GetTimeStamp() const {
  return Feature() ? std::optional(YORSpecObjServices::GetTimeStamps(Feature()).lastChange) : std::nullopt;
}

HRESULT YORRymParmExternalLink::Break() {
  const YORIRymParm_var me = this;
  YOR_ASSERT(!!me);
  const YORISpecObject_var specMe = me;
  YOR_ASSERT(specMe != NULL_var);
  const YORIContainer_var container = specMe->GetFeatContainer();
  YOR_ASSERT(container != NULL_var);
  const YORIRymParmFactory_var factory = container;
  YOR_ASSERT(factory != NULL_var);

  const YORISpecObject_var father = specMe->GetFather();
  // The name is relative to the father, so it has to be read before MoveUnder gives the parameter
  // another one.
  const YORUnicodeString name = father ? me->RelativeName(father) : YORUnicodeString();
  const YORIRymParameterSet_var set = MadeParameterSet(YORRymParmServices::GetLocalLiteralsRoot(me));
  // The last way to fail. It comes before StopListening, so a parameter that cannot be moved keeps
  // its working link.
  if (!set) return E_FAIL;

  StopListening();
  specMe->MoveUnder(set);
  UpdatePastedObjectName(specMe, YORVudServices::SuppressBackQuote(name));
  // An external import is filed as read-only; once it no longer follows a source, the user may
  // edit it.
  me->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
  YORRymParmFeatureSimple::Break(me);
  YORRedraw(set);
  YORRedraw(father);
  return S_OK;
}

Activation YORRymParmExternalLink::GetActivationStatus() const {
  const YORISpecAttrAccess_var attributes = Attributes();
  // Without attributes it counts as active.
  return attributes ? static_cast<Activation>(attributes->GetInteger(YORRYM_SPECATTR_ActivationStatus))
                    : Activation::Active;
}

HRESULT YORRymParmExternalLink::Activate() {
  // Activating needs a status attribute that is already there, while Deactivate writes one without
  // asking.
  if (!Has(YORRYM_SPECATTR_ActivationStatus)) return E_FAIL;
  Attributes()->SetInteger(YORRYM_SPECATTR_ActivationStatus, static_cast<int>(Activation::Active));
  if (const auto input = YORRymParmServices::GetInputFromSpec(this)) YORSpecObjectExt::AddINObject(Feature(), input);
  YORRedraw(this);
  return S_OK;
}

HRESULT YORRymParmExternalLink::Deactivate() {
  if (!Attributes() || !Feature()) return E_FAIL;
  Attributes()->SetInteger(YORRYM_SPECATTR_ActivationStatus, static_cast<int>(Activation::Deactivated));
  // Activate puts the same input back, so the two must stay a pair.
  if (const auto input = YORRymParmServices::GetInputFromSpec(this)) YORSpecObjectExt::RemoveINObject(Feature(), input);
  YORRedraw(this);
  return S_OK;
}
