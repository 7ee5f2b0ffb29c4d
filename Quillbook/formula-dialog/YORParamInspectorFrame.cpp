// The inspector's widgets, and which parameters it shows.
#include "Quillbook/formula-dialog/YORParamInspectorFrame.h"

#include <ranges>
#include <unordered_set>
#include <vector>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORFormulaEditor.h"
#include "Quillbook/formula-dialog/YORListParamFormula.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/host/settings.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"

namespace {

using Objects = YORVudFilter::Objects;

constexpr const char* kIncrementalPreference = YORPuxServices::kIncrementalPreference;
constexpr const char* kTypeFilterSetting = "PreviousTypeFilter";
constexpr int kTypeComboWidth = 20;

// The values are grid rows, so the order here is the order on the screen.
enum Row { kTopRow, kFilterRow, kUpperGapRow, kExplanationRow, kListRow, kLowerGapRow, kButtonsRow };

// Both conditions must hold: a hidden parameter with user access is listed under HiddenParam but
// not under UserParam.
bool IsUserParameter(const YORIRymParm_var& parameter) {
  return parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User && !parameter->IsHidden();
}

// The lines of the type filter that follow "All" and come before the types.
struct FixedLine {
  const char* key;
  bool (*keeps)(const YORIRymParm_var&);
};

constexpr const char* kAllKey = "YORParamInspectorFrame.LstFilter_.All";
constexpr FixedLine kFixedLines[] = {
    {"YORParamInspectorFrame.LstFilter_.RenamedParam", [](const YORIRymParm_var& each) { return each->IsRenamed(); }},
    {"YORParamInspectorFrame.LstFilter_.HiddenParam", [](const YORIRymParm_var& each) { return each->IsHidden(); }},
    {"YORParamInspectorFrame.LstFilter_.VisibleParam", [](const YORIRymParm_var& each) { return !each->IsHidden(); }},
    {"YORParamInspectorFrame.LstFilter_.UserParam", IsUserParameter},
};

// Where an object is no parameter, a text that no type's name is.
YORUnicodeString FilterNameOf(const YORIRymParm_var& parameter) {
  return parameter ? YORPuxServices::FilterNameFor(parameter) : YORUnicodeString();
}

// The lines of the type filter for the known parameters, and those that the chosen line keeps. Unlike the filter's own
// rule, a type's name keeps hidden parameters too, and "All" keeps none. The names of the types are kept while no
// feature changes, so that each parameter is looked at only where the chosen line keeps some.
struct TypedParameters {
  TypedParameters(const Objects& known, const YORUnicodeString& type) {
    // This stays null both for "All" and for the name of a type; the two are told apart further
    // down.
    const FixedLine* fixed = nullptr;
    for (const FixedLine& line : kFixedLines) {
      // The chosen filter is held, and stored in the settings, as the text that is shown and not
      // as a key, so it has to be compared with the catalog's text.
      if (type == YORParamInspectorFrame::kTexts(line.key)) fixed = &line;
    }
    lines.Append(YORParamInspectorFrame::kTexts(kAllKey));
    for (const FixedLine& line : kFixedLines) lines.Append(YORParamInspectorFrame::kTexts(line.key));
    // Starting from the fixed lines keeps a type whose name equals one of them from being listed
    // twice.
    std::unordered_set<YORUnicodeString> listed(lines.begin(), lines.end());

    const YORListValYORUnicodeString& names = YOREditorContext::current_.TypeNamesOf(known, &FilterNameOf);
    // An empty name means that some object is no parameter or has a blank type name. The names
    // alone can't tell which, so the objects are looked at one by one.
    if (names.Contains(YORUnicodeString())) {
      LookAtEach(known, type, fixed, listed);
      return;
    }
    for (const YORUnicodeString& name : names) {
      if (listed.insert(name).second) lines.Append(name);
    }
    // This is the shortcut for "All" and for a type that doesn't occur here: kept stays empty and
    // no parameter is visited.
    if (!fixed && !names.Contains(type)) return;
    for (const YORBaseUnknown_var& object : known) {
      const YORIRymParm_var parameter = object;
      if (parameter && (fixed ? fixed->keeps(parameter) : YORPuxServices::FilterNameFor(parameter) == type)) {
        kept.Append(parameter);
      }
    }
  }

  // Where some object has no name of a type, or a type has a blank one.
  void LookAtEach(const Objects& known, const YORUnicodeString& type, const FixedLine* fixed,
                  std::unordered_set<YORUnicodeString>& listed) {
    for (const YORBaseUnknown_var& object : known) {
      const YORIRymParm_var parameter = object;
      if (!parameter) continue;
      YORUnicodeString name = YORPuxServices::FilterNameFor(parameter);
      // The comparison must come before the next line, which moves the name away. For parameters
      // of types Length, Angle and Length, the lines gain Length and Angle once each, in the order
      // they are met, while the filter "Length" keeps the first and the third.
      if (fixed ? fixed->keeps(parameter) : name == type) kept.Append(parameter);
      if (listed.insert(name).second) lines.Append(std::move(name));
    }
  }

  YORListValYORUnicodeString lines;
  Objects kept;
};

Objects ParametersAtInit() { return YOREditorContext::current_.GetParametersAtInit().value_or(Objects()); }

YORIParmPublisher_var OwnerOf(const YORIRymParm_var& parameter) {
  // The walk starts at the father and climbs until an ancestor is a publisher. It ends with null
  // if none is, which callers must expect.
  YORISpecObject_var father = YORRym_GetFather(parameter);
  while (father && !father.Answers<YORIParmPublisher>()) father = father->GetFather();
  return father;
}

}  // namespace

YORParamInspectorFrame::YORParamInspectorFrame(YORDialog* father, YORFormulaEditor* formulaEditor,
                                               YORIParmPublisher_var root, const YORString& name, YORDlgStyle style)
    : YORDlgFrame(father, name, style),
      formulaEditor_(formulaEditor),
      root_(std::move(root)),
      settings_(YORSettingRepository::GetRepository("Knowledge")) {
  // Without a repository the filter still works, but it is neither read at the start nor written
  // by SetTypeFilter.
  if (settings_) typeFilter_ = settings_->Read<YORUnicodeString>(kTypeFilterSetting).value_or("");

  BuildTopRow();
  BuildFilter();
  Add<YORDlgLabel>({kUpperGapRow, 0}, "");
  Add<YORDlgLabel>({kExplanationRow, 0}, "explanation");
  list_ = new YORListParamFormula(this, this, formulaEditor_, root_, name, YORDlgFraBare);
  list_->SetGridConstraints({kListRow, 0});
  Add<YORDlgLabel>({kLowerGapRow, 0}, "");
  BuildButtons();
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);

  // This fills both the list and the filter, so it can run only after BuildFilter and the creation
  // of list_.
  ShowTopPublisher();
  // Each publisher replaces the one before, so with several selected, the last one other than the
  // root remains shown.
  for (const YORIParmPublisher_var& publisher : YORFormulaEditor::SelectedPublishers()) {
    if (publisher != root_) OnPublisherSelection(publisher);
  }
}

YORParamInspectorFrame::~YORParamInspectorFrame() { YOREditorContext::current_.ForgetLiterals(); }

void YORParamInspectorFrame::BuildTopRow() {
  auto* frame = Add<YORDlgFrame>({kTopRow, 0}, "frIncremental", YORDlgFraBare);
  incrementalButton_ = frame->Add<YORDlgCheckButton>({0, 0}, "cbincremental");
  auto* importButton = frame->Add<YORDlgPushButton>({.column = 1, .attachment = YORGridRight}, "pbimport");
  frame->SetGridColumnResizable(1);

  ShowIncrementalMode();
  // Import depends on the literals root of the UI context, whereas creating parameters and
  // formulas depends on root_.
  importButton->SetSensitive(YORPuxServices::DataManagementAllowsChanges(YORVudServices::GetLiteralsRootInUIContext()));
  On(incrementalButton_, &YORParamInspectorFrame::OnCheckIncrementalModeNotification);
  On(importButton, &YORParamInspectorFrame::OnImport);
}

void YORParamInspectorFrame::BuildFilter() {
  filterFrame_ = new YORVudFilterDlg(this, YORVudFilterDlg::Style::WithFeatureLabel);
  filterFrame_->SetGridConstraints({kFilterRow, 0});
  filterFrame_->GetTypeCombo()->SetVisibleTextWidth(kTypeComboWidth);
  filter_.emplace(filterFrame_);
  On(filterFrame_, YORVudFilterDlg::GetVudFilterNameNotification(), &YORParamInspectorFrame::OnNameFilter);
  On(filterFrame_, YORVudFilterDlg::GetVudFilterTypeNotification(), &YORParamInspectorFrame::OnTypeFilter);
}

void YORParamInspectorFrame::BuildButtons() {
  enum Column { kParameter, kWith, kValues, kGap, kFormula };
  const bool isInPart = YORRym_GetFeatContainer(root_).Answers<YORIPrtContainer>();
  auto* frame = Add<YORDlgFrame>({kButtonsRow, 0}, "buttons", YORDlgFraBare);
  newButton_ = frame->Add<YORCreateParamButton>({0, kParameter}, "pbnew", YORDlgFraBare, isInPart);
  frame->Add<YORDlgLabel>({0, kWith}, "plabelwith");
  valuesCombo_ = frame->Add<YORDlgCombo>({0, kValues}, "combo", YORDlgCmbDropDown);
  frame->Add<YORDlgLabel>({0, kGap}, "");
  auto* addFormula = frame->Add<YORDlgPushButton>({0, kFormula}, "pbnewf");
  auto* deleteParameter = frame->Add<YORDlgPushButton>({1, kParameter, 1, 1, YORGridLeft}, "pbdelete");
  auto* deleteFormula = frame->Add<YORDlgPushButton>({1, kFormula}, "pbdeletef");
  frame->SetGridColumnResizable(kGap);

  valuesCombo_->SetLines(
      {kTexts("YORParamInspectorFrame.pcombwith_.Line1"), kTexts("YORParamInspectorFrame.pcombwith_.Line2")});
  const bool mayCreate = YORPuxServices::DataManagementAllowsChanges(root_);
  newButton_->SetSensitive(mayCreate);
  addFormula->SetSensitive(mayCreate);
  // The combo's notification is connected only below, so the state for the type selected at the
  // start has to be set by hand.
  YORParamInspectorFrame::OnTypeChooserComboChange();

  On(newButton_->Button(), &YORParamInspectorFrame::NewParam);
  On(newButton_->GetTypeChooserCombo(), &YORParamInspectorFrame::OnTypeChooserComboChange);
  On(deleteParameter, &YORParamInspectorFrame::DeleteParam);
  On(addFormula, &YORParamInspectorFrame::AddFormula);
  On(deleteFormula, &YORParamInspectorFrame::DeleteFormula);
}

void YORParamInspectorFrame::OnTypeChooserComboChange() {
  const YORIRymType_var type = newButton_->TypeSelected();
  // With no type selected, the values combo stays as it was. Otherwise it can be used only for
  // kinds of AtomType.
  if (type) valuesCombo_->SetSensitive(type->IsKindOf(YORRymContext::AtomType()));
}

void YORParamInspectorFrame::ClearSelect() { list_->ClearSelect(); }

void YORParamInspectorFrame::SetSelect(int line) { list_->SetSelect(line); }

void YORParamInspectorFrame::OnImport() { SendNotification(formulaEditor_, &importNotification_); }

// The incremental mode

bool YORParamInspectorFrame::IsIncremental() const {
  // A preference that was never set counts as 0, so the mode is off by default.
  return YORPuxServices::DialogPreferenceOr(kIncrementalPreference, 0) != 0;
}

void YORParamInspectorFrame::ShowIncrementalMode() {
  incrementalButton_->SetChecked(IsIncremental());
  incrementalButton_->SetIconName(IsIncremental() ? "I_IncrementalMode" : "I_IncrementalModeOff");
}

void YORParamInspectorFrame::OnCheckIncrementalModeNotification() {
  // The preference has to be written first, as the calls below ask IsIncremental, which reads it
  // and not the button. The editor is told last, when the inspector already shows the new mode.
  YORPuxServices::SetDialogPreference(kIncrementalPreference, int{incrementalButton_->IsChecked()});
  ShowIncrementalMode();
  ShowTopPublisher();
  SendNotification(formulaEditor_, &rootFilterNotification_);
}

// The publisher

void YORParamInspectorFrame::ShowTopPublisher() {
  GetInitialListOfKnownParameters();
  // Only the top publisher's lines are kept in allTypes_; choosing another publisher leaves them
  // alone.
  allTypes_ = FillTypeListAndUpdateDialog();
}

// In incremental mode the top is the context's parameter set with its own parameters only.
// Otherwise it is the root, with the parameters gathered at initialization or, if there are none,
// the literals the context finds once it has been given the root.
void YORParamInspectorFrame::GetInitialListOfKnownParameters() {
  YOREditorContext& context = YOREditorContext::current_;
  if (IsIncremental()) {
    shownPublisher_ = parameterSet_ = context.ParameterSet();
    known_ = YORParmDictionary::VisibleParms(parameterSet_, /*recursively=*/false);
  } else {
    shownPublisher_ = root_;
    known_ = ParametersAtInit();
    if (known_.IsEmpty()) {
      context.SetRoot(root_);
      known_ = context.GetLiterals();
    }
  }
  YORPuxServices::AddPublications(root_, shownPublisher_, known_);
  // This copy, publications included, lets OnPublisherSelection return to the top publisher
  // without collecting again.
  allKnown_ = known_;
}

// Choosing the publisher that is already shown doesn't rebuild the list or the type filter. The
// top publisher gets its saved parameters back, and any other has its own collected.
void YORParamInspectorFrame::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  const bool isOther = publisher != shownPublisher_;
  if (publisher == (IsIncremental() ? parameterSet_ : root_)) {
    known_ = allKnown_;
  } else if (isOther) {
    CollectParametersOf(publisher);
  }
  // This must precede the refill, which hands shownPublisher_ to the filter as the feature to
  // display.
  shownPublisher_ = publisher;
  if (isOther) FillTypeListAndUpdateDialog();
}

void YORParamInspectorFrame::CollectParametersOf(const YORIParmPublisher_var& publisher) {
  known_ = IsIncremental() ? Objects() : ParametersAtInit();
  // In incremental mode the list is empty at this point, so the publisher is asked for its
  // parameters without descending into its children.
  if (known_.IsEmpty()) known_ = YORParmDictionary::VisibleParms(publisher, /*recursively=*/!IsIncremental());
  YORPuxServices::AddRelationInOutParameters(publisher, known_);

  const YORIParmPublisher_var instance = YORPuxServices::FindInstance(publisher, root_);
  // Publications are taken from the instance under the root where there is one, and from the
  // publisher itself otherwise.
  YORPuxServices::AddPublications(root_, instance ? instance : publisher, known_);
}

// The parameter is first sought in the present list. Failing that, the list switches to its owner
// and the search is repeated. The second try may fail too, for instance when the type filter
// leaves the parameter out; the current line then isn't changed.
void YORParamInspectorFrame::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (MakeCurrent(parameter)) return;
  const YORIParmPublisher_var owner = OwnerOf(parameter);
  if (!owner) return;
  OnPublisherSelection(owner);
  MakeCurrent(parameter);
}

bool YORParamInspectorFrame::MakeCurrent(const YORIRymParm_var& parameter) {
  // Positions count from 1, and 0 means that the parameter isn't in the list.
  const int position = list_->Parms().Locate(KnownFormOf(parameter));
  if (position) list_->SetCurrent(position);
  return position != 0;
}

// Each pick of a publication gives a new technological parameter, which is not the one that is listed.
YORIRymParm_var YORParamInspectorFrame::KnownFormOf(const YORIRymParm_var& parameter) const {
  if (!YORRym_IsTechno(parameter)) return parameter;
  const YORUnicodeString path = YORRymParmTechno::GetTechnicalPath(parameter);
  // The search runs backwards, so if the second and the fifth known parameters have the same path,
  // the fifth is taken. Without a match the parameter itself is returned, and MakeCurrent then
  // looks for that.
  for (const YORBaseUnknown_var& known : known_ | std::views::reverse) {
    if (YORRym_IsTechno(known) && YORRymParmTechno::GetTechnicalPath(known) == path) return known;
  }
  return parameter;
}

// The filters

// Answers the lines that the type filter now offers.
YORListValYORUnicodeString YORParamInspectorFrame::FillTypeListAndUpdateDialog() {
  TypedParameters typed(known_, typeFilter_);
  shown_ = std::move(typed.kept);
  // The filter kept nothing, either because it is "All" or because nothing here matches. With
  // "Length" chosen and a publisher that has only angles, all its parameters are shown and the
  // filter becomes "All". That goes to the settings too, so "Length" doesn't come back with the
  // next publisher.
  if (shown_.IsEmpty()) {
    shown_ = known_;
    SetTypeFilter(kTexts(kAllKey));
  }
  list_->ClearSelect();
  list_->ChangeParms(shown_);

  filterFrame_->SetTypeList(typed.lines);
  filterFrame_->SetFeatureFilter(shownPublisher_);
  filterFrame_->SetFilterType(typeFilter_);
  return typed.lines;
}

bool YORParamInspectorFrame::ShowsAllTypes() const { return typeFilter_ == kTexts(kAllKey); }

void YORParamInspectorFrame::SetTypeFilter(const YORUnicodeString& type) {
  typeFilter_ = type;
  if (settings_) settings_->Write(kTypeFilterSetting, type);
}

void YORParamInspectorFrame::OnTypeFilter() {
  SetTypeFilter(filterFrame_->GetFilterType());
  // Filtering starts from known_ and not from the lines shown, so going from one type to another
  // brings back what the first had left out.
  shown_ = filter_->FilterByType(known_, /*resetName=*/true);
  list_->ChangeParms(shown_);
}

// The name filter only passes positions within shown_ and leaves shown_ itself whole. A shorter
// name can therefore bring lines back without running the type filter again.
void YORParamInspectorFrame::OnNameFilter() { list_->ChangeParms(shown_, filter_->PositionsByName(shown_)); }
