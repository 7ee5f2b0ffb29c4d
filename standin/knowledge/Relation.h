#pragma once

#include <functional>
#include <memory>

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Restore.h"
#include "standin/knowledge/Parameter.h"

namespace standin {

// The part of a relation that does not depend on its kind: inputs, outputs, activity, flags, saving and copying.
// A kind says what it reads and writes with Connect, and what it does with Compute.
YOR_HANDLE(Relation);
class Relation : public Valuator, public virtual YORIRymRelation, public YORIRelationEvents, public YORIParmRestore {
  YOR_INTERFACE(Relation)
  using ParameterList = std::vector<Parameter_var>;

  // What takes the place of one parameter; the others stay.
  struct Replacement {
    const Parameter* former = nullptr;
    Parameter_var by;
  };

  // Its type is the one that is named like its late type, or like the nearest one above that.
  explicit Relation(std::string_view lateType);

  // Null for what is no relation.
  static Relation* Of(const YORAnyHandle& object) { return YORQuery<Relation>(object.Object()); }

  // For factories: gives a blank relation its container, its name and the parameters that it owns.
  void Initialize(Container& container, const YORUnicodeString& name);

  Relation_var CopyInto(Container& container) const;

  // Its own switches, which SaveState keeps with whether it is up to date.
  struct Flags {
    State state = State::User;
    bool active = true;
    bool synchronous = true;
    bool integrated = false;
    bool readOnly = false;
    bool hidden = false;
  };
  using Visit = std::function<void(YORISpecObject_var&)>;
  // A list of parameters shown to a copier in its saved form. One that the copier maps to a feature that is no
  // parameter is made from that feature as the copy takes it, once that feature has loaded, as from the saved form.
  struct CopiedList {
    CopiedList& operator=(ParameterList kept);
    void Map(const Visit& visit);
    ParameterList Taken();

   private:
    ParameterList parameters_;
    std::vector<std::pair<std::size_t, YORISpecObject_var>> pending_;  // by place
  };
  // What SaveState keeps, typed. A copy takes its original's over without the saved form, with the same result, where
  // the original's kind keeps nothing more than Relation and RelationExp do.
  struct CopiedState {
    virtual ~CopiedState() = default;

    // The features that it refers to, in the order of the saved form, for a copier to map to their copies.
    virtual void ForEachReference(const Visit& visit);

    CopiedList inputs;
    CopiedList outputs;
    YORISpecObject_var activity;  // null when it has none
    Flags flags;
    bool upToDate = true;
  };

  // Null for a kind that is copied through its saved state only.
  std::unique_ptr<CopiedState> StateToCopy() const;
  // On the copy, as FinishLoading would with the saved form of that state.
  virtual void TakeState(CopiedState& state);

  // A relation on the clipboard is dormant, and so is a pasted one until it is restored: it neither follows its inputs
  // nor drives its outputs. It then becomes inactive if an output is another's, or lies in another container.
  void MakeDormant() { dormant_ = true; }
  bool IsDormant() const override { return dormant_; }
  void Restore() final;

  // Its lists of parameters can be read as attributes.
  bool HasAttribute(std::string_view name) const override;
  YORListValYORISpecObject_var GetSpecObjects(std::string_view name) const override;
  int GetInteger(std::string_view name) const override;

  YORUnicodeString Name() const override { return DisplayName(); }
  bool Rename(const YORUnicodeString& name) override;
  YORUnicodeString GetComment() const override { return Feature::GetComment(); }
  void SetComment(const YORUnicodeString& comment) override { Feature::SetComment(comment); }
  State GetState() const override { return flags_.state; }
  void SetState(State state) override { Change(&Flags::state, state); }

  bool IsActive() const override { return flags_.active; }
  void Activate() override;
  void Deactivate() override { SetActive(false); }
  YORIRymParm_var ActivityParameter() override;

  const YORIRymType_var& Type() const override { return type_; }
  YORIParmPublisher_var Publisher() const override;

  const ParameterList& InputList() const { return inputs_; }
  const ParameterList& OutputList() const { return outputs_; }
  YORListVal<YORIRymParm_var> Inputs() const override { return YOROnly<YORIRymParm>(inputs_); }
  YORListVal<YORIRymParm_var> Outputs() const override { return YOROnly<YORIRymParm>(outputs_); }
  YORListValYORBaseUnknown_var Parameters() const override;
  bool ReplaceParameter(const YORIRymParm_var& former, const YORIRymParm_var& replacement) override;

  // Its own parameters count as part of it.
  YORListValYORISpecObject_var GetUsedFeatures() const override;
  YORListValYORISpecObject_var GetUsingFeatures() const override;

  bool Evaluate() override;
  bool Update() override;

  bool IsSynchronous() const override { return flags_.synchronous; }
  void SetSynchronous(bool synchronous) override { Change(&Flags::synchronous, synchronous); }
  bool IsIntegratedToUpdate() const override { return flags_.integrated; }
  void IntegrateToUpdate(bool integrated) override { Change(&Flags::integrated, integrated); }
  std::optional<YORRymUpdateContext> UpdateContext() const override;
  bool IsFeatureRelation() const override;
  bool HasFeaturesInside() const override;
  bool IsReadOnly() const override { return flags_.readOnly; }
  void SetReadOnly(bool readOnly) override { Change(&Flags::readOnly, readOnly); }
  bool IsHidden() const override { return flags_.hidden; }
  void SetHidden(bool hidden) override { Change(&Flags::hidden, hidden); }

  void SignalModification() override;

  void OnInputChanged(Parameter& input) override;
  void Propagate() override;
  void OnInputLost(Parameter& input) override;
  void OnOutputLost(Parameter& output) override;

  // A kind that has more to keep extends these. Copying goes through them too.
  void SaveState(Properties& state) const override;
  void FinishLoading(const Properties& state) override;

 protected:
  // Gives values to its outputs with Assign. Throws a YORError that says why it cannot.
  virtual void Compute() = 0;

  // One that cannot is passed over, and is in nobody's way.
  virtual bool CanCompute() const { return true; }

  // What a kind has to build afresh when it is restored, dormant or not.
  virtual void OnRestore() {}

  // An activity parameter that is not shown is made only when somebody asks for it.
  virtual bool ShowsActivity() const { return true; }
  virtual void CreateOwnParameters();
  bool IsActivity(const Parameter& parameter) const { return &parameter == activity_.get(); }

  // A kind that keeps parameters in members of its own extends this.
  virtual void Replace(const Replacement& replacement);

  // No parameter may be in a list twice. Nothing is evaluated; but see Activate for what deactivates it.
  void Connect(ParameterList inputs, ParameterList outputs);

  // The same with one more output. While it is inactive, that costs nothing for those that it has.
  void ConnectOutput(const Parameter_var& output);

  // Without evaluating it.
  void SetActive(bool active);

  // Throws a YORError when the output would refuse the value. Assign asks it first.
  void CheckAssignment(const Parameter& output, const YORRymValue& value) const;
  void Assign(Parameter& output, const YORRymValue& value);

  bool HasFailed() const { return failed_; }
  void NoteModification();

  // A volatile parameter is saved as the feature that it stands for.
  static YORListValYORISpecObject_var ToSaved(const ParameterList& parameters);
  static ParameterList FromSaved(const Properties& state, std::string_view name);
  static Parameter_var SavedParameter(const Properties& state, std::string_view name, const YORIRymType_var& type);
  static ParameterList Replaced(ParameterList parameters, const Replacement& replacement);
  static ParameterList Without(const ParameterList& parameters, const ParameterList& unwanted);
  static ParameterList WithoutRepeats(ParameterList parameters);
  static bool HasRepeats(const ParameterList& parameters);

  // A kind that keeps more of its own extends the state with that.
  virtual std::unique_ptr<CopiedState> MakeStateToCopy() const;
  void Keep(CopiedState& state) const;

  static ParameterList FromSaved(const YORListValYORISpecObject_var* saved);

  void OnRenamed() override { SignalModification(); }
  void OnRemove() override;

 private:
  friend class Propagation;

  template <class T>
  void Change(T Flags::*flag, T value) {
    if (std::exchange(flags_.*flag, value) != value) NoteModification();
  }

  // What loading a state does, from either form. Null lists are empty, and a null activity is none.
  struct Loaded {
    const Flags& flags;
    bool upToDate;
    const YORISpecObject_var* activity;
    const YORListValYORISpecObject_var* inputs;
    const YORListValYORISpecObject_var* outputs;
  };
  void Load(const Loaded& loaded);
  void LoadFlags(const Flags& flags, bool upToDate, const YORISpecObject_var* activity);

  void Register(ParameterList inputs, ParameterList outputs);
  void AfterNewParameters();
  void LetGo(Parameter& output);
  bool MayReplaceInPlace(const Replacement& replacement) const;
  void ReplaceInPlace(const Replacement& replacement);
  static Parameter_var TakePlace(ParameterList& parameters, const Replacement& replacement);
  void CreateActivity();
  void AdoptActivity(const Parameter_var& activity);
  void ClaimOutputs();
  bool WouldChange(const Parameter& output, const YORRymValue& value) const;
  bool ComputeAndReport();
  void TakeTurn();

  YORIRymType_var type_;
  ParameterList inputs_;
  ParameterList outputs_;
  Parameter_var activity_;  // null until it is needed
  Flags flags_;
  bool failed_ = false;
  bool dormant_ = false;

  // Propagation's.
  bool isDue_ = false;
  bool isPlanned_ = false;
};

}  // namespace standin
