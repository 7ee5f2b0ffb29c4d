// A parameter's making, names, flags and relations.
#include "standin/knowledge/Parameter.h"

#include <algorithm>
#include <optional>

#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Container.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/Names.h"

namespace standin {
namespace {

constexpr const char* kVolatileLateType = "YORRymParm";

const FeatureClass kParameters(kVolatileLateType, FeatureClass::Blank<Parameter>);

const char* StoredLateTypeOf(const YORIRymType_var& type) {
  if (type->IsKindOf(YORRymContext::ListType())) return "ListType";
  return type->IsKindOf(YORParmDictionary::FeatureType()) ? "RymObjectRef" : "Literal";
}

bool IsAwake(const Valuator* reader) { return !reader->IsDormant(); }

}  // namespace

Parameter::Parameter(std::string_view lateType) : Feature(lateType) {}

Parameter_var Parameter::Create(Container* container, const YORIRymType_var& type, const YORUnicodeString& name) {
  const Parameter_var parameter = FeatureClass::New(container ? StoredLateTypeOf(type) : kVolatileLateType);
  parameter->type_ = type;
  parameter->value_ = YORRymValue::DefaultOf(type);
  parameter->SetInitialName(container && name.IsEmpty() ? container->GetNextName(type->UserName())
                                                        : YORRymValueServices::SuppressBackQuote(name));
  if (container) container->Adopt(*parameter);
  return parameter;
}

Parameter_var Parameter::CreateUnder(Feature& father, const YORIRymType_var& type, const YORUnicodeString& name) {
  const Parameter_var parameter = Create(father.GetContainer(), type, name);
  father.AddChild(*parameter);
  return parameter;
}

Parameter_var Parameter::ReferenceTo(Container* container, Feature& feature) {
  for (const Parameter_var& user : YOROnly<Parameter>(feature.GetUsingFeatures())) {
    if (user->OwningObject().get() == feature.GetImpl() && user->GetContainer() == container) return user;
  }
  const YORIRymFeature* typed = YORQuery<YORIRymFeature>(&feature);
  const Parameter_var reference =
      Create(container, typed ? typed->GetFeatureType() : YORParmDictionary::FeatureType(), feature.DisplayName());
  reference->isReference_ = true;
  reference->Hold(YORRymValue(YORBaseUnknown_var(&feature)));
  return reference;
}

const bool kDeclines = YORBaseUnknown::MayDecline(
    {&YORIParmAsStored::Id(), &YORIParmTolerance::Id(), &YORIParmPublisher::Id(), &YORIDescendants::Id()});

bool Parameter::Declines(const IID& id) const {
  if (&id == &YORIParmAsStored::Id() || &id == &YORIParmTolerance::Id()) {
    return !type_ || !type_->IsKindOf(YORParmDictionary::RealType());
  }
  const bool isAboutChildren = &id == &YORIParmPublisher::Id() || &id == &YORIDescendants::Id();
  return isAboutChildren && Children().empty();
}

YORUnicodeString Parameter::FilterTypeName() const {
  constexpr YORMsgCatalog kFilters("YORParmFilters");
  if (std::optional<YORUnicodeString> filter = kFilters.Find(Father() ? Father()->GetType() : type_->Name().Utf8())) {
    return *std::move(filter);
  }
  return type_->Name();
}

YORUnicodeString Parameter::Name() const { return IsRenamed() ? UserName() : LocalName(); }

YORUnicodeString Parameter::LocalName() const {
  const Feature* owner = Feature::Of(OwningObject());
  return owner ? owner->DisplayName() : GetName();
}

bool Parameter::Rename(const YORUnicodeString& name) {
  if (name.Contains(kPathSeparator)) return false;
  SetUserName(YORRymValueServices::SuppressBackQuote(name));
  return true;
}

// Most names come without back-quotes, and are taken as they are rather than copied.
bool Parameter::SetLocalName(const YORUnicodeString& name) {
  if (name.Characters().find(kBackQuote) != std::u32string_view::npos) {
    return SetLocalName(YORRymValueServices::SuppressBackQuote(name));
  }
  if (name.IsEmpty() || name.Contains(kPathSeparator)) return false;
  SetName(name);
  return true;
}

YORUnicodeString Parameter::PathFrom(const Feature* publisher) const {
  const YORUpdateStamp from = publisher ? publisher->CreationStamp() : 0;
  const bool isKept = pathMemo_.places == PlacesOfPath() &&
                      (!isReference_ || (pathMemo_.changes == ChangeCount() && pathMemo_.stamp == GetUpdateStamp()));
  if (!isKept || pathMemo_.from != from) {
    const Feature* owner = Feature::Of(OwningObject());
    pathMemo_.path = IsRenamed() ? UserName() : ExpressionPath(owner ? *owner : *this, publisher);
    pathMemo_.places = PlacesOfPath();
    pathMemo_.changes = ChangeCount();
    pathMemo_.stamp = GetUpdateStamp();
    pathMemo_.from = from;
  }
  return pathMemo_.path;
}

std::int64_t Parameter::PlacesOfPath() const { return isReference_ ? PlaceCount() : PathCount(); }

void Parameter::OnRenamed() {
  pathMemo_ = {};
  Signal(VisualizationChangeEvent(), /*effective=*/true);
}

const YORUnicodeString& Parameter::LastStepOfPaths() const {
  if (IsRenamed()) return UserName();
  const Feature* owner = Feature::Of(OwningObject());
  return (owner ? *owner : *this).DisplayName();
}

YORUnicodeString Parameter::RelativeName(const YORIParmPublisher_var& publisher) const {
  return YORRymValueServices::ValidPathname(PathFrom(Feature::Of(publisher)));
}

void Parameter::SetUserAccessMode(UserAccessMode mode) {
  if (std::exchange(accessMode_, mode) == mode) return;
  NoteKindChange();
  NoteStateChange();
}

void Parameter::SetLocked(bool locked) {
  if (std::exchange(locked_, locked) != locked) NoteStateChange();
}

void Parameter::SetHidden(bool hidden) {
  if (std::exchange(hidden_, hidden) == hidden) return;
  YORVUDEventHideShowParameter event(this);
  NoteStateChange();
  YOREventBus::YOREventBusInstance()->DispatchCallbacks(YORVUDEventHideShowParameter::ClassName(), &event);
}

bool Parameter::AcceptsFormula() const { return !IsVolatile() && TheAnswers().parameters.acceptFormulas; }

void Parameter::AddReader(Valuator& reader) {
  if (IsRemoved() || reader.IsRemoved()) return;
  // Entered with no count, one that is new is told apart from one that was there in the same look-up.
  UseTable::Link& entered = readers_.Add(reader.CreationStamp(), {&reader, 0});
  if (std::exchange(entered.count, 1) == 0) reader.Use(*this);
}

void Parameter::RemoveReader(Valuator& reader) {
  if (readers_.Erase(reader.CreationStamp())) reader.StopUsing(*this);
}

void Parameter::AddWriter(Valuator& writer) {
  if (IsRemoved() || writer.IsRemoved() || std::ranges::count(writers_, &writer)) return;
  writers_.push_back(&writer);
  Use(writer);
}

void Parameter::RemoveWriter(Valuator& writer) {
  const std::size_t writers = writers_.size();
  writers_.EraseIf([&](const Valuator* each) { return each == &writer; });
  if (writers_.size() == writers) return;
  const bool wasDriver = driver_ == &writer;
  if (wasDriver) driver_ = nullptr;
  StopUsing(writer);
  if (wasDriver) NoteStateChange();
}

std::vector<Valuator*> Parameter::Readers() const {
  std::vector<Valuator*> readers;
  readers_.ForEach([&](const UseTable::Link& link) {
    if (IsAwake(ReaderOf(link))) readers.push_back(ReaderOf(link));
  });
  return readers;
}

// Stops at the first that is awake: a parameter that many relations read is not walked through.
bool Parameter::HasReaders() const {
  return readers_.AnyOf([](const UseTable::Link& link) { return IsAwake(ReaderOf(link)); });
}

void Parameter::SetDriver(Valuator* driver) {
  if (driver && (IsRemoved() || driver->IsRemoved())) return;
  if (driver) AddWriter(*driver);
  if (std::exchange(driver_, driver) != driver) NoteStateChange();
}

void Parameter::DetachFromDrivingRelation() {
  const YORHandle<Valuator> driver = driver_;
  if (!driver) return;
  if (driver->IsDormant()) return SetDriver(nullptr);
  RemoveWriter(*driver);
  driver->OnOutputLost(*this);
}

YORListValYORBaseUnknown_var Parameter::Relations(Role role) const {
  YORListValYORBaseUnknown_var relations;
  for (Valuator* writer : writers_) {
    if (role != Role::Input && !writer->IsDormant()) relations.Append(writer);
  }
  if (role != Role::Output) relations.AppendAll(Readers());
  if (role == Role::Any) relations.RemoveDuplicates();
  return relations;
}

bool Parameter::Update() { return FollowLink(*this) && Feature::Update(); }

void Parameter::NoteStateChange() {
  Touch();
  Signal(VisualizationChangeEvent(), /*effective=*/true);
}

void Parameter::Signal(const char* event, bool effective) {
  if (IsRemoved() || !HasTies()) return;
  YORParmChangeNotification notification(effective);
  DispatchCallbacks(this, event, &notification);
}

void Parameter::OnRemove() {
  if (!FeaturesHeld().IsEmpty()) Hold(YORRymValue::DefaultOf(type_));
  driver_ = nullptr;
  // All are taken out at once, and each is held while it hears, oldest first; one that goes meanwhile hears nothing.
  std::vector<YORHandle<Valuator>> readers;
  std::exchange(readers_, {}).ForEach([&](const UseTable::Link& link) { readers.emplace_back(ReaderOf(link)); });
  for (const YORHandle<Valuator>& reader : readers) {
    if (!reader->IsRemoved()) reader->OnInputLost(*this);
  }
  for (Valuator* writer : writers_.Take()) {
    if (!writer->IsRemoved()) writer->OnOutputLost(*this);
  }
}

void Parameter::OnUsedFeatureRemoved(Feature& feature) {
  if (auto* writer = YORQuery<Valuator>(&feature)) RemoveWriter(*writer);
  if (OwningObject().get() == feature.GetImpl()) return Remove();
  DropFromValue(feature);
}

}  // namespace standin
