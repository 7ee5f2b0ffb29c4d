#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Quillbook/host/knowledge/Parameter.h"
#include "standin/component/FewInPlace.h"
#include "standin/documents/Feature.h"
#include "standin/knowledge/Valuator.h"
#include "standin/knowledge/ValueOptions.h"

namespace standin {

YOR_HANDLE(Parameter);

// Its late type is "Literal", "RymObjectRef" for a feature or "ListType" for a list; "YORRymParm" when it is volatile.
class Parameter : public Feature,
                  public YORIRymParm,
                  public YORIParmSelector,
                  public YORIParmEvents,
                  public YORIParmAsStored,
                  public YORIParmTolerance,
                  public YORIVudPerfo {
  YOR_INTERFACE(Parameter)
  // A blank one, for FeatureClass. Use Create.
  explicit Parameter(std::string_view lateType);

  // With its type's default value and no father; volatile when the container is null.
  static Parameter_var Create(Container* container, const YORIRymType_var& type, const YORUnicodeString& name);

  // The same, as the last child of `father`.
  static Parameter_var CreateUnder(Feature& father, const YORIRymType_var& type, const YORUnicodeString& name);

  // See YORIRymParmFactory::CreateObjectReference.
  static Parameter_var ReferenceTo(Container* container, Feature& feature);

  // Null for what is no parameter.
  static Parameter* Of(const YORAnyHandle& object) { return YORQuery<Parameter>(object.Object()); }

  const YORIRymType_var& Type() const override { return type_; }
  YORUnicodeString FilterTypeName() const override;

  YORUnicodeString Name() const override;
  YORUnicodeString LocalName() const override;
  bool IsRenamed() const override { return !UserName().IsEmpty(); }
  bool Rename(const YORUnicodeString& name) override;
  bool SetLocalName(const YORUnicodeString& name) override;
  void SetAlias(const YORUnicodeString& alias) override { Rename(alias); }
  YORUnicodeString RelativeName(const YORIParmPublisher_var& publisher) const override;

  // The relative name without back-quotes.
  YORUnicodeString PathFrom(const Feature* publisher) const;
  const YORUnicodeString& LastStepOfPaths() const;  // the name that ends PathFrom, from whatever publisher

  const YORRymValue& Value() const override { return value_; }
  YORUnicodeString Show() const override;
  bool Valuate(const YORRymValue& value) override;
  double ValueAsStored() const override;
  bool ValuateAsStored(double value) override;
  YORBaseUnknown_var OwningObject() const override { return isReference_ ? value_.AsObject() : nullptr; }

  // What Valuate does, step by step. Interpret gives none for what is no value of the type; the other two take
  // what it gave, and Store asks no question.
  std::optional<YORRymValue> Interpret(const YORRymValue& value) const;
  YORLimitCode BrokenLimit(const YORRymValue& value) const;
  void Store(YORRymValue value);

  // As Store of the list that `change` makes of the one held, which it changes in place unless another value shares
  // it: the members that stay are left untouched. `came` are the items that it puts in, which it may move from, and
  // `went` those that it takes out, which it may move there; `undo` takes the change back. Only a value that is a list
  // changes.
  void ChangeList(const YORRymValue::List& came, const YORRymValue::List& went,
                  const std::function<void(YORRymValue::List&)>& change, std::function<void()> undo);

  // Tells the error manager that Interpret gave none.
  void ReportWrongFormat(const YORRymValue& value);

  YORValueOptions* Options() override;
  ValueOptions::Content OptionsContent() const { return options_ ? options_->GetContent() : ValueOptions::Content(); }
  void SetOptionsContent(const ValueOptions::Content& content);

  bool HasTolerance() const override { return options_ && options_->GetContent().tolerance; }
  double MinimumTolerance() const override { return ToleranceOrZero().minimum; }
  double MaximumTolerance() const override { return ToleranceOrZero().maximum; }
  void SetMinimumTolerance(double tolerance) override;
  void SetMaximumTolerance(double tolerance) override;
  void RemoveTolerance() override;

  bool IsReadOnly() const override { return driver_ || locked_ || accessMode_ == UserAccessMode::ReadOnly; }
  UserAccessMode GetUserAccessMode() const override { return accessMode_; }
  void SetUserAccessMode(UserAccessMode mode) override;
  bool IsLocked() const override { return locked_; }
  void SetLocked(bool locked) override;
  bool IsHidden() const override { return hidden_; }
  void SetHidden(bool hidden) override;
  bool AcceptsFormula() const override;

  // Its index of relations. A reader uses the parameter, and the parameter uses its writers, active or not. Adding
  // one twice, or removing one that is not there, does nothing. None of this is saved: a relation enters itself again.
  void AddReader(Valuator& reader);
  void RemoveReader(Valuator& reader);
  void AddWriter(Valuator& writer);
  void RemoveWriter(Valuator& writer);
  std::vector<Valuator*> Readers() const;  // oldest first
  bool HasReaders() const;                 // without listing them
  std::span<Valuator* const> Writers() const { return {writers_.begin(), writers_.size()}; }

  // The writer that gives it its value now, or null.
  Valuator* Driver() const { return driver_; }
  void SetDriver(Valuator* driver);

  YORIParmValuator_var DrivingRelation() const override { return driver_; }
  void DetachFromDrivingRelation() override;
  YORListValYORBaseUnknown_var Relations(Role role) const override;

  YORIRymParm_var GetSelectedParameter() override { return this; }
  void SetEventsMode(Mode mode) override { eventsMode_ = mode; }
  void SignalChange() override { Signal(ValueChangeEvent(), /*effective=*/true); }

  // Touches it and sends VisualizationChangeEvent.
  void NoteStateChange();

  bool Update() override;  // an external one follows its source

  void SaveState(Properties& state) const override;
  void LoadState(const Properties& state) override;

  // What SaveState keeps besides the value and the options.
  struct Switches {
    UserAccessMode access = UserAccessMode::Write;
    bool locked = false;
    bool hidden = false;
    bool isReference = false;
  };
  // What SaveState keeps, typed, where its saved form reads back as it is: a value that holds no feature and no
  // enumeration, and no options of its own. A copy takes it over without that form, with the same result.
  struct CopiedState {
    YORIRymType_var type;
    YORRymValue value;
    Switches switches;
  };
  // Null where the copy is to load the saved form.
  std::optional<CopiedState> StateToCopy() const;
  // On a blank copy, as LoadState would with the saved form of that state.
  void TakeState(const CopiedState& state);

 protected:
  bool Declines(const IID& id) const override;
  void OnRenamed() override;
  void OnRemove() override;
  void OnUsedFeatureRemoved(Feature& feature) override;
  void OnUserRemoved(const Feature& user) override { readers_.Erase(user.CreationStamp()); }

 private:
  static Valuator* ReaderOf(const UseTable::Link& link) { return static_cast<Valuator*>(link.feature); }

  ValueOptions& MadeOptions();
  ValueOptions::Tolerance ToleranceOrZero() const;
  void Hold(YORRymValue value);
  YORListValYORISpecObject_var FeaturesHeld() const;
  void DropFromValue(const Feature& gone);
  Property ValueToSave() const;
  void LoadType(const YORUnicodeString& name);
  void LoadValue(const YORRymValue& value);
  void LoadSwitches(const Switches& switches);
  void ReportRefusal(const YORUnicodeString& message);
  void TellReaders();
  void Signal(const char* event, bool effective);
  std::int64_t PlacesOfPath() const;

  // The last path that was asked for, kept while no feature changes.
  // A path changes with the names and places of features, and a reference's with its value too. A parameter's own
  // renaming forgets it.
  struct PathMemo {
    std::int64_t places = -1;  // PathCount, or PlaceCount for a reference, whose feature's renaming it does not hear
    std::int64_t changes = -1;
    YORUpdateStamp stamp = 0;  // the parameter's own, which a change of one that is seen nowhere alone moves
    YORUpdateStamp from = 0;   // the creation stamp of the publisher, or 0 for none
    YORUnicodeString path;
  };

  // Its members lie before the reference count, which every handle to it touches: what is seldom read first, then what
  // a document's reading gives it, then its relations, and last what a filter of the selection asks of each.
  mutable PathMemo pathMemo_;
  std::unique_ptr<ValueOptions> options_;
  YORIRymType_var type_;
  YORRymValue value_;
  UseTable readers_;                  // each a Valuator, by creation stamp
  FewInPlace<Valuator*, 1> writers_;  // in the order that they came; most parameters have one at most
  Valuator* driver_ = nullptr;
  UserAccessMode accessMode_ = UserAccessMode::Write;
  Mode eventsMode_ = Mode::OnChange;
  bool locked_ = false;
  bool hidden_ = false;
  bool isReference_ = false;
};

}  // namespace standin
