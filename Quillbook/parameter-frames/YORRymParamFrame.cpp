// The frame's construction and its widgets.
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/parameter-frames/YORRymCheckButton.h"
#include "Quillbook/parameter-frames/YORRymParamEditors.h"
#include "Quillbook/parameter-frames/YORRymParamMenu.h"
#include "Quillbook/parameter-frames/YORRymRadioButtons.h"
#include "Quillbook/parameter-frames/YORRymSlider.h"
#include "Quillbook/parameter-frames/YORRymSpinner.h"
#include "Quillbook/parameter-frames/YORRymValueChange.h"
#include "Quillbook/parameter-frames/YORRymValueCombo.h"
#include "Quillbook/parameter-frames/YORRymValueEditor.h"

namespace {

// Builds and rebuilds a frame that shows one parameter, choosing its value control from the
// parameter's type, options and style. A constructor or ChangeParameter leads to Build, where Init
// settles the state, Create makes the widgets, and a refresh fills them in. DiscardWidgets undoes
// Create, so a rebuild must first take the callbacks off the old parameter and then drop its
// widgets. ReplaceForReference is the lighter path, which keeps the control and only points it at
// another parameter.
constexpr int kTextWidth = 10;
constexpr int kTextWidthBesideIcon = 8;

void WarnOfRefusedReplacement(YORDialog* fatherWindow) {
  constexpr YORMsgCatalog kTexts("YORQuickReplaceCmd");
  YORShowBox(YORMainWindow(fatherWindow), "Warning", YORDlgNfyWarning | YORDlgWndModal,
             kTexts("YORQuickReplaceCmd.Error.Text"), kTexts("YORQuickReplaceCmd.Error.Title"));
}

}  // namespace

// The class declares editors_ before menu_, so the editors exist when the menu takes its reference
// to them, and are destroyed after it. No widget is made here, because that needs a parameter.
YORRymParamFrame::YORRymParamFrame(YORDialog* father, const YORString& name)
    : YORDlgFrame(father, name, YORRecord::IsMainActive() ? YORDlgFraBare : YORBareGridFrame),
      recordMode_(YORRecord::IsMainActive()),
      editors_(std::make_unique<YORRymParamEditors>(*this)),
      menu_(std::make_unique<YORRymParamMenu>(*this, *editors_)) {}

// Virtual calls made while building from here reach this class's versions only. A derived class
// that wants its own overrides used must start from the protected constructor and call
// CommonPartForConstructors in its own body.
YORRymParamFrame::YORRymParamFrame(const YORIParmPublisher_var& publisher, YORDialog* father,
                                   const YORIRymParm_var& parm, const YORString& name, YORRymStyle style)
    : YORRymParamFrame(father, name) {
  CommonPartForConstructors(publisher, parm, style);
}

// Defined here because the unique_ptr members need the complete types of the editors and the menu
// to delete them.
YORRymParamFrame::~YORRymParamFrame() { YOREditorContext::current_.CleanCSOMemory(); }

void YORRymParamFrame::CommonPartForConstructors(const YORIParmPublisher_var& publisher, const YORIRymParm_var& parm,
                                                 YORRymStyle style) {
  // The root is reset even when the caller gives a publisher; only the choice below depends on
  // that.
  const YORIParmPublisher_var root = YOREditorContext::current_.ResetRoot();
  publisher_ = publisher ? publisher : root;
  requestedStyle_ = style;
  originalParm_ = parm;
  // In record mode the widgets are direct children of this frame, so the englobing frame is left
  // null and Create must not use it.
  if (!recordMode_) {
    englobingFrame_ = Add<YORDlgFrame>({.attachment = YORGridFillWidth}, "EnglobingFrame", YORDlgFraBare);
    SetGridColumnResizable(0);
  }
  Build(parm);
}

void YORRymParamFrame::ChangeParameter(const YORIRymParm_var& parm, YORRymStyle style) {
  YOR_ASSERT(parm);
  // This works on parm_, so it has to come before Build, where Init overwrites that member.
  RemoveParameterCallbacks();
  DiscardWidgets();
  if (style != YORRymKeepStyle) requestedStyle_ = style;
  // The comparison is with the parameter shown, which may differ from the one the caller first
  // gave. Rebuilding on the shown one therefore keeps both the original and the replacing
  // parameter.
  if (parm != parm_) {
    originalParm_ = parm;
    replacingParm_ = nullptr;
  }
  Build(parm);
}

bool YORRymParamFrame::ReplaceForReference(const YORIRymParm_var& parameter, bool asReference) {
  // Both sides of the access test must agree: a user parameter passes only with asReference true,
  // and one in any other mode only with asReference false. A null parameter is refused before it
  // is dereferenced.
  const bool fits = parameter && parameter->Type() == type_ &&
                    (parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User) == asReference;
  if (!fits) WarnOfRefusedReplacement(GetFatherWindow());
  // A refusal returns false after the warning, while the parameter already shown returns true with
  // nothing touched.
  if (!fits || parameter == parm_) return fits;

  RemoveParameterCallbacks();
  parm_ = parameter;
  AddParameterCallbacks();
  // Going back to a reference makes the stand-alone parameter useless, so it is removed, but only
  // once parm_ and the callbacks have moved off it. The exchange empties the member before Remove
  // runs.
  if (asReference && replacingParm_) YORISpecObject_var(std::exchange(replacingParm_, nullptr))->Remove();
  control_->SetParameter(parm_);
  UpdateFrameFromValue();
  return true;
}

void YORRymParamFrame::AddParameterCallbacks() {
  for (const char* event : {YORIParmEvents::VisualizationChangeEvent(), YORIParmEvents::ValueChangeEvent()}) {
    AddCallback(this, parm_.get(), event, &YORRymParamFrame::OnParameterChanged);
  }
}

void YORRymParamFrame::RemoveParameterCallbacks() { RemoveSubscriberCallbacks(this, parm_.get()); }

HRESULT YORRymParamFrame::AddStyleToFrameStyle(YORRymStyle bits) {
  style_ |= bits;
  return S_OK;
}

// Fails only when no bits are given; clearing bits that were not set still succeeds.
HRESULT YORRymParamFrame::RemoveStyleToFrameStyle(YORRymStyle bits) {
  style_ &= ~bits;
  return bits ? S_OK : E_FAIL;
}

void YORRymParamFrame::Build(const YORIRymParm_var& parm) {
  Init(parm);
  // A parameter without a type gets no widgets, yet the refresh below still runs, so it has to
  // cope with null widget pointers.
  if (type_) Create();
  UpdateFrameFromValue();
}

void YORRymParamFrame::Init(const YORIRymParm_var& parm) {
  uiActivePath_ = YORCurrentUIActivePath();
  // Starting again from the requested style drops the bits added for the previous parameter, such
  // as the volatile ones below.
  style_ = requestedStyle_;
  parm_ = ParameterToShow(parm);
  type_ = parm_->Type();
  isVolatile_ = YORRym_IsVolatile(parm_);
  relationNotEditable_ = false;

  if (isVolatile_) AddStyleToFrameStyle(YORRymNoFormula | YORRymNoRename);
  if (TestFrameStyle(YORRymDisplayWithUserDefinedUnit)) {
    AddStyleToFrameStyle(YORRymNoCxtMenuMultipleValues | YORRymNoRange);
  }
  const YORIRymRelation_var relation = parm->DrivingRelation();
  // Fills in a missing publisher only. Once found, it stays for later rebuilds.
  if (!publisher_ && !isVolatile_ && relation) publisher_ = relation->Publisher();
}

// The order matters: Row() needs the intermediate frame, the control needs its kind and read-only
// state, and the attachments and text width depend on whether a button or lock icon was made.
void YORRymParamFrame::Create() {
  UpdateDriver();
  controlKind_ = ChooseControlKind();
  editorReadOnly_ = EditorShouldBeReadOnly();

  if (!recordMode_) {
    intermediateFrame_ = englobingFrame_->Add<YORDlgFrame>("IntermediateFrame", YORDlgFraBare);
    englobingFrame_->Attach4Sides(intermediateFrame_);
  }
  if (!TestFrameStyle(YORRymNoLabel)) label_ = Row()->Add<YORDlgLabel>("Label");
  CreateValueControl();
  menu_->HangOn(*valueControl_);
  if (NeedsRelationButton()) CreateRelationButton();
  if (LockIconName()) CreateBitmapLabel();

  ManageAttachments();
  ApplyTextWidth();
  AddParameterCallbacks();
}

// Earlier tests win, so values to choose from take precedence over a slider or spinner. A slider
// needs both bounds and no authorized values: a range from 0 to 10 gives one, but a lower bound of
// 0 alone gives an editor, even if the spinner style is set as well.
YORRymParamFrame::ControlKind YORRymParamFrame::ChooseControlKind() const {
  if (type_ == YORParmDictionary::BooleanType() && TestFrameStyle(YORRymWithCheckButton)) {
    return ControlKind::CheckButton;
  }
  if (IsOfKind(YORRymContext::EnumType()) || HasAuthorizedValuesToOffer()) {
    const bool wantsButtons = style_ & (YORRymWithHorizRadioButtons | YORRymWithVertRadioButtons);
    return wantsButtons ? ControlKind::RadioButtons : ControlKind::Combo;
  }
  if (!IsOfKind(YORParmDictionary::RealType())) return ControlKind::Editor;

  const YORValueOptions* options = parm_->Options();
  const bool wantsSlider = style_ & (YORRymWithHorizSlider | YORRymWithVertSlider);
  if (wantsSlider && options && options->AuthorizedCount() == 0) {
    const YORRange range = options->Range();
    return range.lower.Exists() && range.upper.Exists() ? ControlKind::Slider : ControlKind::Editor;
  }
  return TestFrameStyle(YORRymWithSpinner) ? ControlKind::Spinner : ControlKind::Editor;
}

// Control must derive from both YORDialog and YORRymValueControl, since the one object is kept
// under both pointer types.
template <class Control, class... Arguments>
Control* YORRymParamFrame::AddValueControl(const YORString& name, Arguments&&... arguments) {
  auto* control = Row()->Add<Control>(name, parm_, std::forward<Arguments>(arguments)...);
  valueControl_ = control;
  control_ = control;
  if (TestFrameStyle(YORRymLiteralShared)) control->SetParameter(parm_);
  return control;
}

void YORRymParamFrame::CreateValueControl() {
  constexpr auto kOnChange = &YORRymParamFrame::OnValueControlChanged;
  // Any one of these three styles is enough, whereas TestFrameStyle asks for all the bits it is
  // given.
  const bool noJournaling = style_ & (YORRymNoJournaling | YORRymWithApply | YORRymLiteralShared);
  switch (controlKind_) {
    case ControlKind::Editor: On(AddValueControl<YORRymValueEditor>("Value", *this, editorReadOnly_), kOnChange); break;
    case ControlKind::Spinner: On(AddValueControl<YORRymSpinner>("Spinner", publisher_, *this), kOnChange); break;
    case ControlKind::CheckButton:
      On(AddValueControl<YORRymCheckButton>("CheckButton", noJournaling), kOnChange);
      break;
    case ControlKind::Slider:
      On(AddValueControl<YORRymSlider>("Slider", TestFrameStyle(YORRymWithHorizSlider), noJournaling), kOnChange);
      // The slider has a second subscription so that dragging is handled as well as its default
      // notification.
      On(valueControl_, YORDlgSlider::GetSliderDragNotification(), kOnChange);
      break;
    case ControlKind::RadioButtons:
      AddValueControl<YORRymRadioButtons>("RadioButtons", TestFrameStyle(YORRymWithHorizRadioButtons), noJournaling);
      break;
    case ControlKind::Combo: {
      auto* combo = AddValueControl<YORRymValueCombo>("Combo", *this);
      if (IsListOfValues()) {
        On(combo, kOnChange);
      } else {
        // A combo that is not a list of values goes through YORRymValueChange instead of the
        // common handler.
        On(combo, [this, combo] { YORRymValueChange(*this).OnComboSelectionChanged(*combo); });
      }
      break;
    }
    case ControlKind::None: break;
  }
}

// With a label, the label takes tab 1, the control starts at tab 2 and stretches to tab 3; without
// one, these are tabs 1 and 2. In record mode the control stretches only with the right attachment
// style.
void YORRymParamFrame::ManageAttachments() {
  YORDialog* row = Row();
  int tab = 1;
  if (label_) row->SetVerticalAttachment(tab++, YORAttachment::Start, {label_});
  row->SetVerticalAttachment(tab++, YORAttachment::Start, {valueControl_});
  if (!recordMode_ || TestFrameStyle(YORRymRightAttachment)) {
    row->SetVerticalAttachment(tab, YORAttachment::StretchingEnd, {valueControl_});
  }
  row->SetHorizontalAttachment(1, YORAttachment::Centre, {label_, valueControl_, relationButton_, lockLabel_});
}

void YORRymParamFrame::SetVisibleTextWidth(int characters) {
  // The width is not even remembered here, so a later rebuild without this style does not pick it
  // up.
  if (TestFrameStyle(YORRymRightAttachment)) return;
  visibleTextWidth_ = characters;
  ApplyTextWidth();
}

void YORRymParamFrame::ApplyTextWidth() {
  const bool isField =
      controlKind_ == ControlKind::Editor || controlKind_ == ControlKind::Spinner || controlKind_ == ControlKind::Combo;
  if (!isField || TestFrameStyle(YORRymRightAttachment)) return;
  // Alone, a field is 10 characters wide, and 8 beside a button or lock icon. A width set by the
  // caller, say 12, is used in both cases.
  const int usualWidth = relationButton_ || lockLabel_ ? kTextWidthBesideIcon : kTextWidth;
  GetControl()->SetVisibleTextWidth(visibleTextWidth_.value_or(usualWidth));
}

// The widgets outlive this call, which may come from a callback of theirs.
void YORRymParamFrame::DiscardWidgets() {
  const auto discard = [](auto*& widget) {
    if (!widget) return;
    widget->GetParent()->ResetAttachment(widget);
    widget->Hide();
    YORDiscard(widget);
  };
  discard(lockLabel_);
  discard(relationButton_);
  discard(label_);
  discard(valueControl_);
  // The container goes last, because each discard above reaches through its widget's parent. It is
  // null in record mode, which is why the children are discarded one by one.
  discard(intermediateFrame_);
  control_ = nullptr;
  controlKind_ = ControlKind::None;
}
