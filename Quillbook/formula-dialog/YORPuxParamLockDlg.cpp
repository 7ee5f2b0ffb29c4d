#include "Quillbook/formula-dialog/YORPuxParamLockDlg.h"

#include <unordered_set>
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
// are asked for their parameter interface.
void YORPuxParamLockDlg::Toggle(const YORListValYORBaseUnknown_var& picked) {
  std::unordered_set<const YORBaseUnknown*> joining;
  joining.reserve(picked.size());
  for (const YORBaseUnknown_var& object : picked) joining.insert(object.Object());
  parameters_.RemoveIf([&](const YORIRymParm_var& listed) { return joining.erase(listed.Object()) > 0; });
  for (const YORBaseUnknown_var& object : picked) {
    if (!joining.erase(object.Object())) continue;
    if (const YORIRymParm_var parameter = object) parameters_.Append(parameter);
  }
  UpdateList();
  ValidateIfInvisible();
}

void YORPuxParamLockDlg::UpdateList() {
  if (!editor_) return;
  const YORIParmPublisher_var root = YOREditorContext::current_.ResetRoot();
  if (root != namesRoot_) {
    names_.clear();
    namesRoot_ = root;
  }
  YORUnicodeString lines;
  bool isFirst = true;
  for (const YORIRymParm_var& parameter : parameters_) {
    auto [named, isNew] = names_.try_emplace(parameter.Object());
    if (isNew) named->second = {parameter, parameter->RelativeName(root)};
    if (!std::exchange(isFirst, false)) lines += U'\n';
    lines += named->second.name;
  }
  editor_->SetText(lines);
}

void YORPuxParamLockDlg::ValidateIfInvisible() {
  if (!visible_) Notify(GetDiaOKNotification());
}

void YORPuxParamLockDlg::OnOK() {
  for (const YORIRymParm_var& parameter : parameters_) parameter->SetLocked(lock_);
  SendToFather(GetDiaOKNotification());
  RequestDelayedDestruction();
}
