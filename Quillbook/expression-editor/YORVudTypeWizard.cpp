/*
 * Browses the host's types, attributes and functions and reports the user's choice to the father
 * by notifications. A type or an object sets currentType_ and currentObject_, and Refresh then
 * lists the types with their ancestors. The one selected among these fills the attribute list and
 * the two function lists. A click on a line records selectedAttribute_ or selectedMethod_ and
 * shows help, and a double click notifies the father. OnStringSelection is the way in by name,
 * used at start and by the context menus. Build creates the widgets, so it has to run before
 * anything is selected.
 */
#include "Quillbook/expression-editor/YORVudTypeWizard.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/expression-editor/YORVudLongHelp.h"
#include "Quillbook/expression-editor/YORVudTypeChooserEditor.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

using Types = YORListVal<YORIRymType_var>;

constexpr YORMsgCatalog kTexts("YORVudTypeWizard");
// One key for all wizards, so each starts from the type last shown in any of them.
constexpr const char* kTypePreference = "WizardTypeSelected";

// In characters and lines.
constexpr int kObjectWidth = 8;
constexpr int kTypesWidth = 10;
constexpr int kTypesHeight = 8;
constexpr int kAttributesWidth = 11;
constexpr int kFunctionsHeight = 20;
constexpr int kMethodsWidth = 14;

// The type column: the object and its type, then two labelled lists.
constexpr int kSubjectRow = 0;
constexpr int kSupportedTypesLabelRow = 1;
constexpr int kSupportedTypesRow = 2;
constexpr int kAttributesLabelRow = 3;
constexpr int kAttributesRow = 4;
constexpr int kObjectRow = 0;
constexpr int kObjectTypeRow = 1;
constexpr int kSubjectFieldColumn = 1;

YORUnicodeString HeaderOf(const YORIRymType_var& type) { return "-------- " + type->Name() + " --------"; }

YORUnicodeString AliasOf(const YORIAlias_var& object) { return object ? object->GetAlias() : YORUnicodeString(); }

// Null for what is neither an instance nor a parameter.
YORIRymType_var TypeOf(const YORBaseUnknown_var& object) {
  if (const YORIInstance_var instance = object) return instance->GetInstanceType();
  const YORIRymParm_var parameter = object;
  return parameter ? parameter->Type() : nullptr;
}

YORDlgSelectorList* AddLabelledList(YORDialog& splitter, const char* frameName, const char* labelName,
                                    const char* listName) {
  auto* frame = splitter.Add<YORDlgFrame>(frameName, YORBorderlessGridFrame);
  frame->SetGridRowResizable(1);
  frame->SetGridColumnResizable(0);
  frame->Add<YORDlgLabel>({0, 0}, labelName);
  return frame->Add<YORDlgSelectorList>({1, 0}, listName);
}

void BringIntoView(YORDlgSelectorList& list, const YORUnicodeString& text) {
  const int line = list.FindLine(text);
  // A line that is already selected is left alone, so the list does not scroll under the user.
  if (line == YORNoLine || list.GetSelectedText() == text) return;
  list.SetSelect(line);
  list.SetFirstVisibleLine(line);
}

YORDialog* FocusWithin(YORDialog& container) {
  if (container.HasFocus()) return &container;
  for (YORDialog* child : container.GetChildren()) {
    // Searches depth first and ends in null when the focus is outside the container.
    if (YORDialog* focused = FocusWithin(*child)) return focused;
  }
  return nullptr;
}

void SetContextualHelp(const YORUnicodeString& package, const YORUnicodeString& name,
                       const YORUnicodeString& member = {}) {
  // The identifier of the bare name wins; only without one is "name.member" tried.
  const YORUnicodeString identifier = YORFindLongHelpId(package, name);
  YORSetLongHelpId(identifier.IsEmpty() ? YORFindLongHelpId(package, name + "." + member) : identifier);
}

}  // namespace

YORVudTypeWizard::YORVudTypeWizard(YORDialog* father)
    : YORVudRememberSizePositionDlg(father, (father ? father->GetName() : "") + ClassName(),
                                    YORDlgWndClose | YORDlgGridLayout, Snapping::ToFather) {
  if (auto* leader = dynamic_cast<YORVudRememberSizePositionDlg*>(father)) leader->AddChildToNotify(this);
}

YORVudTypeWizard::~YORVudTypeWizard() {
  if (splitter_) YORPuxServices::SetDialogPreference(SashPreference(), splitter_->GetSashPosition());
}

void YORVudTypeWizard::Build() {
  YORVudRememberSizePositionDlg::Build();
  BuildTypeColumn();
  BuildFunctionColumn();
  SetGridRowResizable(0);
  SetGridColumnResizable(1);
  // The callbacks must be in place before the last type is selected: in a fresh wizard the type
  // list is empty, so OnStringSelection puts the text into the type editor, and only the editor's
  // notification fills the lists, through OnTypeChanged.
  PutCallbacks();

  splitter_->SetSashPosition(YORPuxServices::DialogPreferenceOr(SashPreference(), splitter_->GetSashPosition()));
  const auto lastType = YORPuxServices::DialogPreferenceOr(kTypePreference, YORUnicodeString());
  if (!lastType.IsEmpty()) OnStringSelection(lastType);
}

void YORVudTypeWizard::BuildTypeColumn() {
  auto* column = Add<YORDlgFrame>({0, 0}, "TypeFrame", YORBorderlessGridFrame);
  auto* subject = column->Add<YORDlgFrame>({kSubjectRow, 0}, "SubTypeFrame", YORDlgFraNoTitle | YORDlgGridLayout);
  subject->Add<YORDlgLabel>({kObjectRow, 0}, "ObjecgtLabel");
  objectEditor_ = subject->Add<YORDlgEditor>({kObjectRow, kSubjectFieldColumn}, "ObjectEditor", YORDlgEdtReadOnly);
  objectEditor_->SetVisibleTextWidth(kObjectWidth);
  subject->Add<YORDlgLabel>({kObjectTypeRow, 0}, "ObjectTypeLabel");
  // It gets the catalog's names, so the types it offers pass HasType. With an empty list it would
  // read the dictionary itself.
  objectTypeEditor_ = new YORVudTypeChooserEditor(subject, catalog_->TypeNames());
  objectTypeEditor_->Build();
  objectTypeEditor_->SetGridConstraints({kObjectTypeRow, kSubjectFieldColumn});
  subject->SetGridColumnResizable(kSubjectFieldColumn);

  column->Add<YORDlgLabel>({kSupportedTypesLabelRow, 0}, "SupportedTypesLabel");
  supportedTypeList_ = column->Add<YORDlgSelectorList>({kSupportedTypesRow, 0}, "SupportedTypeList");
  supportedTypeList_->SetVisibleTextWidth(kTypesWidth);
  supportedTypeList_->SetVisibleTextHeight(kTypesHeight);

  column->Add<YORDlgLabel>({kAttributesLabelRow, 0}, "AttributesLabel");
  attributes_.widget = column->Add<YORDlgSelectorList>({kAttributesRow, 0}, "AttributesList");
  attributes_.widget->SetVisibleTextWidth(kAttributesWidth);
  column->SetGridRowResizable(kAttributesRow);
  AddBrowseMenu(attributes_.widget, "Contextual1");
}

void YORVudTypeWizard::BuildFunctionColumn() {
  splitter_ = Add<YORDlgSplitter>({0, 1}, "Splitter", YORDlgVertical | YORDlgSplLiveSash);

  applicableFunctions_.widget = AddLabelledList(*splitter_, "FunctionsFrame", "FunctionsLabel", "FunctionsList");
  applicableFunctions_.widget->SetVisibleTextHeight(kFunctionsHeight);
  AddBrowseMenu(applicableFunctions_.widget, "Contextual2");

  outputFunctions_.widget = AddLabelledList(*splitter_, "OutputsFunctionFrame", "MethodsLabel", "MethodsList");
  outputFunctions_.widget->SetVisibleTextWidth(kMethodsWidth);
  AddBrowseMenu(outputFunctions_.widget, "Contextual3");
}

void YORVudTypeWizard::AddBrowseMenu(YORDlgSelectorList* list, const YORString& name) {
  auto* menu = list->Add<YORDlgContextualMenu>(name, YORDlgMenuPopUp);
  On(menu, [this, menu] { BuildContextualMenu(menu); });
}

void YORVudTypeWizard::PutCallbacks() {
  const YORNotification* doubleClick = YORDlgSelectorList::GetActivateNotification();
  On(objectTypeEditor_, objectTypeEditor_->GetNotification(), &YORVudTypeWizard::OnTypeChanged);
  On(supportedTypeList_, &YORVudTypeWizard::OnSupportedTypeListListSelection);
  On(supportedTypeList_, doubleClick, [this] { SendToFather(GetTypeChoiceNotification()); });
  On(attributes_.widget, &YORVudTypeWizard::ShowAttribute);
  On(attributes_.widget, doubleClick, [this] {
    // A header line chooses no attribute and is not reported.
    if (ChooseAttribute()) SendToFather(GetAttributeChoiceNotification());
  });
  for (const FunctionList* list : {&applicableFunctions_, &outputFunctions_}) {
    On(list->widget, [this, list] { ShowFunction(*list); });
    On(list->widget, doubleClick, [this, list] {
      ChooseFunction(*list);
      // Null for a header, and for a function whose signature the dictionary does not find.
      if (selectedMethod_) SendToFather(GetMethodChoiceNotification());
    });
  }
  On(this, GetWindCloseNotification(), [this] { SendToFather(GetWindCloseNotification()); });
}

YORNotification* YORVudTypeWizard::GetTypeChoiceNotification() const { return objectTypeEditor_->GetNotification(); }

YORIRymType_var YORVudTypeWizard::GetSelectedType() const {
  return YORParmDictionary::FindType(supportedTypeList_->GetSelectedText());
}

void YORVudTypeWizard::OnTypeChanged() {
  // Choosing a type ends the link with the object; otherwise Refresh would list the object's types
  // too.
  currentObject_ = nullptr;
  currentType_ = YORParmDictionary::FindType(objectTypeEditor_->GetText());
  Refresh();
}

void YORVudTypeWizard::OnObjectSelection(const YORBaseUnknown_var& object) {
  if (!object) return;
  currentObject_ = object;
  if (const YORIRymType_var type = TypeOf(object)) currentType_ = type;
  Refresh();
}

bool YORVudTypeWizard::OnStringSelection(const YORUnicodeString& text) {
  // The listed types are tried first, because selecting there keeps the current object, while the
  // type editor drops it through OnTypeChanged.
  if (const int line = supportedTypeList_->FindLine(text); line != YORNoLine) {
    supportedTypeList_->SetSelect(line, YORNotify::Yes);
    return true;
  }
  if (catalog_->HasType(text)) {
    objectTypeEditor_->SetText(text, YORNotify::Yes);
    return true;
  }
  BrowseFunction(text);
  // Also false when BrowseFunction found something: true means only that the text named a type.
  return false;
}

void YORVudTypeWizard::BrowseFunction(const YORUnicodeString& name) {
  const YORUnicodeString typeName = catalog_->TypeToBrowseFor(name);
  if (typeName.IsEmpty()) return;
  // This does not lead back here: the catalog answers only with names that pass HasType, so
  // OnStringSelection ends in one of its first two cases.
  if (typeName != supportedTypeList_->GetSelectedText()) OnStringSelection(typeName);
  BringIntoView(*outputFunctions_.widget, name);
  BringIntoView(*applicableFunctions_.widget, name);
}

void YORVudTypeWizard::Refresh() {
  // Without a type or an object the lists stay as they are; an object for which no type is known
  // only gets its alias shown.
  if (!currentType_ && !currentObject_) return;
  objectEditor_->SetText(AliasOf(currentObject_));
  if (!currentType_) return;

  // Set without a notification, as OnTypeChanged would drop the object.
  if (currentObject_) objectTypeEditor_->SetText(currentType_->Name());
  YORPuxServices::SetDialogPreference(kTypePreference, currentType_->Name());
  RefreshTypesList(YORVudTypeCatalog::WithSuperTypes(TypesToShow()));
}

Types YORVudTypeWizard::TypesToShow() const {
  const YORIInstance_var instance = currentObject_;
  if (!instance) return {currentType_};

  Types types = instance->GetAdditionalTypes();
  types.Append(currentType_);
  if (const YORIRymFeature_var feature = instance) types.Append(feature->GetFeatureType());
  return types;
}

void YORVudTypeWizard::RefreshTypesList(const Types& types) {
  supportedTypeList_->ClearLines();
  for (const YORIRymType_var& type : types) supportedTypeList_->AddLine(type->Name());
  supportedTypeList_->SetSelect(0);
  OnSupportedTypeListListSelection();
}

void YORVudTypeWizard::OnSupportedTypeListListSelection() {
  // Only the selected type and its ancestors count, not the other types in the list. A null type
  // is dropped by WithSuperTypes, which leaves the lists empty.
  const Types types = YORVudTypeCatalog::WithSuperTypes({GetSelectedType()});
  ListAttributes(types);
  ListFunctions(types);
}

void YORVudTypeWizard::ListAttributes(const Types& types) {
  attributes_.Clear();
  for (const YORIRymType_var& type : types) {
    const YORListVal<YORAttributeInfos> attributes = catalog_->GetAttributeInfos(type);
    // The header is added without an entry, so selecting it gives no attribute. It appears even if
    // none of the attributes is visible.
    if (!attributes.IsEmpty()) attributes_.Add(HeaderOf(type));
    for (const YORAttributeInfos& attribute : attributes) {
      // The owner is kept too, as ShowAttribute looks for help under its package and name.
      if (attribute.IsVisible) attributes_.Add(attribute.Name, Attribute{type, attribute});
    }
  }
}

// The lines of the functions are the catalog's, which the lists share: thousands are shown without a copy.
void YORVudTypeWizard::ListFunctions(const Types& types) {
  // A line and its entry belong together by position, so both vectors must grow in step; a header
  // has an empty entry.
  std::vector<YORDlgListControl::SharedCells> lines;
  std::vector<std::optional<const YORRymFunctionAsText*>> entries;
  const auto addAll = [&](const YORVudTypeCatalog::Functions& functions) {
    lines.reserve(lines.size() + functions.size());
    entries.reserve(entries.size() + functions.size());
    for (const YORVudTypeCatalog::Described* function : functions) {
      // Each line shares ownership of the whole catalog while pointing at one function's cells, so
      // the catalog lives as long as a list holds its lines.
      lines.emplace_back(catalog_, &function->line);
      entries.emplace_back(function);
    }
  };
  for (const YORIRymType_var& type : types) {
    const YORVudTypeCatalog::Functions& functions = catalog_->FunctionsTaking(type->Name());
    if (functions.empty()) continue;
    lines.push_back(std::make_shared<const YORDlgListControl::Cells>(YORDlgListControl::Cells{HeaderOf(type)}));
    entries.emplace_back();
    addAll(functions);
  }
  // Exchanged for empty vectors, as both are filled again for the second list.
  applicableFunctions_.Share(std::exchange(lines, {}), std::exchange(entries, {}));

  // The first is the selected type itself, since its ancestors come after it. Functions that
  // return an ancestor are not listed.
  if (!types.IsEmpty()) addAll(catalog_->FunctionsReturning(types.First()->Name()));
  outputFunctions_.Share(std::move(lines), std::move(entries));
}

const YORRymFunctionAsText* YORVudTypeWizard::ChooseFunction(const FunctionList& list) {
  const auto* entry = list.Selected();
  // Attribute and method exclude each other: choosing one clears the other, here and in
  // ChooseAttribute. A header line clears both.
  selectedAttribute_ = {};
  selectedMethod_ = entry ? YORVudTypeCatalog::FindMethod(**entry) : nullptr;
  return entry ? *entry : nullptr;
}

const YORVudTypeWizard::Attribute* YORVudTypeWizard::ChooseAttribute() {
  const Attribute* attribute = attributes_.Selected();
  selectedAttribute_ = attribute ? attribute->infos : YORAttributeInfos();
  selectedMethod_ = nullptr;
  return attribute;
}

void YORVudTypeWizard::ShowFunction(const FunctionList& list) {
  const YORRymFunctionAsText* function = ChooseFunction(list);
  if (!function) return;
  // The package is named only when the signature was found. Without a signature the help is still
  // set, but no tip appears.
  const YORUnicodeString package = selectedMethod_ && !function->packages.IsEmpty() ? function->packages.First() : "";
  SetContextualHelp(package, function->name);
  if (selectedMethod_)
    ShowInformation(selectedMethod_->DisplayText() + (package.IsEmpty() ? "" : "\nPackage: " + package));
}

void YORVudTypeWizard::ShowAttribute() {
  const Attribute* attribute = ChooseAttribute();
  if (!attribute) return;
  const YORUnicodeString package = YORGlobalFunctions::GetTypeDictionary()->PackageOf(attribute->owner);
  if (!package.IsEmpty()) SetContextualHelp(package, attribute->owner->Name(), attribute->infos.Name);
  ShowInformation(Describe(attribute->infos));
}

YORUnicodeString YORVudTypeWizard::Describe(const YORAttributeInfos& attribute) const {
  YORUnicodeString text = attribute.Type ? kTexts("AttrType", attribute.Type->Name()) : "";
  text += kTexts(attribute.IsWritable ? "ReadWrite" : "ReadOnly");

  // A value is read only from an instance; for a parameter or a bare type the text ends with the
  // access.
  const YORIInstance_var instance = currentObject_;
  if (!instance || !attribute.Type) return text;
  const YORRymValue value = YORGlobalFunctions::GetTypeDictionary()->AttributeValue(instance, attribute.Name);
  if (!value.IsSet()) return text;
  const YORUnicodeString shown = value.Show(attribute.Type);
  return text + "\n" + kTexts("Value", shown.IsEmpty() ? "\"\"" : shown, AliasOf(instance));
}

void YORVudTypeWizard::ShowInformation(const YORUnicodeString& text) {
  YORCommand* fatherc = GetFather();
  YOR_ASSERT(fatherc);
  auto* fatherDialog = dynamic_cast<YORDialog*>(fatherc);
  // Remembered before the box is shown, which may take the focus, and held weakly in case the
  // widget goes meanwhile. If the father is no dialog, only this wizard is searched; if no focus
  // is found, the object editor gets it.
  const YORWeak<YORDialog> focused = FocusWithin(fatherDialog ? *fatherDialog : *this);

  YORShowBox(YORMainWindow(GetFatherWindow()), "SmartShowAttribute", YORDlgNfyTip, text, text);
  (focused ? focused.get() : objectEditor_)->SetFocus();
}

// The items are made at each showing, and go with their callbacks when the menu is hidden.
void YORVudTypeWizard::BuildContextualMenu(YORDlgContextualMenu* menu) {
  // The member is emptied first, so no item is released twice. Destruction is delayed so that a
  // clicked item is not destroyed while its callback still runs.
  for (YORDialog* item : std::exchange(browseItems_, {})) {
    if (item) item->RequestDelayedDestruction();
  }
  if (!menu->IsShown()) return;
  // This also records the selected line as the choice, just as a click does.
  YORListValYORUnicodeString names = TypeNamesOfChoice(menu->GetParent());
  names.RemoveDuplicates();
  for (const YORUnicodeString& name : names) {
    if (name.IsEmpty() || name == supportedTypeList_->GetSelectedText()) continue;
    auto* item = menu->Add<YORDlgPushItem>(name.Utf8());
    item->SetTitle(kTexts("Browse", name));
    // The name is captured by copy, since the list of names ends with this call.
    On(item, [this, name] { OnStringSelection(name); });
    browseItems_.emplace_back(item);
  }
}

YORListValYORUnicodeString YORVudTypeWizard::TypeNamesOfChoice(const YORDialog* list) {
  if (list == attributes_.widget) {
    const Attribute* attribute = ChooseAttribute();
    if (!attribute || !attribute->infos.Type) return {};
    return {attribute->infos.Type->Name()};
  }
  const YORRymFunctionAsText* function =
      ChooseFunction(list == outputFunctions_.widget ? outputFunctions_ : applicableFunctions_);
  if (!function) return {};
  // For f(Point, Point) returning Line the names are Point, Point, Line; the caller drops the
  // repeat and, while Point is browsed, offers only Line.
  YORListValYORUnicodeString names = function->argumentTypeNames;
  names.Append(function->resultTypeName);
  return names;
}
