#include "Quillbook/formula-dialog/YORPuxParamLockDlg.h"

#include <algorithm>
#include <utility>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/registration/Traces.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxParamLockDlg");

enum GridRow { kLabelRow, kEditorRow };
constexpr int kColumns = 2;

void AppendIfParameter(YORListVal<YORIRymParm_var>& parameters, YORIRymParm_var parameter) {
  if (parameter) parameters.Append(std::move(parameter));
}

// The picked parameter, the one that a picked constraint stands for, or those that a picked publisher shows. Each is
// taken hold of once, since a publisher may show thousands.
void AppendParametersOn(const YORPathElement& path, YORListVal<YORIRymParm_var>& parameters) {
  if (YORIRymParm_var parameter = path.Find<YORIRymParm>()) return parameters.Append(std::move(parameter));
  if (const YORIParmSelector_var selector = path.Find<YORIParmSelector>()) {
    return AppendIfParameter(parameters, selector->GetSelectedParameter());
  }
  for (const YORBaseUnknown_var& object :
       YOREditorContext::current_.VisibleParameters(path.Find<YORIParmPublisher>())) {
    AppendIfParameter(parameters, object);
  }
}

// Each object once, as its first occurrence, told apart by identity alone.
void DropRepeats(YORListVal<YORIRymParm_var>& parameters) {
  YORVudAddressIndex met;
  met.Reserve(static_cast<std::size_t>(parameters.Size()));
  parameters.RemoveIf([&](const YORIRymParm_var& parameter) { return !met.TryAdd(parameter.Object(), 0).second; });
}

}  // namespace

YORPuxParamLockDlg::YORPuxParamLockDlg(YORDialog* father, YORString name, bool lock, bool visible, YORDlgStyle style)
    : YORRymSelectionDlg(father, std::move(name), style), lock_(lock), visible_(visible) {
  YORParameterLockTrace.Print("YORPuxParamLockDlg - Constructor");
}

YORPuxParamLockDlg::~YORPuxParamLockDlg() { YORParameterLockTrace.Print("YORPuxParamLockDlg - Destructor"); }

void YORPuxParamLockDlg::Build() {
  SetTitle(kTexts(lock_ ? "LockTitle" : "UnlockTitle"));
  Add<YORDlgLabel>({.row = kLabelRow, .columnSpan = kColumns}, "LockParamLabel")
      ->SetTitle(kTexts(lock_ ? "LockParamLabel.Title" : "UnLockParamLabel.Title"));
  editor_ = Add<YORDlgEditor>({.row = kEditorRow, .columnSpan = kColumns}, "LockParamEditor",
                              YORDlgEdtReadOnly | YORDlgEdtMultiline);
  SetGridRowResizable(kEditorRow);
  SetGridColumnResizable(1);
  On(this, GetDiaOKNotification(), &YORPuxParamLockDlg::OnOK);

  FillFromSelection();
  SetShown(visible_);
  YORRymSelectionDlg::Build();
}

void YORPuxParamLockDlg::FillFromSelection() {
  for (const YORPathElement& path : YORSelectedPaths()) AppendParametersOn(path, parameters_);
  DropRepeats(parameters_);
  UpdateList();
}

void YORPuxParamLockDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (parameter) Toggle({parameter});
}

void YORPuxParamLockDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  Toggle(YOREditorContext::current_.VisibleParameters(publisher));
}

// Publishers hold thousands of parameters: they are told apart by identity alone, and only those that join the list
// are asked for their parameter interface. Each picked object counts once, as its first occurrence. The picked list
// is read before the list of names is updated, so it may be one that the editor context keeps.
void YORPuxParamLockDlg::Toggle(const YORListValYORBaseUnknown_var& picked) {
  YORVudAddressIndex picks;
  picks.Reserve(static_cast<std::size_t>(picked.Size()));
  std::vector<bool> isTaken;
  isTaken.reserve(static_cast<std::size_t>(picked.Size()));
  for (const YORBaseUnknown_var& object : picked) {
    if (picks.TryAdd(object.Object(), static_cast<int>(isTaken.size())).second) isTaken.push_back(false);
  }
  // True the first time `object` is asked for, if it was picked.
  const auto take = [&](const YORBaseUnknown* object) {
    const auto [number, isNew] = picks.TryAdd(object, -1);
    if (isNew || number < 0 || isTaken[number]) return false;
    isTaken[number] = true;
    return true;
  };
  parameters_.RemoveIf([&](const YORIRymParm_var& listed) { return take(listed.Object()); });
  for (const YORBaseUnknown_var& object : picked) {
    if (!take(object.Object())) continue;
    if (const YORIRymParm_var parameter = object) parameters_.Append(parameter);
  }
  UpdateList();
  ValidateIfInvisible();
}

void YORPuxParamLockDlg::UpdateList() {
  if (!editor_) return;
  const YORIParmPublisher_var root = YOREditorContext::current_.ResetRoot();
  if (root != namesRoot_) {
    nameNumbers_ = {};
    nameSpans_.clear();
    namesText_.clear();
    namedParameters_.clear();
    namesRoot_ = root;
  }
  std::u32string lines;
  bool isFirst = true;
  for (const int number : NameNewcomers(root)) {
    if (!std::exchange(isFirst, false)) lines += U'\n';
    lines += std::u32string_view(namesText_).substr(nameSpans_[number].start, nameSpans_[number].length);
  }
  editor_->SetText(YORUnicodeString(std::move(lines)));
}

std::vector<int> YORPuxParamLockDlg::NameNewcomers(const YORIParmPublisher_var& root) {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(parameters_.Size()));
  nameNumbers_.Reserve(nameSpans_.size() + static_cast<std::size_t>(parameters_.Size()));
  for (const YORIRymParm_var& parameter : parameters_) {
    const auto [number, isNew] = nameNumbers_.TryAdd(parameter.Object(), static_cast<int>(nameSpans_.size()));
    numbers.push_back(number);
    if (!isNew) continue;
    const YORUnicodeString name = parameter->RelativeName(root);
    nameSpans_.push_back({namesText_.size(), name.Characters().size()});
    namesText_ += name.Characters();
    namedParameters_.emplace_back(parameter);
  }
  return numbers;
}

void YORPuxParamLockDlg::ValidateIfInvisible() {
  if (!visible_) Notify(GetDiaOKNotification());
}

void YORPuxParamLockDlg::OnOK() {
  for (const YORIRymParm_var& parameter : parameters_) parameter->SetLocked(lock_);
  SendToFather(GetDiaOKNotification());
  RequestDelayedDestruction();
}
