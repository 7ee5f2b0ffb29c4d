#pragma once

#include <memory>
#include <optional>

#include "Quillbook/host/toolkit.h"
#include "Quillbook/host/visualization/PathElement.h"
#include "Quillbook/parameter-frames/YORRymParamStyles.h"
#include "Quillbook/parameter-frames/YORRymParmDriver.h"

class YORRymParamEditors;
class YORRymParamMenu;
class YORRymValueControl;

// Shows and edits one parameter: a label, the value control that its type and the style select, with a contextual
// menu, and a button for what drives the parameter or else a lock icon. The frame follows its parameter, and replaces
// all these widgets whenever one has to come or go. Their notifications climb through the frame to its father.
class YORRymParamFrame : public YORDlgFrame {
  YOR_CLASS(YORRymParamFrame, YORDlgFrame)
  YOR_RESOURCES(YORRymParamFrame, YORDlgFrame)
  enum class ControlKind {
    None = 0,
    Editor = 1,
    Spinner = 2,
    Combo = 3,
    Slider = 4,
    CheckButton = 5,
    RadioButtons = 6
  };

  static constexpr YORMsgCatalog NlsFile_{"YORRymParamFrame"};

  // A null publisher stands for the editor context's root. A null parameter raises.
  YORRymParamFrame(const YORIParmPublisher_var& publisher, YORDialog* father, const YORIRymParm_var& parm,
                   const YORString& name, YORRymStyle style);
  ~YORRymParamFrame() override;

  // The parameter shown. For a member of equivalent dimensions it is their value.
  virtual YORIRymParm_var CurrentParm() const { return parm_; }
  virtual YORIRymParm_var ReplacingLiteral() const { return parm_; }

  // Rebuilds the frame.
  virtual void ChangeParameter(const YORIRymParm_var& parm, YORRymStyle style = YORRymKeepStyle);

  // Shows another parameter of the same type in the same control. It must be a user parameter exactly when
  // `asReference` is true; otherwise the user is warned.
  virtual bool ReplaceForReference(const YORIRymParm_var& parameter, bool asReference);

  // For a frame that defers its changes. This one writes at once, so nothing is left to apply.
  virtual void Apply() {}

  virtual void AddParameterCallbacks();
  virtual void RemoveParameterCallbacks();

  // The first shows the value's text alone, the second all that the frame tells of the parameter.
  virtual void UpdateParameterValue();
  virtual void UpdateFrameFromValue();

  // With notification the text is handled as if the user had typed it. Reading a combo clears its selection.
  virtual void SetText(const YORUnicodeString& text, YORNotify notify = YORNotify::No);
  virtual YORUnicodeString GetCurrentText();
  virtual void ClearValue() { SetText({}); }
  virtual void OnValueControlChanged(YORCommand* sender, YORNotification* notification, void* data);

  virtual YORUnicodeString ShowParamIntelligently() const;
  virtual YORUnicodeString ParamValueForCombo() const;

  // The value control, until the next rebuild. Radio buttons are a frame, so GetControl gives null for them.
  virtual YORDialog* GetTheChildDialog() const { return valueControl_; }
  virtual YORDlgControl* GetControl() const { return dynamic_cast<YORDlgControl*>(valueControl_); }

  // The same, with the control's kind as its number.
  YORDialog* GetTheChildDialog(int& kind) const {
    kind = static_cast<int>(controlKind_);
    return GetTheChildDialog();
  }
  YORDlgControl* GetControl(int& kind) const {
    kind = static_cast<int>(controlKind_);
    return GetControl();
  }
  ControlKind GetControlKind() const { return controlKind_; }
  virtual void SetFocusOnNT();

  // These last across rebuilds. Until it is given a name, the label shows the parameter's; an empty help is ignored.
  virtual void SetLabelName(const YORUnicodeString& name);
  virtual void SetVisibleTextWidth(int characters);
  void SetEditorHelps(const YORUnicodeString& shortHelp, const YORUnicodeString& help,
                      const YORUnicodeString& longHelp);
  virtual void SetNewFormulaFather(const YORIParmPublisher_var& publisher) { newFormulaFather_ = publisher; }

  // The unit counts only with YORRymDisplayWithUserDefinedUnit. Setting one that does not suit the parameter answers
  // E_FAIL; getting none answers S_FALSE. A null parameter stands for the one shown.
  virtual HRESULT SetUserDefinedUnitToDisplay(const YORIRymUnit_var& unit);
  virtual HRESULT GetUserDefinedUnitToDisplay(YORIRymUnit_var& unit) const;
  virtual bool UserDefinedUnitToDisplayShouldBeUsed(YORIRymUnit_var& unit, const YORIRymParm_var& parameter) const;

  // That unit when it counts, or else the display unit; null unless the parameter is a dimension.
  YORIRymUnit_var DisplayUnit() const;

  // A bound, a step or an authorized value, all of which are in model units, as the frame shows numbers.
  YORUnicodeString ShowModelNumber(double number) const;

  // Journals the parameter's value, unless it is volatile or has none.
  static void SaveInMacro(const YORIRymParm_var& parameter);

  // Tells the editor context's subscribers that the parameter was changed.
  static void DispatchModifyEvent(const YORIRymParm_var& parameter);

 protected:
  // An empty frame, which the derived class completes with CommonPartForConstructors.
  YORRymParamFrame(YORDialog* father, const YORString& name);
  void CommonPartForConstructors(const YORIParmPublisher_var& publisher, const YORIRymParm_var& parm,
                                 YORRymStyle style);

  // They last until the next rebuild.
  HRESULT AddStyleToFrameStyle(YORRymStyle bits);
  HRESULT RemoveStyleToFrameStyle(YORRymStyle bits);
  bool TestFrameStyle(YORRymStyle bits) const { return (style_ & bits) == bits; }

  bool IsJournaled() const;

  // Called before each action of the menu. This frame edits the document's own parameter, so it has nothing to prepare.
  virtual void NotifyWithApplyCanMakeDocDirty() {}

  // What the contextual menu offers. Overriding one narrows those that are built on it.
  virtual bool IsSubMenuAvailable();
  virtual bool IsToleranceSubMenuAvailable();
  virtual bool IsModifyToleranceSubMenuAvailable();
  virtual bool IsCreateTolerancePushItemAvailable();
  virtual bool IsMeasureBetweenPushItemAvailable();
  virtual bool IsMeasureItemPushItemAvailable();
  virtual bool IsMultipleValuesSubMenuAvailable();
  virtual bool IsCreateMultipleValuesPushItemAvailable();
  virtual bool IsModifyMultipleValuesSubMenuAvailable();
  virtual bool IsRangesSubMenuAvailable();
  virtual bool IsCreateRangesPushItemAvailable();
  virtual bool IsModifyRangesSubMenuAvailable();
  virtual bool IsCommentPushItemAvailable();
  virtual bool IsLockUnlockPushItemAvailable();
  virtual bool IsHideShowPushItemAvailable();
  virtual bool IsUnsetPushItemAvailable();
  virtual bool IsRenamePushItemAvailable();
  virtual bool IsDissociatePushItemAvailable();

  YORIParmPublisher_var publisher_;
  YORIRymParm_var parm_;
  bool isVolatile_ = false;
  YORRymParmDriver driver_;  // as of the last refresh; a relation that is not editable counts as Kind::None

 private:
  friend class YORRymParamEditors;
  friend class YORRymParamMenu;
  friend class YORRymValueChange;

  // Building.
  void Build(const YORIRymParm_var& parm);
  void Init(const YORIRymParm_var& parm);
  void Create();
  ControlKind ChooseControlKind() const;
  void CreateValueControl();
  template <class Control, class... Arguments>
  Control* AddValueControl(const YORString& name, Arguments&&... arguments);
  void ManageAttachments();
  void ApplyTextWidth();
  void DiscardWidgets();
  YORDialog* Row() { return recordMode_ ? this : intermediateFrame_; }

  // What drives the parameter.
  YORIRymParm_var ParameterToShow(const YORIRymParm_var& parm) const;
  YORRymParmDriver TestDrivingRelation() const;
  void UpdateDriver();
  bool IsOriginalParmDrivenByEqDim() const;
  bool IsDrivenByEquivalentDimensions() const;
  YORRymParmDriver DriverBehindButton() const;
  bool CanOpen(const YORRymParmDriver& driver) const;
  bool EditorShouldBeReadOnly() const;
  bool DoManageFormulas() const;
  bool NeedsRelationButton() const;
  const char* LockIconName() const;
  void CreateRelationButton();
  void CreateBitmapLabel();
  void ManageRelationButton();

  // Showing it.
  void OnParameterChanged(const YOREvent& event);
  bool NeedsRebuild() const;
  bool HasAuthorizedValuesToOffer() const;
  bool IsListOfValues() const;
  void UpdateSensitivity();
  void UpdateLabel();
  void SetEditorHelps();
  const YORUnicodeString& TypeHelp(std::string_view key, YORUnicodeString& kept);
  YORUnicodeString DefaultShortHelp() const;
  bool IsOfKind(const YORIRymType_var& type) const { return type_ && type_->IsKindOf(type); }
  bool HasAccessMode(YORIRymParm::UserAccessMode mode) const { return parm_->GetUserAccessMode() == mode; }
  bool ShowsReference() const;

  // The menu.
  bool OffersMenu() const;
  bool IsLengthOrAngle() const;
  bool MayRestrictValue() const;

  YORIRymParm_var originalParm_;   // the one that the caller gave
  YORIRymParm_var replacingParm_;  // made to take a value in place of a shared reference
  YORIRymType_var type_;
  YORRymStyle requestedStyle_ = YORRymLabel;
  YORRymStyle style_ = YORRymLabel;
  bool recordMode_;  // the widgets are then the frame's own children
  bool editorReadOnly_ = false;
  bool relationNotEditable_ = false;
  YORPathElement uiActivePath_;

  YORDlgFrame* englobingFrame_ = nullptr;
  YORDlgFrame* intermediateFrame_ = nullptr;
  YORDlgLabel* label_ = nullptr;
  ControlKind controlKind_ = ControlKind::None;
  YORDialog* valueControl_ = nullptr;
  YORRymValueControl* control_ = nullptr;  // the same object
  YORDlgPushButton* relationButton_ = nullptr;
  YORDlgLabel* lockLabel_ = nullptr;

  // What callers have set.
  std::optional<YORUnicodeString> labelName_;
  std::optional<int> visibleTextWidth_;
  std::optional<YORUnicodeString> customShortHelp_;
  std::optional<YORUnicodeString> customHelp_;
  std::optional<YORUnicodeString> customLongHelp_;
  YORIParmPublisher_var newFormulaFather_;
  YORIRymUnit_var displayUnit_;

  // The helps that name the type alone, as made for `helpsType_`: a rebuild on a parameter of the same type keeps
  // them. An empty text is one not made yet.
  YORIRymType_var helpsType_;
  YORUnicodeString typeHelp_;
  YORUnicodeString typeLongHelp_;

  std::unique_ptr<YORRymParamEditors> editors_;
  std::unique_ptr<YORRymParamMenu> menu_;
};
