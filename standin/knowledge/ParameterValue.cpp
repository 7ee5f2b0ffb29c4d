// A parameter's value and options, and their saving.
#include <algorithm>
#include <vector>

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/commands/UndoLog.h"
#include "standin/knowledge/Parameter.h"

namespace standin {
namespace {

using Kind = YORRymValue::Kind;

constexpr YORMsgCatalog kTexts("Parameters");

// The catalog key of a broken limit. Any code but the first two ends as "NotAuthorized", even
// None, so a caller has to rule out None first, as Valuate does.
const char* KeyOf(YORLimitCode broken) {
  if (broken == YORLimitCode::UnderMinimum) return "UnderMinimum";
  return broken == YORLimitCode::OverMaximum ? "OverMaximum" : "NotAuthorized";
}

// Depth first, in the order of the lists. A feature that is held twice is appended twice.
void CollectFeatures(const YORRymValue& value, YORListValYORISpecObject_var& features) {
  if (const YORISpecObject_var feature = value.AsObject()) features.Append(feature);
  for (const YORRymValue& item : value.AsList()) CollectFeatures(item, features);
}

// At any depth, by address: the value keeps them.
void CollectObjects(const YORRymValue& value, std::vector<YORBaseUnknown*>& objects) {
  if (YORBaseUnknown* const object = value.ObjectInPlace()) objects.push_back(object);
  for (const YORRymValue& item : value.AsList()) CollectObjects(item, objects);
}

// One entry for each place that holds an object, not for each object: the list {A, {A, B}} gives
// A, A, B. ChangeUses gets the objects in this form, so the former and the new value must be
// collected in the same way.
std::vector<YORBaseUnknown*> ObjectsIn(const YORRymValue::List& items) {
  std::vector<YORBaseUnknown*> objects;
  objects.reserve(items.size());
  for (const YORRymValue& item : items) CollectObjects(item, objects);
  return objects;
}

std::vector<YORBaseUnknown*> ObjectsIn(const YORRymValue& value) {
  if (value.GetKind() == Kind::List) return ObjectsIn(value.AsList());
  std::vector<YORBaseUnknown*> objects;
  CollectObjects(value, objects);
  return objects;
}

// Objects are compared by identity. A single value that is the feature becomes unset, while in a
// list the item disappears and the lists inside are rebuilt: {A, {A, B}} without A gives {{B}}. An
// inner list that loses its last item stays as an empty list.
YORRymValue Without(const YORRymValue& value, const Feature& gone) {
  if (value.GetKind() != Kind::List) return value.AsObject().get() == gone.GetImpl() ? YORRymValue() : value;
  YORRymValue::List kept;
  for (const YORRymValue& item : value.AsList()) {
    if (item.AsObject().get() != gone.GetImpl()) kept.Append(Without(item, gone));
  }
  return YORRymValue(std::move(kept));
}

// The way back from ValueToSave, except that an enumerated value was saved as text and stays text
// here; LoadValue then converts it to the type of the parameter.
YORRymValue ValueOf(const Property& property) {
  if (const auto* boolean = std::get_if<bool>(&property)) return *boolean;
  if (const auto* integer = std::get_if<int>(&property)) return *integer;
  if (const auto* real = std::get_if<double>(&property)) return *real;
  if (const auto* text = std::get_if<YORUnicodeString>(&property)) return *text;
  if (const auto* feature = std::get_if<YORISpecObject_var>(&property))
    return YORRymValue(YORBaseUnknown_var(*feature));
  const auto* features = std::get_if<YORListValYORISpecObject_var>(&property);
  // A property that holds none of these forms, such as the empty one saved for an unset value,
  // gives an unset value.
  if (!features) return {};

  YORRymValue::List items;
  for (const YORBaseUnknown_var feature : *features) items.Append(YORRymValue(feature));
  return YORRymValue(std::move(items));
}

// Those whose saved form is the value itself.
bool IsSavedAsItIs(Kind kind) {
  return kind == Kind::Unset || kind == Kind::Boolean || kind == Kind::Integer || kind == Kind::Real ||
         kind == Kind::Text;
}

}  // namespace

// A list shows only how many items it has. A value that holds an object shows the alias of that
// object, and the rest is written as the type prescribes.
YORUnicodeString Parameter::Show() const {
  if (value_.GetKind() == Kind::List) return kTexts("ListValue", YORUnicodeString::FromNumber(value_.AsList().Size()));
  const YORIAlias_var feature = value_.AsObject();
  return feature ? feature->GetAlias() : value_.Show(type_);
}

// An empty result means that the value is refused. A null object has to be caught before the
// conversion, as it stands for "no value" and gives an unset one. Text is parsed only for atom
// types; for any other type it is refused.
std::optional<YORRymValue> Parameter::Interpret(const YORRymValue& value) const {
  if (value.GetKind() == Kind::Object && !value.AsObject()) return YORRymValue();
  if (value.GetKind() != Kind::Text) return value.ConvertedTo(type_);
  return type_->IsKindOf(YORRymContext::AtomType()) ? YORRymValue::Parse(value.AsText(), type_) : std::nullopt;
}

YORLimitCode Parameter::BrokenLimit(const YORRymValue& value) const {
  return options_ ? options_->Check(value) : YORLimitCode::None;
}

// Interprets, checks the limits and only then stores, so a refused value leaves the present one
// and its readers as they were. With a present value of 12 and a maximum of 10 set later, giving
// 12 again passes, but 13 is refused.
bool Parameter::Valuate(const YORRymValue& value) {
  std::optional<YORRymValue> interpreted = Interpret(value);
  if (!interpreted) {
    ReportWrongFormat(value);
    return false;
  }
  // The present value may lie outside a range that was set later; giving it again breaks nothing.
  if (const YORLimitCode broken = BrokenLimit(*interpreted); broken != YORLimitCode::None && *interpreted != value_) {
    ReportRefusal(kTexts(KeyOf(broken), interpreted->Show(type_), PathFrom(nullptr)));
    return false;
  }
  Store(std::move(*interpreted));
  return true;
}

void Parameter::ReportWrongFormat(const YORRymValue& value) {
  // The value did not fit type_, so it can't be shown by that type: the real type serves instead,
  // and an enumerated value appears as its number.
  const YORUnicodeString shown = value.GetKind() == Kind::Enumerated ? YORUnicodeString::FromNumber(value.AsInteger())
                                                                     : value.Show(YORParmDictionary::RealType());
  ReportRefusal(kTexts("WrongFormat", shown, PathFrom(nullptr), type_->UserName()));
}

void Parameter::ReportRefusal(const YORUnicodeString& message) {
  YORThrowError<YORVUDDovWrongFormat>(message, this, YORErrorSeverity::Error, kTexts("Refused.Title"));
}

// Takes the value without checking its type or limits, so callers pass one that Interpret has
// accepted or that another parameter already holds. An equal value records no undo step and tells
// no reader; at most it sends an event marked as not effective.
void Parameter::Store(YORRymValue value) {
  if (value == value_) {
    if (eventsMode_ == Mode::OnEveryValuation) Signal(ValueChangeEvent(), /*effective=*/false);
    return;
  }
  // Readers and event handlers run below and may drop the last other reference to this parameter.
  const Parameter_var keptAlive = this;
  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this) && !IsVolatile()) {
    // The former value is copied before Hold replaces it. Undoing goes through Store as well, so
    // the uses, the readers and the listeners follow that change too.
    log.Record([keptAlive, former = value_] { keptAlive->Store(former); });
  }
  Hold(std::move(value));
  Touch();
  TellReaders();
  Signal(ValueChangeEvent(), /*effective=*/true);
}

// Changes a list in place, where Store would need a whole new value. The caller answers for the
// agreement of its arguments: `came` and `went` must name just what `change` adds and takes away,
// and `undo` must reverse it. Unlike Store, this compares nothing, so readers are told even if the
// list ends up the same. If the value is not a list, nothing happens.
void Parameter::ChangeList(const YORRymValue::List& came, const YORRymValue::List& went,
                           const std::function<void(YORRymValue::List&)>& change, std::function<void()> undo) {
  YORRymValue::List* const items = value_.ListToChange();
  if (!items) return;
  const Parameter_var keptAlive = this;
  if (UndoLog& log = UndoLog::Current(); log.IsRecordingFor(*this) && !IsVolatile()) log.Record(std::move(undo));
  std::vector<YORBaseUnknown*> cameObjects = ObjectsIn(came);  // before `change` may move them into the list
  change(*items);
  // `went` is read only after the change, so it must be a list of its own and not the one being
  // changed.
  ChangeUses(std::move(cameObjects), ObjectsIn(went));
  Touch();
  TellReaders();
  Signal(ValueChangeEvent(), /*effective=*/true);
}

// The former value lives until the uses have changed, and so do the features that it held.
void Parameter::Hold(YORRymValue value) {
  const YORRymValue former = std::exchange(value_, std::move(value));
  ChangeUses(ObjectsIn(value_), ObjectsIn(former));
}

YORListValYORISpecObject_var Parameter::FeaturesHeld() const {
  YORListValYORISpecObject_var features;
  CollectFeatures(value_, features);
  return features;
}

void Parameter::DropFromValue(const Feature& gone) {
  // A value that does not hold the feature comes back equal, and then nothing is stored or
  // signalled.
  if (YORRymValue remaining = Without(value_, gone); remaining != value_) Store(std::move(remaining));
}

// Works in two passes. Each reader first learns of the change, and only then is any of them asked
// to propagate, so the first run already knows all the relations that are due and can put them in
// order.
void Parameter::TellReaders() {
  std::vector<std::pair<Valuator*, YORBaseUnknown_var>> told;
  readers_.ForEach([&](const UseTable::Link& link) {
    Valuator* const reader = ReaderOf(link);
    // Held because a reader that propagates may bring about the removal of another one that is
    // still to be called.
    told.emplace_back(reader, reader);
    reader->OnInputChanged(*this);
  });
  for (const auto& [reader, keptAlive] : told) reader->Propagate();
}

// The value is held in MKS units. This gives it in the units of the model, and ValuateAsStored
// converts the other way before the usual checks.
double Parameter::ValueAsStored() const { return YORVudServices::MKSToModel(value_.AsReal(), type_); }

bool Parameter::ValuateAsStored(double value) { return Valuate(YORVudServices::ModelToMKS(value, type_)); }

// Options are made when first needed. Once they exist, StateToCopy gives no short form any more
// and SaveState writes them.
ValueOptions& Parameter::MadeOptions() {
  if (!options_) options_ = std::make_unique<ValueOptions>(*this);
  return *options_;
}

// Merely asking creates the options, so code that only wants to look tests options_ instead. Types
// that are not atoms have none.
YORValueOptions* Parameter::Options() { return type_->IsKindOf(YORRymContext::AtomType()) ? &MadeOptions() : nullptr; }

void Parameter::SetOptionsContent(const ValueOptions::Content& content) {
  // Comparing first keeps a parameter without options from getting some just because empty content
  // was loaded.
  if (content != OptionsContent()) MadeOptions().SetContent(content);
}

ValueOptions::Tolerance Parameter::ToleranceOrZero() const {
  return HasTolerance() ? *options_->GetContent().tolerance : ValueOptions::Tolerance();
}

// The two bounds are set as a pair, so the other one is carried over: with -0.1 and 0.2, a new
// minimum of -0.3 gives -0.3 and 0.2.
void Parameter::SetMinimumTolerance(double tolerance) { MadeOptions().SetTolerance({{tolerance, MaximumTolerance()}}); }

void Parameter::SetMaximumTolerance(double tolerance) { MadeOptions().SetTolerance({{MinimumTolerance(), tolerance}}); }

void Parameter::RemoveTolerance() {
  if (options_) options_->SetTolerance(std::nullopt);
}

// An enumerated value is saved as its shown text. A list can be saved only if each item is a
// feature; otherwise this throws, and the saving with it.
Property Parameter::ValueToSave() const {
  switch (value_.GetKind()) {
    case Kind::Boolean: return value_.AsBoolean();
    case Kind::Integer: return value_.AsInteger();
    case Kind::Real: return value_.AsReal();
    case Kind::Enumerated:
    case Kind::Text: return Show();
    case Kind::Object: return YORISpecObject_var(value_.AsObject());
    case Kind::Unset: return {};
    case Kind::List: break;
  }
  const auto isFeature = [](const YORRymValue& item) { return Feature::Of(item.AsObject()) != nullptr; };
  // True for an empty list as well, which is saved as an empty list of features and comes back as
  // an empty list.
  if (!std::ranges::all_of(value_.AsList(), isFeature))
    throw YORError(kTexts("ListNotSaved", PathFrom(nullptr)).Utf8());
  return FeaturesHeld();
}

void Parameter::SaveState(Properties& state) const {
  state.Set("type", type_->Name());
  state.Set("value", ValueToSave());
  state.Set("access", static_cast<int>(accessMode_));
  // These switches are written only when set, so loading has to read a missing one as false.
  if (locked_) state.Set("locked", true);
  if (hidden_) state.Set("hidden", true);
  if (isReference_) state.Set("isReference", true);
  if (options_) options_->Save(state);
}

// The type comes first, since the value is converted to it. The value is not checked against the
// limits, so one that lay outside them when saved can still be loaded.
void Parameter::LoadState(const Properties& state) {
  LoadType(state.Require<YORUnicodeString>("type"));
  const Property* saved = state.Find("value");
  LoadValue(saved ? ValueOf(*saved) : YORRymValue());
  LoadSwitches({.access = static_cast<UserAccessMode>(state.Require<int>("access")),
                .locked = state.Get<bool>("locked"),
                .hidden = state.Get<bool>("hidden"),
                .isReference = state.Get<bool>("isReference")});
  SetOptionsContent(ValueOptions::Load(state));
}

// A short form for copying. It is refused when there are options or when the value is an
// enumerated one, an object or a list, as those need the full saved state.
std::optional<Parameter::CopiedState> Parameter::StateToCopy() const {
  if (options_ || !IsSavedAsItIs(value_.GetKind())) return std::nullopt;
  return CopiedState{type_, value_, {accessMode_, locked_, hidden_, isReference_}};
}

void Parameter::TakeState(const CopiedState& state) {
  LoadType(state.type->Name());
  LoadValue(state.value);
  LoadSwitches(state.switches);
  // The short form never carries options, so those that this parameter may have are emptied.
  SetOptionsContent({});
}

void Parameter::LoadType(const YORUnicodeString& name) {
  type_ = YORParmDictionary::FindType(name);
  if (!type_) throw YORError("the type \"" + name.Utf8() + "\" is unknown");
}

void Parameter::LoadValue(const YORRymValue& value) {
  std::optional<YORRymValue> converted = value.ConvertedTo(type_);
  if (!converted) throw YORError("its value is not of its type");
  // Hold and not Store: loading adjusts the uses but records no undo step, tells no reader and
  // sends no event.
  Hold(std::move(*converted));
}

void Parameter::LoadSwitches(const Switches& switches) {
  // Those who keep lists by access mode must hear of a change, and the new mode is already in
  // place when they do.
  if (std::exchange(accessMode_, switches.access) != switches.access) NoteKindChange();
  locked_ = switches.locked;
  hidden_ = switches.hidden;
  isReference_ = switches.isReference;
}

}  // namespace standin
