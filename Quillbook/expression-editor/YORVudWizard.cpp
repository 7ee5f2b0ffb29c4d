/*
 * Lets the user pick a parameter, function, unit or constant to insert in a text, through lists
 * that narrow from left to right. Choosing a category fills the member list directly, except for
 * parameters, which go through a second list of filters. The parameters come from an Offer, worked
 * out from the objects the caller passes and shared between wizards through the editor context.
 * Lines of the member list are matched to their entries by index, so the list and the vectors
 * beside it must change together. Selecting a member shows its value or help; activating it stores
 * its text and notifies the father.
 */
#include "Quillbook/expression-editor/YORVudWizard.h"

#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/expression-editor/YORVudLongHelp.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

namespace {

constexpr const char* kParametersCategory = "YORVudWizard.category_list.Line1";
constexpr const char* kOperatorsCategory = "YORVudWizard.category_list.Line2";
constexpr const char* kUnitsCategory = "YORVudWizard.category_list.Line3";
constexpr const char* kAllFilter = "YORVudWizard.type_list.All";
constexpr const char* kPublicationsFilter = "YORVudWizard.type_list.Publications";
constexpr const char* kMembersOf = "YORVudWizard.result_label.Title";

constexpr int kListHeight = 8;
constexpr int kChoiceListWidth = 14;
constexpr int kMemberListWidth = 20;
constexpr int kNameWidth = 35;

// Looked up afresh at each call: the same text fills the category line and is later compared with
// the selected one, so both must come from here.
YORUnicodeString ConstantsCategory() { return YORGetNlsString("YORLiteralTypes", "SCALAR"); }

YORUnicodeString RenamedFilter() {
  return YORGetNlsString("YORParamInspectorFrame", "YORParamInspectorFrame.LstFilter_.RenamedParam");
}

// Callers use the result without a null test, so the dictionary must exist by the time a wizard is
// built.
YORITypeDictionary_var Dictionary() {
  const YORITypeDictionary_var dico = YORGlobalFunctions::GetTypeDictionary();
  YOR_ASSERT(dico != NULL_var);
  return dico;
}

YORListValYORUnicodeString UnitSymbols() {
  YORListValYORUnicodeString symbols;
  for (const YORIRymMagnitude_var& magnitude : YORRymEquationContext::Magnitudes()) {
    for (const YORIRymUnit_var& unit : magnitude->Units()) {
      if (!unit->Symbol().IsEmpty()) symbols.Append(unit->Symbol());
    }
  }
  return symbols;
}

// Null when the line has none.
template <class Handle>
Handle EntryAt(const YORListVal<Handle>& entries, int line) {
  return entries.HasPosition(line + 1) ? entries[line + 1] : nullptr;
}

struct Column {
  YORDlgFrame* frame;
  YORDlgLabel* label;
  YORDlgSelectorList* list;
};

Column AddColumn(YORDialog& wizard, int column, const char* frameName, const char* labelName, const char* listName,
                 int width) {
  auto* frame = wizard.Add<YORDlgFrame>({0, column}, frameName, YORDlgFraBare);
  auto* label = frame->Add<YORDlgLabel>({0, 0}, labelName);
  auto* list = frame->Add<YORDlgSelectorList>({1, 0}, listName);
  list->SetVisibleTextWidth(width);
  list->SetVisibleTextHeight(kListHeight);
  frame->SetGridRowResizable(1);
  frame->SetGridColumnResizable(0);
  return {frame, label, list};
}

}  // namespace

YORVudWizard::YORVudWizard(YORDialog* father, WizardEditionContext context)
    : YORDlgFrame(father, "YORVudWizard", YORDlgFraBare),
      root_(YOREditorContext::current_.GetRoot()),
      context_(context) {
  // Build creates the list that FillCategoryList writes to, so it has to come first.
  Build();
  FillCategoryList();
}

void YORVudWizard::Build() {
  const Column categories = AddColumn(*this, 0, "frCategory", "category_label", "category_list", kChoiceListWidth);
  const Column types = AddColumn(*this, 1, "frType", "type_label", "type_list_", kChoiceListWidth);
  const Column members = AddColumn(*this, 2, "frParameters", "parameters_label", "parameters_list", kMemberListWidth);
  BuildValueField();
  SetGridRowResizable(0);
  SetGridColumnResizable(2);

  categoryList_ = categories.list;
  typeFrame_ = types.frame;
  typeFilterList_ = types.list;
  membersLabel_ = members.label;
  memberList_ = members.list;
  types.label->SetTitle(kTexts(kMembersOf, kTexts(kParametersCategory)));
  membersLabel_->SetTitle(kTexts(kMembersOf, ""));
  // Only the parameters category uses the filters; OnSelectCategoryNotification shows this column
  // again when that category is chosen.
  typeFrame_->Hide();

  On(categoryList_, &YORVudWizard::OnSelectCategoryNotification);
  On(typeFilterList_, &YORVudWizard::OnSelectTypeNotification);
  // Selecting a member only displays it, while activating it makes it the choice that is sent to
  // the father.
  On(memberList_, &YORVudWizard::OnFocusParameterNotification);
  On(memberList_, memberList_->GetActivateNotification(), &YORVudWizard::OnSelectParameterNotification);
}

// Creates either the help field or the value frame, depending on the language version. The other
// pointer is not set here, which is why later methods test the one they use.
void YORVudWizard::BuildValueField() {
  constexpr YORGridCell kBelowTheLists{.row = 1, .columnSpan = 3};
  if (!YORRymVersion12()) {
    helpField_ = Add<YORDlgEditor>(kBelowTheLists, "help_label", YORDlgEdtReadOnly);
    return;
  }
  constexpr YORRymStyle kStyle = YORRymRelationButtonDisabled | YORRymNoCxtMenu | YORRymNoLabel | YORRymWithSpinner;
  valueFrame_ =
      new YORModifyParamFrame(this, nullptr, root_, kStyle, "NameValue", YORDlgFraBare, kNameWidth, YORDlgEdtReadOnly);
  valueFrame_->Build();
  valueFrame_->SetGridConstraints(kBelowTheLists);
}

void YORVudWizard::FillCategoryList() {
  const auto append = [this](const YORUnicodeString& title, const YORUnicodeString& key = {}) {
    InsertCategory(categoryList_->GetLineCount(), title, key);
  };
  append(kTexts(kParametersCategory));
  const YORITypeDictionary_var dictionary = Dictionary();
  for (const YORUnicodeString& package : dictionary->Packages()) {
    // A package is left out when none of its functions suits the context, since its member list
    // would be empty. One without a title in its message catalog is left out as well.
    if (!AuMoinsUneSignatureEstValide(dictionary->FunctionsOf(package))) continue;
    const YORUnicodeString title = YORMsgCatalog(package.Utf8()).Find("PackageName").value_or("");
    if (!title.IsEmpty()) append(title, package);
  }
  append(kTexts(kUnitsCategory));
  append(ConstantsCategory());
}

void YORVudWizard::InsertCategory(int line, const YORUnicodeString& title, const YORUnicodeString& key) {
  categoryKeys_.InsertAt(line + 1, key);
  categoryList_->InsertLine(line, title);
}

YORUnicodeString YORVudWizard::SelectedCategoryKey() const {
  const int position = categoryList_->GetSelect() + 1;
  return categoryKeys_.HasPosition(position) ? categoryKeys_[position] : YORUnicodeString();
}

// Every bit of the context must be in the usage mask: a context of 5 accepts a mask of 7 but not
// one of 4. A null or hidden signature fails.
bool YORVudWizard::Validate(const YORIRymSignature_var& signature) const {
  const auto needed = static_cast<unsigned>(context_);
  return signature && signature->IsVisible() && (signature->UsageMask() & needed) == needed;
}

bool YORVudWizard::AuMoinsUneSignatureEstValide(const YORListVal<YORIRymSignature_var>& signatures) const {
  return std::ranges::any_of(signatures, [this](const YORIRymSignature_var& one) { return Validate(one); });
}

// Appends to what the list already holds, so callers clear it beforehand.
void YORVudWizard::Fill(const YORListValYORUnicodeString& lines, YORDlgSelectorList* list) {
  if (!list) return;
  for (const YORUnicodeString& line : lines) list->AddLine(line);
}

void YORVudWizard::FillKeywordsList() { Fill(YORVudServices::FillKeywordsList(nullptr), memberList_); }

void YORVudWizard::FillOperatorsList() { Fill(YORVudServices::FillOperatorsList(nullptr), memberList_); }

void YORVudWizard::FillFunctionsList(const YORUnicodeString& package) {
  for (const YORIRymSignature_var& signature : Dictionary()->FunctionsOf(package)) {
    // A line and its signature are added together or not at all, because EntryAt later finds the
    // signature by the number of the line.
    if (!signature || !Validate(signature)) continue;
    memberList_->AddLine(signature->DisplayText());
    shownFunctions_.Append(signature);
  }
}

void YORVudWizard::OnSelectCategoryNotification(YORCommand*, YORNotification*, void*) {
  // The lines and both sets of entries behind them are emptied together; a leftover entry would be
  // taken for the member now shown on its line.
  memberList_->ClearLines();
  shownParameters_.clear();
  shownFunctions_.RemoveAll();

  const YORUnicodeString category = categoryList_->GetSelectedText();
  const bool isParameters = category == kTexts(kParametersCategory);
  typeFrame_->SetShown(isParameters);
  // FillTypeList ends by filling the members and setting their label for the chosen filter, so the
  // rest is skipped.
  if (isParameters) return FillTypeList();

  if (category == kTexts(kKeywordsCategory)) {
    FillKeywordsList();
  } else if (category == kTexts(kOperatorsCategory)) {
    FillOperatorsList();
  } else if (category == kTexts(kUnitsCategory)) {
    Fill(UnitSymbols(), memberList_);
  } else if (category == ConstantsCategory()) {
    Fill(YORRymMethodDictionary::ConstantNames(), memberList_);
  } else {
    // Any title not recognised above is taken for a package, whose name is the key kept beside the
    // line.
    FillFunctionsList(SelectedCategoryKey());
  }
  membersLabel_->SetTitle(kTexts(kMembersOf, category));
}

// The parameters offered from a list of objects, with their names relative to the root and their filters. It holds
// while no feature changes, for the same list and root.
struct YORVudWizard::Offer {
  // Any change of the count makes the offer stale, even if the same objects are offered again,
  // because names and filters may have changed with it.
  std::int64_t changes = 0;
  YORBaseUnknown_var root;
  std::vector<const YORBaseUnknown*> objects;  // as offered
  std::vector<YORBaseUnknown_var> others;      // those that are no parameters, kept so that no other takes their place
  std::vector<KnownParameter> known;
  std::vector<YORUnicodeString> filterNames;  // of the known parameters, in the order met

  // Compares addresses in order, so the same objects in another order do not fit. This holds
  // because the offer keeps its objects alive: parameters through the known entries, the rest
  // through others.
  bool Fits(const YORListValYORBaseUnknown_var& offered, std::int64_t count, const YORBaseUnknown_var& base) const {
    return changes == count && root == base &&
           std::ranges::equal(objects, offered, {}, {}, [](const YORBaseUnknown_var& one) { return one.Object(); });
  }
};

void YORVudWizard::FillTypeListDependingOnPublisher(const YORListValYORBaseUnknown_var& objects) {
  // These are indexes into the known parameters of the former offer and would point to the wrong
  // ones in the new offer.
  shownParameters_.clear();
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  // Once this wizard has offers from two different change counts, say 7 and 9, it must keep names
  // given at 7 that a fresh wizard would work out anew. From then on it neither takes the shared
  // offer nor replaces it.
  if (!offers_.empty() && namesChanges_ != changes) namesMixed_ = true;
  namesChanges_ = changes;

  // Another wizard may have worked this offer out already; its names are those that this one would give.
  auto& kept = YOREditorContext::current_.KeptOffer_;
  auto offer = std::static_pointer_cast<const Offer>(kept);
  if (namesMixed_ || !offer || !offer->Fits(objects, changes, root_)) {
    offer = WorkOutOffer(objects, changes);
    if (!namesMixed_) kept = offer;
  }
  // Former offers are kept because the name index points into them, and because their names are
  // reused. An offer taken again is not added twice.
  if (std::ranges::find(offers_, offer) == offers_.end()) offers_.push_back(offer);
  offer_ = std::move(offer);

  // Goes back to the parameters, then runs the handler so that the filters and members are
  // refilled from the new offer.
  categoryList_->SetSelect(0);
  OnSelectCategoryNotification(this, nullptr, nullptr);
}

// Each parameter once, where it comes first. One that stands for a feature shares its name with the others that do;
// one offered before keeps the name that it had then.
std::shared_ptr<const YORVudWizard::Offer> YORVudWizard::WorkOutOffer(const YORListValYORBaseUnknown_var& objects,
                                                                      std::int64_t changes) const {
  auto offer = std::make_shared<Offer>();
  offer->changes = changes;
  offer->root = root_;
  offer->objects.reserve(objects.size());
  offer->known.reserve(objects.size());

  // Points to names inside earlier offers, which offers_ keeps alive. The oldest offer is read
  // first and try_emplace does not overwrite, so an entry keeps its earliest name.
  std::unordered_map<const YORBaseUnknown*, const YORUnicodeString*> former;
  if (namesMixed_) {
    for (const auto& earlier : offers_) {
      for (const KnownParameter& known : earlier->known) former.try_emplace(known.entry.Object(), &known.name);
    }
  }
  YORVudAddressIndex metParameters;
  YORVudAddressIndex knownByEntry;  // the first known parameter of each entry
  metParameters.Reserve(objects.size());
  knownByEntry.Reserve(objects.size());
  std::unordered_map<YORUnicodeString, int> filterByName;
  for (const YORBaseUnknown_var& object : objects) {
    // Recorded before any test, so that repeated objects and those that are no parameters also
    // count when Fits compares the lists.
    offer->objects.push_back(object.Object());
    YORIRymParm_var parameter = object;
    if (!parameter) {
      offer->others.push_back(object);
      continue;
    }
    if (!metParameters.TryAdd(parameter.Object(), 0).second) continue;
    // The entry is what the name stands for: the owning object if there is one, else the parameter
    // itself.
    YORBaseUnknown_var entry = parameter->OwningObject();
    if (!entry) entry = parameter;

    const int number = static_cast<int>(offer->known.size());
    // Gives the index of the first known parameter with this entry. If parameters 0 and 1 belong
    // to one feature, the second gets first = 0 and copies that name, while a parameter with a new
    // entry gets its own number.
    const auto [first, isNew] = knownByEntry.TryAdd(entry.Object(), number);
    YORUnicodeString name;
    if (!isNew) {
      name = offer->known[first].name;
    } else if (const auto found = former.find(entry.Object()); found != former.end()) {
      name = *found->second;
    } else {
      name = parameter->RelativeName(root_);
    }

    YORUnicodeString filterName = YORPuxServices::FilterNameFor(parameter, root_);
    // Filters are numbered in the order met: names A, B, A give 0, 1, 0. The map copies the name,
    // so it can still be moved into the list afterwards.
    const auto [filter, isNewFilter] =
        filterByName.try_emplace(filterName, static_cast<int>(offer->filterNames.size()));
    if (isNewFilter) offer->filterNames.push_back(std::move(filterName));
    const bool isPublication = YORRym_IsTechno(parameter);
    offer->known.push_back({std::move(parameter), std::move(entry), std::move(name), filter->second, isPublication});
  }
  return offer;
}

const std::vector<YORVudWizard::KnownParameter>& YORVudWizard::Known() const {
  static const std::vector<KnownParameter> none;
  return offer_ ? offer_->known : none;
}

YORIRymParm_var YORVudWizard::GetParameterFromName(const YORUnicodeString& name) const {
  // Indexes only the offers added since the last call. Earlier offers go in first and are not
  // overwritten, so a name shared by several entries keeps meaning the first one, and names from
  // former offers can still be found.
  for (; offersIndexed_ < offers_.size(); ++offersIndexed_) {
    for (const KnownParameter& known : offers_[offersIndexed_]->known) {
      entryByName_.try_emplace(known.name.Characters(), &known);
    }
  }
  const auto found = entryByName_.find(name.Characters());
  if (found == entryByName_.end()) return nullptr;
  const YORBaseUnknown_var& object = found->second->entry;
  const YORIRymParm_var parameter = object;
  // The answer stands for the entry, not for the parameter listed: an owning object that is no
  // parameter itself is wrapped in a volatile reference.
  return parameter ? parameter : YORParmDictionary::GetVolatileFactory()->CreateObjectReference(object);
}

void YORVudWizard::FillTypeList() {
  YORListValYORUnicodeString filters{kTexts(kAllFilter), RenamedFilter()};
  std::unordered_set<YORUnicodeString> listed(filters.begin(), filters.end());
  static const std::vector<YORUnicodeString> noFilters;
  const std::vector<YORUnicodeString>& filterNames = offer_ ? offer_->filterNames : noFilters;
  const int publications = static_cast<int>(filterNames.size());
  // One more slot than there are filter names, for the publications: with 3 names, slots 0 to 2
  // are theirs and slot 3 serves all publications.
  std::vector<bool> met(filterNames.size() + 1);
  for (const KnownParameter& known : Known()) {
    const int filter = known.isPublication ? publications : known.filter;
    if (met[filter]) continue;
    met[filter] = true;
    YORUnicodeString text = known.isPublication ? kTexts(kPublicationsFilter) : filterNames[filter];
    if (listed.insert(text).second) filters.Append(std::move(text));
  }
  filters.RemoveDuplicates();
  filters.RemoveValue({});

  const int formerLine = filters.Locate(typeFilterList_->GetSelectedText()) - 1;
  typeFilterList_->SetLines(filters);
  typeFilterList_->SetSelect(std::max(formerLine, 0));
  OnSelectTypeNotification();
}

YORVudWizard::ParameterTest YORVudWizard::TestOfFilter(const YORUnicodeString& filter) const {
  if (filter == kTexts(kAllFilter)) return [](const KnownParameter&) { return true; };
  if (filter == RenamedFilter()) return [](const KnownParameter& known) { return known.parameter->IsRenamed(); };
  if (filter == kTexts(kPublicationsFilter)) return [](const KnownParameter& known) { return known.isPublication; };
  // Captures the offer along with the filter, since the filter numbers have a meaning only in the
  // offer that made them. Parameters that are not seen fail here, though they are listed under the
  // filter for all.
  return [offer = offer_, filter](const KnownParameter& known) {
    return known.parameter->GetUserAccessMode() != YORIRymParm::UserAccessMode::NotSeen &&
           offer->filterNames[known.filter] == filter;
  };
}

void YORVudWizard::OnSelectTypeNotification() {
  const YORUnicodeString filter = typeFilterList_->GetSelectedText();
  const ParameterTest passes = TestOfFilter(filter);
  // Publications are listed by their own names, because the offered name may be one they share
  // with others of the same owner.
  const bool byOwnNames = filter == kTexts(kPublicationsFilter);

  const std::vector<KnownParameter>& knownParameters = Known();
  YORListValYORUnicodeString lines;
  lines.Reserve(static_cast<int>(knownParameters.size()));
  shownParameters_.clear();
  for (int known = 0; known < std::ssize(knownParameters); ++known) {
    const KnownParameter& candidate = knownParameters[known];
    if (!passes(candidate)) continue;
    lines.Append(byOwnNames ? candidate.parameter->Name() : candidate.name);
    shownParameters_.push_back(known);
  }
  memberList_->SetLines(std::move(lines));
  membersLabel_->SetTitle(kTexts(kMembersOf, filter));
}

// Null for a line out of range, and in the other categories, where no parameters are shown.
YORIRymParm_var YORVudWizard::ShownParameterAt(int line) const {
  const bool isShown = line >= 0 && line < std::ssize(shownParameters_);
  return isShown ? Known()[shownParameters_[line]].parameter : nullptr;
}

// Does nothing when the current filter leaves the parameter out; the filter is not changed to find
// it.
void YORVudWizard::HighlightParameter(const YORIRymParm_var& parameter) {
  const auto isIt = [&](int known) { return Known()[known].parameter == parameter; };
  const auto shown = std::ranges::find_if(shownParameters_, isIt);
  if (shown != shownParameters_.end()) memberList_->SetSelect(shown - shownParameters_.begin(), YORNotify::Yes);
}

void YORVudWizard::ChangeParm(const YORIRymParm_var& parameter) {
  if (valueFrame_) valueFrame_->ChangeParm(parameter, /*updateDisplay=*/false);
}

void YORVudWizard::SetHelpText(const YORUnicodeString& text) {
  if (helpField_) helpField_->SetText(text);
}

void YORVudWizard::OnFocusParameterNotification() {
  // Emptied first, so that a member without a value to show does not leave the text of the
  // previous one.
  SetHelpText({});
  if (const YORIRymParm_var parameter = ShownParameterAt(memberList_->GetSelect())) ShowParameter(parameter);
  if (!typeFrame_->IsShown()) UpdateLongHelpId(LongHelpTopic());
}

void YORVudWizard::ShowParameter(const YORIRymParm_var& parameter) {
  // Features and publications have no value to show. The value frame then gets null, which
  // replaces the parameter it had; the help field was already emptied by the caller.
  const bool hasValueToShow =
      !parameter->Type()->IsKindOf(YORParmDictionary::FeatureType()) && !YORRym_IsTechno(parameter);
  if (hasValueToShow) YOREditorContext::HighlightParameter(parameter, /*emptyFirst=*/true);

  if (valueFrame_) {
    valueFrame_->ChangeParm(hasValueToShow ? parameter : nullptr, /*updateDisplay=*/true);
  } else if (hasValueToShow) {
    SetHelpText(parameter->RelativeName(root_) + " = " + YORPuxServices::Show(parameter));
  }
}

YORUnicodeString YORVudWizard::LongHelpTopic() const {
  // A function comes first, as its name is a more precise topic than its category. The shown
  // functions are empty in other categories, which are then told apart by title.
  if (const YORIRymSignature_var function = EntryAt(shownFunctions_, memberList_->GetSelect())) return function->Name();

  const YORUnicodeString& category = categoryList_->GetSelectedText();
  const YORUnicodeString& member = memberList_->GetSelectedText();
  if (category == kTexts(kOperatorsCategory)) return "Operators";
  if (category == kTexts(kKeywordsCategory)) return member.IsEmpty() ? "Keywords" : member;
  if (category == YORGetNlsString("YORPackageMethodConstants", "PackageName")) return "Constants";
  return {};
}

void YORVudWizard::UpdateLongHelpId(const YORUnicodeString& topic) {
  YORSetLongHelpId(YORFindLongHelpId(SelectedCategoryKey(), topic));
}

void YORVudWizard::OnSelectParameterNotification() {
  const YORIRymSignature_var function = EntryAt(shownFunctions_, memberList_->GetSelect());
  // A function is inserted in the form meant for pasting, not as its line displays it; other
  // members are inserted as shown. The text is stored before the notification goes out, so that a
  // receiver reading it then gets the new choice.
  selectedText_ = function ? YORPuxServices::GetStringToPasteInEditor(function) : memberList_->GetSelectedText();
  SendToFather(&selectNotification_);
}
