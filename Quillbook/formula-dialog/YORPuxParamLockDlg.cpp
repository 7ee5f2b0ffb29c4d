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

YORListValYORBaseUnknown_var ParametersOn(const YORPathElement& path) {
  if (const YORIRymParm_var parameter = path.Find<YORIRymParm>()) return {parameter};
  if (const YORIParmSelector_var selector = path.Find<YORIParmSelector>()) return {selector->GetSelectedParameter()};
  return YORParmDictionary::VisibleParms(path.Find<YORIParmPublisher>(), /*recursively=*/true);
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
  for (const YORPathElement& path : YORSelectedPaths()) parameters_.AppendAll(YOROnly<YORIRymParm>(ParametersOn(path)));
  parameters_.RemoveDuplicates();
  UpdateList();
}

void YORPuxParamLockDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (parameter) Toggle({parameter});
}

void YORPuxParamLockDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  publisherParameters_ = YORParmDictionary::VisibleParms(publisher, /*recursively=*/true);
  Toggle(publisherParameters_);
}

// Publishers hold thousands of parameters: they are told apart by identity alone, and only those that join the list
// are asked for their parameter interface. Each picked object counts once, as its first occurrence.
void YORPuxParamLockDlg::Toggle(const YORListValYORBaseUnknown_var& picked) {
  struct Pick {
    const YORBaseUnknown* object;
    bool isTaken;
  };
  std::vector<Pick> picks;
  picks.reserve(picked.size());
  for (const YORBaseUnknown_var& object : picked) picks.push_back({object.Object(), false});
  std::ranges::sort(picks, {}, &Pick::object);
  // True the first time `object` is asked for, if it was picked.
  const auto take = [&](const YORBaseUnknown* object) {
    const auto found = std::ranges::lower_bound(picks, object, {}, &Pick::object);
    return found != picks.end() && found->object == object && !std::exchange(found->isTaken, true);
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
    nameSpans_.clear();
    namesText_.clear();
    namedParameters_.clear();
    namesRoot_ = root;
  }
  NameNewcomers(root);
  std::u32string lines;
  bool isFirst = true;
  for (const YORIRymParm_var& parameter : parameters_) {
    if (!std::exchange(isFirst, false)) lines += U'\n';
    lines += NameOf(parameter.Object());
  }
  editor_->SetText(YORUnicodeString(std::move(lines)));
}

void YORPuxParamLockDlg::NameNewcomers(const YORIParmPublisher_var& root) {
  const std::size_t named = nameSpans_.size();
  for (const YORIRymParm_var& parameter : parameters_) {
    const YORBaseUnknown* object = parameter.Object();
    const auto known =
        std::ranges::lower_bound(nameSpans_.begin(), nameSpans_.begin() + named, object, {}, &NameSpan::object);
    if (known != nameSpans_.begin() + named && known->object == object) continue;
    const YORUnicodeString name = parameter->RelativeName(root);
    nameSpans_.push_back({object, namesText_.size(), name.Characters().size()});
    namesText_ += name.Characters();
    namedParameters_.emplace_back(parameter);
  }
  std::ranges::sort(nameSpans_.begin() + named, nameSpans_.end(), {}, &NameSpan::object);
  std::ranges::inplace_merge(nameSpans_, nameSpans_.begin() + named, {}, &NameSpan::object);
}

std::u32string_view YORPuxParamLockDlg::NameOf(const YORBaseUnknown* object) const {
  const auto found = std::ranges::lower_bound(nameSpans_, object, {}, &NameSpan::object);
  return std::u32string_view(namesText_).substr(found->start, found->length);
}

void YORPuxParamLockDlg::ValidateIfInvisible() {
  if (!visible_) Notify(GetDiaOKNotification());
}

void YORPuxParamLockDlg::OnOK() {
  for (const YORIRymParm_var& parameter : parameters_) parameter->SetLocked(lock_);
  SendToFather(GetDiaOKNotification());
  RequestDelayedDestruction();
}
