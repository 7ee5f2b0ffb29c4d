/*
 * Runs a dialog that moves parameters between a proposed and an inserted list. Everything on offer
 * sits in `all_`; the name and type filter reduces it to `candidates_`, which are positions in
 * `all_`, and FillProposedList shows those that are neither unwanted, nor inserted already, nor
 * refused by the filter style. Each side pairs a handle list counted from 1 with a widget whose
 * lines count from 0, and the two must change together. AlreadyChosen and Verdicts cache the slow
 * answers for as long as their inputs stay the same. After a change to `all_` the positions must
 * be worked out anew.
 */
#include "Quillbook/core/YORRymChooseParametersDlg.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Inspector.h"
#include "Quillbook/host/knowledge/Publications.h"

using YORVudServices::GetInfosFromParmTechno;

namespace {

constexpr YORMsgCatalog kTexts("YORRymChooseParametersDlg");
constexpr YORMsgCatalog kDimensionsTexts("YOREquivalentDimensionsDialog");

constexpr int kListWidth = 25;
constexpr int kLabelsRow = 1;
constexpr int kListsRow = 2;
constexpr int kProposedColumn = 0;
constexpr int kButtonsColumn = 1;
constexpr int kInsertedColumn = 2;

// The parameter that a proxy stands for, or else the object itself; null for a proxy that cannot be resolved.
YORIRymParm_var Resolved(const YORIRymParm_var& parameter) {
  // An object that is no proxy comes back unchanged. A resolved proxy that represents no
  // YORIRymParm gives the proxy itself, so for a non-null argument null means an unresolved proxy,
  // and RemoveSelection relies on that.
  const YORIProxyObject_var proxy = parameter;
  if (!proxy) return parameter;
  if (proxy->GetStatus() != YORIProxyObject::Status::Resolved) return nullptr;
  const YORIRymParm_var represented = proxy->GetRepresentedObject();
  return represented ? represented : parameter;
}

// Finds the candidate for a parameter. Technological ones are made anew for each list, so they go by their paths.
class CandidateIndex {
 public:
  CandidateIndex(const YORListValYORBaseUnknown_var& candidates, YORIParmPublisher_var publisher)
      : publisher_(std::move(publisher)), candidates_(candidates) {
    for (const YORBaseUnknown_var& candidate : candidates) {
      const auto infos = GetInfosFromParmTechno(candidate, publisher_);
      // The first candidate with a given path wins; try_emplace leaves it in place when another
      // one has the same path.
      if (infos) byTechnicalPath_.try_emplace(infos->technicalPath, candidate);
    }
  }

  YORBaseUnknown_var Find(const YORIRymParm_var& parameter) const {
    if (const auto infos = GetInfosFromParmTechno(parameter, publisher_)) {
      // For a technological parameter the path alone decides. Without a match the answer is null,
      // and the identity set is not asked.
      const auto found = byTechnicalPath_.find(infos->technicalPath);
      return found == byTechnicalPath_.end() ? nullptr : found->second;
    }
    return candidates_.Contains(parameter) ? parameter : nullptr;
  }

 private:
  YORIParmPublisher_var publisher_;
  YORIdentitySet candidates_;
  std::unordered_map<YORUnicodeString, YORBaseUnknown_var> byTechnicalPath_;
};

// Makes `list` the objects of `from` at `positions`, from 1, keeping each handle that stays in its place: a list of
// thousands that changes little touches few objects.
void Rewrite(YORListValYORBaseUnknown_var& list, const YORListValYORBaseUnknown_var& from,
             const std::vector<int>& positions) {
  // A list of A, B, C, D that is to become A, C has `count` 2 and `kept` 2: the second place is
  // overwritten with C and the last two are removed. Growing from two objects to five, `kept` is 2
  // and three are appended. Indexes into `positions` count from 0, those into both object lists
  // from 1.
  const int count = static_cast<int>(positions.size());
  const int kept = std::min(count, list.Size());
  for (int line = 0; line < kept; ++line) {
    const YORBaseUnknown_var& wanted = from[positions[line]];
    if (list[line + 1] != wanted) list[line + 1] = wanted;
  }
  int line = 0;
  // The counter stands for the place of the object being tested, so this relies on RemoveIf
  // testing each object once, from front to back.
  list.RemoveIf([&](const YORBaseUnknown_var&) { return ++line > count; });
  for (line = kept; line < count; ++line) list.Append(from[positions[line]]);
}

// The positions found in both, which ascend.
std::vector<int> Common(const std::vector<int>& some, const std::vector<int>& others) {
  std::vector<int> common;
  // Both inputs must ascend, or matches would be missed. For example, {1, 3, 4} and {3, 4, 6} give
  // {3, 4}.
  std::ranges::set_intersection(some, others, std::back_inserter(common));
  return common;
}

}  // namespace

// What is inserted already, also through a proxy or through another technological parameter of the same source.
class YORRymChooseParametersDlg::AlreadyChosen {
 public:
  AlreadyChosen(const YORListValYORBaseUnknown_var& inserted, YORIParmPublisher_var publisher)
      : publisher_(std::move(publisher)), changes_(YORSpecObjServices::ChangeCount()) {
    objects_.reserve(inserted.Size());
    for (const YORBaseUnknown_var& parameter : inserted) {
      objects_.push_back(parameter.Object());
      parameters_.Insert(parameter);
      // The proxy and the parameter it represents both go in, so a candidate is recognised
      // whichever of the two it is.
      if (YORVudServices::IsaProxy(parameter)) parameters_.Insert(Resolved(parameter));
      if (const auto infos = GetInfosFromParmTechno(parameter, publisher_)) sources_.Insert(infos->source);
    }
  }

  bool Holds(const YORBaseUnknown_var& parameter) const {
    if (parameters_.IsEmpty()) return false;
    if (parameters_.Contains(parameter)) return true;
    // The infos of a candidate are fetched only when some inserted parameter has a source to
    // compare them with.
    const auto infos = sources_.IsEmpty() ? std::nullopt : GetInfosFromParmTechno(parameter, publisher_);
    return infos && sources_.Contains(infos->source);
  }

  // Whether it was worked out for these, which its set holds, while nothing changed since.
  bool HoldsFor(const YORListValYORBaseUnknown_var& inserted, const YORIParmPublisher_var& publisher) const {
    // The comparison respects order: the same parameters inserted in another order cause a
    // rebuild, which costs time but gives the same answers.
    return publisher == publisher_ && changes_ == YORSpecObjServices::ChangeCount() &&
           std::ranges::equal(objects_, inserted, {}, {}, &YORBaseUnknown_var::Object);
  }

 private:
  YORIParmPublisher_var publisher_;
  std::int64_t changes_;
  std::vector<const YORBaseUnknown*> objects_;
  YORIdentitySet parameters_;
  YORIdentitySet sources_;
};

// The answers go by the candidates' addresses, which the held handles keep theirs.
class YORRymChooseParametersDlg::Verdicts {
 public:
  // Holds what an answer may depend on. Anything new that Accepts or Refuses comes to read belongs
  // here too, or answers worked out under an old value would be reused; the defaulted comparison
  // picks up a new member by itself. The unwanted and the inserted parameters are left out because
  // FillProposedList tests them separately.
  struct Question {
    std::int64_t changes = -1;
    FilterStyle style = 0;
    YORIRymParm_var referenceParameter;
    YORISpecObject_var referenceFeature;
    YORBaseUnknown_var publicationOrigin;
    YORIRymRelation_var relation;
    YORIRymType_var dimensionType;

    bool operator==(const Question&) const = default;
  };

  explicit Verdicts(Question question) : question_(std::move(question)) {}

  const Question& Asked() const { return question_; }

  // The answer given before, if any. Candidates come again in the order of the last time, so the one after the last
  // found is looked at first: a walk over thousands reads the answers in a row rather than all over the index.
  std::optional<bool> Find(const YORBaseUnknown_var& candidate) {
    if (next_ < held_.size() && held_[next_] == candidate) return accepts_[next_++];
    // A new address gets the next free number before its answer exists. With three answers held,
    // numbered 0 to 2, the newcomer becomes 3, and Note must then add exactly one answer to fill
    // that place. Without it, later numbers would point at the wrong answers.
    const auto [number, isNew] = numbers_.TryAdd(candidate.Object(), static_cast<int>(accepts_.size()));
    if (isNew) return std::nullopt;
    next_ = number + 1;
    return accepts_[number];
  }

  // Right after a Find that found nothing.
  bool Note(const YORBaseUnknown_var& candidate, bool accepts) {
    // Both vectors grow in step, since Find uses `next_` as an index into the two alike.
    accepts_.push_back(accepts);
    held_.push_back(candidate);
    next_ = held_.size();
    return accepts;
  }

 private:
  Question question_;
  YORVudAddressIndex numbers_;
  std::vector<bool> accepts_;
  std::vector<YORBaseUnknown_var> held_;
  std::size_t next_ = 0;
};

namespace {

// Length and angle get fixed words, other types their user name. `type` must not be null;
// DropInsertedOfOtherTypes returns early when it is.
YORUnicodeString KindWord(const YORIRymType_var& type) {
  if (type == YORParmDictionary::LengthType()) return "Length";
  return type == YORParmDictionary::AngleType() ? "Angle" : type->UserName();
}

}  // namespace

void YORRymChooseParametersDlg::Side::Append(YORBaseUnknown_var parameter, YORDlgListControl::SharedCells line) {
  // Parameter and line are added together, which keeps line n beside parameter n + 1.
  parameters.Append(std::move(parameter));
  list->AddSharedLine(std::move(line));
}

YORDlgListControl::SharedCells YORRymChooseParametersDlg::Side::LineAt(int line) const {
  // A line with shared cells hands them over without a copy; any other line is copied into new
  // cells of its own.
  YORDlgListControl::SharedCells cells = list->GetSharedCells(line);
  return cells ? cells
               : std::make_shared<const YORDlgListControl::Cells>(YORDlgListControl::Cells{list->GetLine(line)});
}

void YORRymChooseParametersDlg::Side::RemoveLines(const std::vector<int>& lines) {
  for (const int line : lines) parameters[line + 1] = nullptr;
  parameters.RemoveIf([](const YORBaseUnknown_var& parameter) { return !parameter; });
  list->RemoveLines(lines);
}

// The lines share the names that the editor context keeps, so that a list of thousands copies none of them.
void YORRymChooseParametersDlg::Side::ShowNames(const YORIParmPublisher_var& publisher) {
  YOREditorContext& context = YOREditorContext::current_;
  std::vector<YORDlgListControl::SharedCells> lines;
  lines.reserve(parameters.Size());
  for (const YORBaseUnknown_var& parameter : parameters) lines.push_back(context.NameLineOf(parameter, publisher));
  list->ShareLines(std::move(lines));
}

void YORRymChooseParametersDlg::Side::HighlightSelection() const {
  const int firstLine = list->GetSelect();
  for (const int line : list->GetSelectedLines()) YOREditorContext::HighlightParameter(At(line), line == firstLine);
}

bool YORRymChooseParametersDlg::Side::Select(const YORIRymParm_var& parameter) {
  const int position = parameters.Locate(parameter);
  if (position) list->SetSelectedLines({position - 1});
  return position != 0;
}

// The window is created under `father`, and SetFather then redirects to `owner` what OnOK and
// OnCancel send. The publisher is the root of the editor context until OnPublisherSelection
// replaces it.
YORRymChooseParametersDlg::YORRymChooseParametersDlg(YORDialog* father, YORDialog* owner, const YORString& name,
                                                     const YORIRymRelation_var& relation)
    : YORRymSelectionDlg(father, name, YORDlgWndButtonsBelow | YORDlgGridLayout),
      relation_(relation),
      publisher_(YOREditorContext::current_.GetRoot()) {
  SetFather(owner);
}

void YORRymChooseParametersDlg::SetInsertedParameters(const YORListValYORBaseUnknown_var& parameters) {
  // Only the handles are set here, because the list widget is not made until Build, where
  // FillInsertedList writes the lines. Objects that are no YORIRymParm are left out.
  inserted_.parameters.RemoveAll();
  inserted_.parameters.AppendAll(YOROnly<YORIRymParm>(parameters));
}

void YORRymChooseParametersDlg::SetSpecialFilterStyle(FilterStyle style, const YORIRymParm_var& referenceParameter,
                                                      const YORISpecObject_var& referenceFeature) {
  // The plain style is kept beside the filter made from it: Refuses tests two of its bits itself,
  // and CurrentVerdicts compares the style and both references to tell whether earlier answers
  // still apply.
  filterStyle_ = style;
  referenceParameter_ = referenceParameter;
  referenceFeature_ = referenceFeature;
  specialFilter_ = YORSpecialFilter(YORSpecialFilter::TestsOf<YORRymChooseParametersDlg>(style), referenceFeature);
}

// The order matters. `all_` must be complete before Propose works out positions in it, and the
// widgets must exist before BindWidgets connects them. The remove button is switched off before
// FillInsertedList, which switches it on again if parameters were inserted beforehand.
void YORRymChooseParametersDlg::Build() {
  filterFrame_ = new YORVudFilterDlg(this, relation_, YORVudFilterDlg::Style::WithFeatureLabel);
  filterFrame_->SetGridConstraints({.attachment = YORGridLeft | YORGridTop | YORGridBottom});
  filter_ = std::make_unique<YORVudFilterParm>(filterFrame_);
  filter_->InitFilter(publisher_, all_, /*useGiven=*/true);
  AppendPublications();

  BuildLists();
  BindWidgets();
  removeButton_->SetSensitive(false);
  Propose(all_);
  FillInsertedList();
  proposed_.list->SetSelect(0);

  SetTitle(kTexts("TitlePlus"));
  SetDefaultButton(kNoDefaultButton);
  YORRymSelectionDlg::Build();
}

void YORRymChooseParametersDlg::BuildLists() {
  proposed_.list = BuildList(kProposedColumn, "ParametersLabel", "ParametersSel");

  auto* buttons = Add<YORDlgFrame>(
      {.row = kListsRow, .column = kButtonsColumn, .attachment = YORGridFillWidth | YORGridConstantWidth},
      "ButtonsFrame", YORBareGridFrame);
  addButton_ = buttons->Add<YORDlgPushButton>({0, 0}, "AddButton");
  addButton_->SetIconName("I_MoveRight");
  removeButton_ = buttons->Add<YORDlgPushButton>({1, 0}, "RemoveButton");
  removeButton_->SetIconName("I_MoveLeft");

  inserted_.list = BuildList(kInsertedColumn, "InsertedParametersLabel", "InsertedParametersSel");
  // Extra height goes to the row of the lists, and extra width to their two columns, while the
  // buttons between them keep a constant width.
  SetGridRowResizable(kListsRow);
}

YORDlgSelectorList* YORRymChooseParametersDlg::BuildList(int column, const YORString& labelName,
                                                         const YORString& listName) {
  Add<YORDlgLabel>({kLabelsRow, column}, labelName);
  auto* list = Add<YORDlgSelectorList>({kListsRow, column}, listName, YORDlgLstMultiSelect);
  list->SetVisibleTextWidth(kListWidth);
  SetGridColumnResizable(column);
  return list;
}

void YORRymChooseParametersDlg::BindWidgets() {
  // Two routes lead to ProposeAt. A change of name intersects positions directly, without building
  // lists of handles for thousands of parameters; a change of type filters the objects and leaves
  // it to Propose to find their positions.
  On(filterFrame_, filterFrame_->GetVudFilterNameNotification(),
     [this] { ProposeAt(Common(filter_->PositionsByType(all_), filter_->PositionsByName(all_))); });
  On(filterFrame_, filterFrame_->GetVudFilterTypeNotification(),
     [this] { Propose(filter_->FilterByType(filter_->FilterByName(all_))); });

  On(addButton_, &YORRymChooseParametersDlg::AddSelection);
  On(proposed_.list, proposed_.list->GetActivateNotification(), &YORRymChooseParametersDlg::AddSelection);
  On(proposed_.list, [this] { proposed_.HighlightSelection(); });

  On(removeButton_, &YORRymChooseParametersDlg::RemoveSelection);
  On(inserted_.list, inserted_.list->GetActivateNotification(), &YORRymChooseParametersDlg::RemoveSelection);
  On(inserted_.list, [this] { inserted_.HighlightSelection(); });

  On(this, GetDiaOKNotification(), &YORRymChooseParametersDlg::OnOK);
  On(this, GetDiaCANCELNotification(), &YORRymChooseParametersDlg::OnCancel);
  On(this, GetWindCloseNotification(), &YORRymChooseParametersDlg::OnCancel);
}

void YORRymChooseParametersDlg::AppendPublications() {
  // Both callers do this before Propose, so that the positions can cover the publications too.
  if (publicationOrigin_) YORPuxServices::AddPublications(publicationOrigin_, publisher_, all_);
}

void YORRymChooseParametersDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  // The inserted side is tried only if the parameter is not proposed. If it is on neither side,
  // both selections stay as they are.
  if (!proposed_.Select(parameter)) inserted_.Select(parameter);
}

void YORRymChooseParametersDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  // The new publisher must be in place first, since the filter, the publications and the names on
  // both sides are worked out from it. The inserted parameters stay, but their lines are named
  // again.
  publisher_ = publisher;
  startsVerdictsAfresh_ = true;  // the candidates of the former publisher need not stay held
  filter_->InitFilter(publisher_, all_, /*useGiven=*/false);
  YORPuxServices::AddRelationInOutParameters(publisher_, all_);
  AppendPublications();

  Propose(filter_->FilterByType(all_, /*resetName=*/true));
  FillInsertedList();
  SetTitle(kTexts("TitlePlus"));
}

// The candidates keep the order of all the parameters, so one walk beside them finds each one's place.
void YORRymChooseParametersDlg::Propose(const YORListValYORBaseUnknown_var& candidates) {
  // With A, B, C, D in `all_`, the candidates B and D give 2 and 4. `position` never goes back, so
  // a candidate that is missing from `all_`, or out of order, drives it past the end, and that
  // candidate and those after it are dropped.
  std::vector<int> positions;
  positions.reserve(candidates.Size());
  int position = 1;
  for (const YORBaseUnknown_var& candidate : candidates) {
    while (position <= all_.Size() && all_[position] != candidate) ++position;
    if (position > all_.Size()) break;
    positions.push_back(position++);
  }
  ProposeAt(std::move(positions));
}

void YORRymChooseParametersDlg::ProposeAt(std::vector<int> positions) {
  candidates_ = std::move(positions);
  // The button is only switched on here; AddSelection switches it off once it has emptied the
  // proposed side.
  if (!candidates_.empty()) addButton_->SetSensitive(true);
  FillProposedList();
}

// One pass over the candidates, since there may be thousands. The proposed parameters keep the handles that stay in
// their places, so that a key that changes few lines touches few parameters.
void YORRymChooseParametersDlg::FillProposedList() {
  const AlreadyChosen& chosen = CurrentlyChosen();
  Verdicts& verdicts = CurrentVerdicts();
  // Accepts fills this at the first parameter without a stored answer, so the analysis runs at
  // most once in a pass, and not at all when the answers are known.
  std::optional<YORIdentitySet> influencing;
  std::vector<int> positions;
  for (const int position : candidates_) {
    const YORBaseUnknown_var& candidate = all_[position];
    // The unwanted and inserted parameters are tested outside the verdicts because they belong to
    // this chooser, whereas the verdicts may be shared with others.
    if (!unwanted_.Contains(candidate) && !chosen.Holds(candidate) && Accepts(candidate, verdicts, influencing)) {
      positions.push_back(position);
    }
  }
  Rewrite(proposed_.parameters, all_, positions);
  proposed_.ShowNames(publisher_);
}

void YORRymChooseParametersDlg::FillInsertedList() {
  inserted_.ShowNames(publisher_);
  if (!GetInserted().IsEmpty()) removeButton_->SetSensitive(true);
}

// A key in the name filter, or a chooser opened again, asks about thousands of parameters, so the answers are kept
// while no feature changes and the style, its references and the type of the equivalent dimensions stay the same.
YORRymChooseParametersDlg::Verdicts& YORRymChooseParametersDlg::CurrentVerdicts() {
  Verdicts::Question question{
      .changes = YORSpecObjServices::ChangeCount(),
      .style = filterStyle_,
      .referenceParameter = referenceParameter_,
      .referenceFeature = referenceFeature_,
      .publicationOrigin = publicationOrigin_,
      .relation = relation_,
      .dimensionType = equivalentDimensions_ ? equivalentDimensions_->DimensionType() : nullptr};
  // This chooser's own answers come first, then those kept in the editor context, and failing both
  // an empty set that replaces the kept one.
  if (verdicts_ && verdicts_->Asked() == question && !startsVerdictsAfresh_) return *verdicts_;

  std::shared_ptr<void>& kept = YOREditorContext::current_.KeptChooserVerdicts_;
  // The context holds the answers as a `shared_ptr<void>` and this cast is unchecked, so nothing
  // but a Verdicts may be stored there.
  auto keptVerdicts = std::static_pointer_cast<Verdicts>(kept);
  if (keptVerdicts && keptVerdicts->Asked() == question && !startsVerdictsAfresh_) {
    verdicts_ = std::move(keptVerdicts);
  } else {
    verdicts_ = std::make_shared<Verdicts>(std::move(question));
    kept = verdicts_;
  }
  startsVerdictsAfresh_ = false;
  return *verdicts_;
}

const YORRymChooseParametersDlg::AlreadyChosen& YORRymChooseParametersDlg::CurrentlyChosen() {
  if (!chosen_ || !chosen_->HoldsFor(GetInserted(), publisher_)) {
    chosen_ = std::make_shared<const AlreadyChosen>(GetInserted(), publisher_);
  }
  return *chosen_;
}

bool YORRymChooseParametersDlg::Accepts(const YORBaseUnknown_var& candidate, Verdicts& verdicts,
                                        std::optional<YORIdentitySet>& influencing) {
  if (const std::optional<bool> known = verdicts.Find(candidate)) return *known;
  const YORIRymParm_var parameter = candidate;
  // An object that is no parameter is noted as refused, which also fills the number that Find has
  // just reserved.
  if (!parameter) return verdicts.Note(candidate, false);
  if (!influencing) {
    // Without the bit the set is empty, and Refuses takes an empty set to mean no restriction,
    // just as when the analysis finds nothing.
    influencing.emplace(filterStyle_ & kInfluencingReference ? YORVUDInspectorHowAgent::Analyse(referenceParameter_)
                                                             : YORListValYORBaseUnknown_var());
  }
  // The dimension type comes from the question and not from the relation, so the stored answer
  // matches what it is filed under.
  return verdicts.Note(candidate, !Refuses(parameter, *influencing, verdicts.Asked().dimensionType));
}

bool YORRymChooseParametersDlg::Refuses(const YORIRymParm_var& parameter, const YORIdentitySet& influencing,
                                        const YORIRymType_var& dimensionType) const {
  if (parameter->Type()->IsKindOf(YORParmDictionary::FeatureType())) return true;
  if (!influencing.IsEmpty() && !influencing.Contains(parameter)) return true;
  if (!specialFilter_.Keeps(parameter, publicationOrigin_)) return true;
  return (filterStyle_ & kFitForEquivalentDimensions) &&
         !YORVudServices::ParameterWithGoodTypeAndNotValuated(parameter, dimensionType, relation_);
}

void YORRymChooseParametersDlg::AddSelection() {
  const std::vector<int> lines = proposed_.list->GetSelectedLines();
  if (lines.empty()) return;
  // The first selected line sets the type of the equivalent dimensions. It must be read before the
  // loop below moves the handles out of the proposed list.
  if (equivalentDimensions_) equivalentDimensions_->SetDimensionType(proposed_.At(lines.front())->Type());

  // The handles move across, so that thousands of lines leave their parameters untouched.
  for (const int line : lines) inserted_.Append(std::move(proposed_.parameters[line + 1]), proposed_.LineAt(line));
  // Lines are removed only after the loop, because LineAt needs the old line numbers until the
  // last one has been copied across.
  proposed_.RemoveLines(lines);

  removeButton_->SetSensitive(true);
  if (proposed_.parameters.IsEmpty()) addButton_->SetSensitive(false);
  proposed_.list->SetSelect(0);
  if (GetInserted().Size() == 1) inserted_.list->SetSelect(0);
}

void YORRymChooseParametersDlg::RemoveSelection() {
  std::vector<int> lines = inserted_.list->GetSelectedLines();
  if (lines.empty()) return;
  // A line whose proxy cannot be resolved stays inserted, as there is no parameter to look up
  // among the candidates.
  std::erase_if(lines, [this](int line) { return !Resolved(inserted_.At(line)); });
  std::ranges::reverse(lines);

  YORListValYORBaseUnknown_var listed;
  // The index covers what the name and type filter lets through at present. A removed parameter
  // outside it leaves the inserted list without appearing in the proposed one.
  for (const int position : candidates_) listed.Append(all_[position]);
  const CandidateIndex candidates(listed, publisher_);
  for (const int line : lines) {
    const YORBaseUnknown_var candidate = candidates.Find(Resolved(inserted_.At(line)));
    if (candidate) proposed_.Append(candidate, inserted_.LineAt(line));
  }
  inserted_.RemoveLines(lines);

  addButton_->SetSensitive(true);
  if (GetInserted().IsEmpty()) removeButton_->SetSensitive(false);
  inserted_.list->SetSelect(0);
  if (proposed_.parameters.Size() == 1) proposed_.list->SetSelect(0);
}

void YORRymChooseParametersDlg::OnOK() {
  // Equivalent dimensions may be confirmed with nothing inserted. In the other case an empty list
  // brings a warning and no notification, so the owner goes on waiting.
  if (equivalentDimensions_) {
    DropInsertedOfOtherTypes();
  } else if (GetInserted().IsEmpty()) {
    return YORShowWarning(kTexts("OneParameterMessage"), kTexts("OneParameterHeader"));
  }
  SendToFather(GetDiaOKNotification());
}

void YORRymChooseParametersDlg::DropInsertedOfOtherTypes() {
  const YORIRymType_var type = equivalentDimensions_->DimensionType();
  const auto isOfOtherType = [&](const YORIRymParm_var& parameter) {
    // A parameter without a type is kept.
    return parameter->Type() && !parameter->Type()->IsKindOf(type);
  };
  // Without a dimension type, or with nothing dropped, there is no message. RemoveIf changes the
  // handles alone, so FillInsertedList has to bring the lines back in step. OnOK still notifies
  // the owner after the warning.
  if (!type || inserted_.parameters.RemoveIf(isOfOtherType) == 0) return;
  FillInsertedList();
  YORShowWarning(kDimensionsTexts("BadItemsSelected", KindWord(type)), kDimensionsTexts("BadItemsSelectedTitle"));
}

void YORRymChooseParametersDlg::OnCancel() { SendToFather(GetDiaCANCELNotification()); }
