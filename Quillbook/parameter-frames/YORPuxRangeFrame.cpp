/*
 * Edits the lower and upper bound of a real parameter, each in a row with a switch, a value and an
 * inclusive box. The rows work on volatile parameters of their own, so an edit does not touch the
 * real range until it is accepted. Any edit ends in OnRangesChange, which reads both rows and lets
 * Check judge them; a refused range is replaced on screen by the stored one. If the present value
 * would fall outside, a replacement is proposed and the user has to agree before range and value
 * are written.
 */
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "Quillbook/parameter-frames/YORModelNumbers.h"
#include "Quillbook/parameter-frames/YORPlaceholder.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

using Verdict = YORPuxRangeFrame::Verdict;

constexpr YORMsgCatalog kTexts("YORPuxRangeFrame");
constexpr YORRymStyle kEditorStyle = YORRymRightAttachment | YORRymNoRange | YORRymNoLabel;
constexpr double kLargest = std::numeric_limits<double>::max();

// One bound a row: whether it is set, its value, and whether it is inclusive.
enum SideRow { kLowerRow, kUpperRow };
enum SideColumn { kBoxColumn, kEditorColumn, kInclusiveColumn };
constexpr Verdict kRefused;

// What the question is given in place of a proposal when no value would fit.
constexpr const char* kNoProposal = "PasTrouve";

struct Box {
  const char* textKey;
  const char* titleKey;
};
constexpr Box kInclusionError = {"YORPuxRangeFrame.InvalidRangeDueToInclusionError_.Text",
                                 "YORPuxRangeFrame.InvalidRangeDueToInclusionError_.Title"};
constexpr Box kInvalidRange = {"YORPuxRangeFrame.InvalidRangeWarning_.Text",
                               "YORPuxRangeFrame.InvalidRangeWarning_.Title"};
constexpr Box kNoAllowedValueFits = {"YORPuxRangeFrame.ImpossibleRangeWarning_.Text",
                                     "YORPuxRangeFrame.ImpossibleRangeWarning_.Title"};
constexpr Box kNoValueFits = {"YORPuxRangeFrame.NoParamValueWithThisRangeWarning_.Text",
                              "YORPuxRangeFrame.NoParamValueWithThisRangeWarning_.Title"};

void ShowError(YORDialog* frame, const Box& box) {
  YORShowBox(frame, "error", YORDlgNfyWarning, kTexts(box.textKey), kTexts(box.titleKey));
}

// Equality is tested with a tolerance, so bounds that differ by rounding count as one value.
bool IsSingleValue(const YORRange& range) {
  return range.lower.Exists() && range.upper.Exists() && YORAreSameNumber(range.lower.value, range.upper.value);
}

// A missing bound admits anything. A value on a bound is judged by the kind of the bound, not by
// the comparison, so rounding cannot tip it: with 2 inclusive and 5 exclusive, 2 and 4 pass and 5
// does not.
bool Admits(const YORRange& range, double value) {
  const auto respects = [value](const YORBound& bound, bool isWithin) {
    return !bound.Exists() || (YORAreSameNumber(value, bound.value) ? bound.IsInclusive() : isWithin);
  };
  return respects(range.lower, value > range.lower.value) && respects(range.upper, value < range.upper.value);
}

// An exclusive bound gives way to an inclusive one a step further in.
YORBound Inner(const YORBound& bound, double step) {
  return !bound.Exists() || bound.IsInclusive() ? bound : YORBound{bound.value + step, YORBoundKind::Inclusive};
}

// What could replace a value that lies outside the range.
std::optional<double> Propose(const YORRange& range, double value, double step, const YORValueOptions& options) {
  // The step has opposite signs because both bounds move inwards. With a step of 0.5, the
  // exclusive bounds 2 and 5 become the inclusive 2.5 and 4.5.
  const YORRange inner = {Inner(range.lower, step), Inner(range.upper, -step)};
  if (const YORRawColldouble& allowed = options.AuthorizedNumbers(); !allowed.IsEmpty()) {
    // The first allowed value in list order that fits is taken, not the nearest one. For the
    // allowed values 1, 3 and 4 and a range from 2 to 5, it is 3.
    const auto found = std::ranges::find_if(allowed, [&](double number) { return Admits(inner, number); });
    return found == allowed.end() ? std::nullopt : std::optional(*found);
  }
  // Check has already refused equal bounds that are not both inclusive, so this value does lie in
  // the range.
  if (IsSingleValue(range)) return range.lower.value;

  // A missing bound is replaced by the largest number of its sign, so the test against the
  // opposite bound passes.
  const double lower = range.lower.Exists() ? range.lower.value : -kLargest;
  const double upper = range.upper.Exists() ? range.upper.value : kLargest;
  // The moved bound must still lie short of the opposite one. For a value of 1, a step of 0.5 and
  // an exclusive lower bound of 2, an upper bound of 5 gives 2.5, but an upper bound of 2.3 gives
  // no proposal.
  if (inner.lower.Exists() && value < inner.lower.value && inner.lower.value < upper) return inner.lower.value;
  if (inner.upper.Exists() && value > inner.upper.value && inner.upper.value > lower) return inner.upper.value;
  return std::nullopt;
}

}  // namespace

YORPuxRangeFrame::YORPuxRangeFrame(YORDialog* father)
    : YORDlgFrame(father, "RangesFrame", YORDlgGridLayout), placeholder_(YORNewPlaceholder()) {
  // The placeholder has to exist by now, because both editors start with it.
  Build();
}

void YORPuxRangeFrame::Build() {
  const YORIParmPublisher_var publisher = YOREditorContext::current_.ResetRoot();
  BuildSide(lower_, kLowerRow, publisher);
  BuildSide(upper_, kUpperRow, publisher);
  SetGridColumnResizable(kEditorColumn);

  On(lower_.inclusiveBox, &YORPuxRangeFrame::OnInclusiveInfRangeCheck);
  On(upper_.inclusiveBox, &YORPuxRangeFrame::OnInclusiveSupRangeCheck);
  // From any sender, since an editor replaces its field whenever it shows another parameter.
  On(nullptr, YORDlgEditor::GetEditModifyNotification(),
     [this](YORCommand* sender, YORNotification*, void*) { OnFieldCommitted(sender); });
}

// The callback keeps a reference to the side, so it must be given the members lower_ or upper_ and
// not a temporary.
void YORPuxRangeFrame::BuildSide(Side& side, int row, const YORIParmPublisher_var& publisher) {
  const auto cell = [row](int column) { return YORGridCell{row, column, 1, 1, YORGridFillWidth}; };
  side.box = Add<YORDlgCheckButton>(cell(kBoxColumn), side.names.box);
  side.editor = new YORRymParamFrame(publisher, this, placeholder_, side.names.editor, kEditorStyle);
  side.editor->SetGridConstraints(cell(kEditorColumn));
  side.inclusiveBox = Add<YORDlgCheckButton>(cell(kInclusiveColumn), side.names.inclusiveBox);
  On(side.box, [this, &side] { OnSideSwitched(side); });
}

// Null without a parameter or for one that is not a real, and the callers rely on this to leave
// such a parameter alone.
YORValueOptions* YORPuxRangeFrame::Options() const {
  return parameter_ && parameter_->Type()->IsKindOf(YORParmDictionary::RealType()) ? parameter_->Options() : nullptr;
}

void YORPuxRangeFrame::ChangeParameter(const YORIRymParm_var& parameter) {
  // The exchange stores the new parameter and compares the former one with it in a single step, so
  // a repeated call for the same parameter merely reads the bounds again.
  UpdateFrame(/*reconnect=*/std::exchange(parameter_, parameter) != parameter);
}

void YORPuxRangeFrame::UpdateFrame(bool reconnect) {
  // The working values have the type of the former parameter, so they are dropped and made again
  // on demand.
  if (reconnect) lower_.value = upper_.value = nullptr;
  const YORRange range = Options() ? Options()->Range() : YORRange();
  ShowBound(lower_, range.lower);
  ShowBound(upper_, range.upper);
}

void YORPuxRangeFrame::ShowBound(Side& side, const YORBound& bound) {
  if (bound.Exists()) {
    // Made when a bound is first shown and then reused, so later updates of the same parameter
    // keep the editor on the same object.
    if (!side.value) side.value = YORParmDictionary::GetVolatileFactory()->CreateParameter(parameter_->Type(), {});
    YORSetModelValue(side.value, bound.value);
  }
  const YORIRymParm_var& shown = bound.Exists() ? side.value : placeholder_;
  // Changing the parameter replaces the editor's field, so it is avoided when the same one is
  // already shown.
  if (side.editor->CurrentParm() != shown) side.editor->ChangeParameter(shown);

  side.box->SetChecked(bound.Exists());
  // A missing bound shows as inclusive, which is also the kind it gets when it is switched on.
  side.inclusiveBox->SetChecked(!bound.Exists() || bound.IsInclusive());
  side.box->SetSensitive(!bound.IsFixed());
  side.editor->SetSensitive(!bound.IsFixed());
  side.inclusiveBox->SetSensitive(bound.Exists() && !bound.IsFixed());

  const YORUnicodeString help = kTexts(bound.IsFixed() ? side.names.fixedHelpKey : side.names.helpKey);
  side.box->SetShortHelp(help);
  side.editor->SetEditorHelps(help, {}, {});
  side.inclusiveBox->SetShortHelp(help);
}

// Needs a parameter with options, which OnRangesChange has checked. A fixed bound is taken from
// the stored range, not from the widgets, so it comes back unchanged.
YORBound YORPuxRangeFrame::ReadBound(const Side& side) const {
  if (const YORBound stored = Options()->Range().*side.bound; stored.IsFixed()) return stored;
  if (!side.box->IsChecked()) return {};
  // A ticked box implies that ShowBound has created the working value.
  return {YORModelValueOf(side.value),
          side.inclusiveBox->IsChecked() ? YORBoundKind::Inclusive : YORBoundKind::Exclusive};
}

// A bound that is switched on starts where it was, or at the value if that lies beyond.
void YORPuxRangeFrame::OnSideSwitched(Side& side) {
  if (!Options()) return;
  const double former = (Options()->Range().*side.bound).value;
  const double value = YORModelValueOf(parameter_);
  // With a value of -3, a former lower bound of 0 starts at -3, while a former upper bound of 10
  // stays at 10. The bound is inclusive, so a value lying on it is still admitted.
  const double start = &side == &lower_ ? std::min(former, value) : std::max(former, value);
  // The widgets must be set before OnRangesChange, because that reads the bounds back from them.
  ShowBound(side, side.box->IsChecked() ? YORBound{start, YORBoundKind::Inclusive} : YORBound());
  OnRangesChange();
}

void YORPuxRangeFrame::OnFieldCommitted(YORCommand* sender) {
  // The notification comes from any field, so the sender is compared with the fields that the two
  // editors have at this moment.
  if (sender == lower_.editor->GetTheChildDialog() || sender == upper_.editor->GetTheChildDialog()) OnRangesChange();
}

void YORPuxRangeFrame::OnRangesChange() {
  if (!Options()) return;
  const YORRange range = {ReadBound(lower_), ReadBound(upper_)};
  const Verdict verdict = CheckNewRanges(range);
  // Shows the stored range again, which takes back the user's edit in both rows.
  if (!verdict.accepted) return UpdateFrame();

  // In this order, because the former range may not admit the new value.
  WriteRange(range);
  if (verdict.newValue) YORPutModelValue(parameter_, *verdict.newValue);
}

void YORPuxRangeFrame::WriteRange(const YORRange& range) {
  if (const OrvelRealParam_var automation = parameter_) {
    if (range.lower.Exists() && !range.lower.IsFixed()) automation->SetLowerBound(range.lower.value);
    if (range.upper.Exists() && !range.upper.IsFixed()) automation->SetUpperBound(range.upper.value);
  }
  // Also needed after the automation calls above, since they pass on neither the kind of a bound
  // nor the removal of one.
  Options()->SetRange(range);
}

Verdict YORPuxRangeFrame::CheckNewRanges(const YORRange& range) {
  if (!Options()) return kRefused;
  return Check(range, YORModelValueOf(parameter_), Options()->Step());
}

long YORPuxRangeFrame::CheckNewRanges(double lower, YORBoundKind lowerKind, double upper, YORBoundKind upperKind,
                                      double& value, double step, bool& accepted) {
  const YORIRymType_var type = parameter_ ? parameter_->Type() : nullptr;
  // The numbers arrive in MKS units, while Check compares in model units.
  const auto toModel = [&](double number) { return YORVudServices::MKSToModel(number, type); };
  const YORRange range = {{toModel(lower), lowerKind}, {toModel(upper), upperKind}};
  const Verdict verdict = Options() ? Check(range, toModel(value), toModel(step)) : kRefused;
  accepted = verdict.accepted;
  if (verdict.newValue) value = *verdict.newValue;
  return verdict.unanswered ? 1 : 0;
}

Verdict YORPuxRangeFrame::Check(const YORRange& range, double value, double step) {
  // Tested before the reversed case, because bounds that are equal but for rounding may also be
  // slightly reversed. Equal bounds leave no value at all unless both are inclusive.
  if (IsSingleValue(range)) {
    if (!range.lower.IsInclusive() || !range.upper.IsInclusive()) {
      ShowError(this, kInclusionError);
      return kRefused;
    }
  } else if (range.lower.Exists() && range.upper.Exists() && range.upper.value < range.lower.value) {
    YORShowWarning(kTexts(kInvalidRange.textKey), kTexts(kInvalidRange.titleKey));
    return kRefused;
  }

  if (Admits(range, value)) return {.accepted = true};
  // Reached when the range itself is sound but leaves out the present value. The options are
  // dereferenced, so callers must have tested them.
  return AskIfUserWantToChangeParamValue(Propose(range, value, step, *Options()));
}

Verdict YORPuxRangeFrame::AskIfUserWantToChangeParamValue(std::optional<double> proposal) {
  const YORUnicodeString shown =
      proposal ? YORShowBriefly(*proposal) + YORRymValueServices::GetUnitSymbolOfParm(parameter_) : kNoProposal;
  bool accepted = false;
  const long result = AskIfUserWantToChangeParamValue(shown, accepted);
  // The call below returns 1 for a No as well as when no question could be put, so both are marked
  // unanswered.
  if (!accepted) return {.unanswered = result != 0};
  return {.accepted = true, .newValue = proposal};
}

long YORPuxRangeFrame::AskIfUserWantToChangeParamValue(const YORUnicodeString& proposal, bool& accepted) {
  accepted = false;
  if (!Options()) return 1;
  if (proposal == kNoProposal) {
    // The message depends on whether a list of allowed values is what rules out a proposal.
    ShowError(this, Options()->AuthorizedCount() > 0 ? kNoAllowedValueFits : kNoValueFits);
    return 1;
  }
  const YORUnicodeString question = kTexts("YORPuxRangeFrame.RangeConfirmation_.Text", parameter_->Show(), proposal);
  const YORUnicodeString title = kTexts("YORPuxRangeFrame.RangeConfirmation_.Title");
  accepted = YORShowBox(this, "confirmation", YORDlgNfyYesNo, question, title) == YORAnswer::Yes;
  return accepted ? 0 : 1;
}
