/*
 * Ties parameters to others that they stand for. A technological parameter and its source pass
 * values and drivers to each other through callbacks, whereas a proxy copies a value once and then
 * only points at what it represents. These ties are kept as attributes of the parameter, and the
 * functions at the end recognize the kind of a parameter and find its source by them.
 */
#include "standin/knowledge/Publications.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "standin/knowledge/Names.h"

namespace standin {
namespace {

constexpr const char* kSource = "PublishedSource";
constexpr const char* kTechnicalPath = "TechnicalPath";
constexpr const char* kRepresented = "Represented";

// Whatever drives the technological parameter drives its source too, unless another relation does. The parameter is
// the one that the event comes from, which keeps the handler small enough to lie in its subscription.
void ShareDriver(Parameter& parameter, Parameter& source) {
  // `shared` remembers the driver that was lent to the source, so that only this one is withdrawn
  // later and never a driver that the source got elsewhere.
  const auto follow = [&source, shared = YORWeak<Valuator>()](const YOREvent& event) mutable {
    const Parameter& parameter = *YORQuery<Parameter>(event.publisher);
    if (shared && shared != parameter.Driver()) source.RemoveWriter(*std::exchange(shared, nullptr));
    // Also ends here when the loan still stands, since the source then has a driver.
    if (!parameter.Driver() || source.Driver()) return;
    shared = parameter.Driver();
    source.SetDriver(shared);
  };
  AddCallback(&source, &parameter, YORIParmEvents::VisualizationChangeEvent(), follow);
}

// A source that is locked, or driven from elsewhere, keeps its value.
void ShareValue(Parameter& parameter, Parameter& source) {
  // Towards the parameter the value is stored as it is, while towards the source it goes through
  // Valuate, which checks the type and the limits.
  const auto takeValue = [&parameter, &source] { parameter.Store(source.Value()); };
  AddCallback(&parameter, &source, YORIParmEvents::ValueChangeEvent(), takeValue);
  AddCallback(&source, &parameter, YORIParmEvents::ValueChangeEvent(), [&parameter, &source, takeValue] {
    // Ends the echo: when the source changes, it stores into the parameter, whose own event then
    // arrives here with equal values.
    if (parameter.Value() == source.Value()) return;
    // A source with the same driver as the parameter may be read-only just because of that driver,
    // and still has to follow it.
    const bool isDrivenThroughIt = source.Driver() && source.Driver() == parameter.Driver() && !source.IsLocked();
    if (!source.IsReadOnly() || isDrivenThroughIt) source.Valuate(parameter.Value());
    // Brings the parameter back in line if the source did not take the value. With a source locked
    // at 5, setting the parameter to 7 ends with 5 in both.
    takeValue();
  });
}

class Proxy : public YORIProxyObject {
 public:
  Status GetStatus() const override { return GetRepresentedObject() ? Status::Resolved : Status::Broken; }
  YORBaseUnknown_var GetRepresentedObject() const override {
    return YORQuery<Feature>(this)->GetSpecObject(kRepresented);
  }
};

// The extension is registered for "Literal" as a whole; this condition limits it to those on which
// CreateProxy has set the attribute.
int IsProxy(YORBaseUnknown* parameter, const IID&) { return YORQuery<Feature>(parameter)->HasAttribute(kRepresented); }

class TechnoFactory : public YORIRymTechnoFactory {
 public:
  YORIRymParm_var CreateTechnoParameter(const YORIRymType_var& type, const YORUnicodeString& name,
                                        const YORUnicodeString& technicalPath, const YORIRymParm_var& source) override {
    const Parameter_var parameter = Parameter::Create(nullptr, type, name);
    parameter->SetString(kTechnicalPath, technicalPath);
    parameter->SetSpecObject(kSource, source);
    ShareValue(*parameter, *Parameter::Of(source));
    ShareDriver(*parameter, *Parameter::Of(source));
    // The callbacks above refer to both parameters, so the technological one goes when its source
    // is deleted.
    AddCallback(parameter.get(), source.get(), YORISpecObject::DeletionEvent(), &Parameter::Remove);
    return parameter;
  }
};

}  // namespace

YOR_REGISTER_CLASS(Proxy, CodeExtension, YORBaseUnknown, "Literal");
YOR_REGISTER_TIE(Proxy, YORIProxyObject);
YOR_REGISTER_CONDITION("Literal", YORIProxyObject, IsProxy);

YOR_REGISTER_CLASS(TechnoFactory, CodeExtension, YORBaseUnknown, "VolatileFactory");
YOR_REGISTER_TIE(TechnoFactory, YORIRymTechnoFactory);

Parameter_var SourceOf(const Parameter& parameter) {
  return parameter.IsVolatile() ? parameter.GetSpecObject(kSource) : nullptr;
}

// Gives the same set from whichever side it is asked. For a source S with the technological
// parameters T and U, asking for S or for T gives the readers of S, T and U.
std::vector<Valuator*> ReadersOfValue(const Parameter& parameter) {
  const Parameter_var published = SourceOf(parameter);
  const Parameter& source = published ? *published : parameter;
  std::vector<Valuator*> readers = source.Readers();
  for (const Parameter_var user : source.GetUsingFeatures()) {
    // A user can be something other than a parameter, which leaves null here, or a parameter that
    // uses the source in another way.
    if (user && SourceOf(*user).get() == &source) std::ranges::copy(user->Readers(), std::back_inserter(readers));
  }
  return readers;
}

Parameter_var CreateProxy(Container& container, Parameter& represented) {
  const Parameter_var proxy = Parameter::Create(&container, represented.Type(), represented.Name());
  // Copied once; no callback is set up here that would follow later changes.
  proxy->Store(represented.Value());
  proxy->SetSpecObject(kRepresented, &represented);
  return proxy;
}

}  // namespace standin

using standin::Parameter;

bool YORRym_IsTechno(const YORBaseUnknown_var& object) {
  const Parameter* parameter = Parameter::Of(object);
  return parameter && parameter->IsVolatile() && parameter->HasAttribute(standin::kTechnicalPath);
}

YORUnicodeString YORRymParmTechno::GetTechnicalPath(const YORBaseUnknown_var& parameter) {
  return YORRym_IsTechno(parameter) ? Parameter::Of(parameter)->GetString(standin::kTechnicalPath) : YORUnicodeString();
}

// A source is the same from wherever it is asked for.
std::optional<YORTechnoInfos> YORVudServices::GetInfosFromParmTechno(const YORBaseUnknown_var& parameter,
                                                                     const YORBaseUnknown_var&) {
  const YORIRymParm_var source = YORRym_IsTechno(parameter) ? SourceOf(*Parameter::Of(parameter)) : nullptr;
  if (!source) return std::nullopt;
  return YORTechnoInfos{YORRymParmTechno::GetTechnicalPath(parameter), source};
}

YORIRymParm_var YORVudServices::GetParameterFromPublication(const YORIPrdPublication_var& publication) {
  // The valuation is either a connector, whose target is then the parameter, or the parameter
  // itself.
  const YORBaseUnknown_var valuation = publication->GetValuation();
  const YORIConnector_var connector = valuation;
  return connector ? connector->GetTarget() : valuation;
}

YORUnicodeString YORVudServices::ComputePublicationName(const YORIPrdPublication_var& publication,
                                                        const YORTechnoChain& chain) {
  const YORUnicodeString separator(standin::kPathSeparator);
  YORUnicodeString name;
  // Positions count from 1. For the chain Root, A, B the name is made of A, B and the publication;
  // for Root alone it is made of Root and the publication.
  const int firstNamed = chain.products.Size() > 1 ? 2 : 1;  // the root is named only for what it publishes itself
  for (int position = firstNamed; position <= chain.products.Size(); ++position) {
    name += YORISpecObject_var(chain.products[position])->GetDisplayName();
    name += separator;
  }
  return name + publication->GetPublicationName();
}
