#include "Quillbook/tools/YORPuxCommentURLDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/tools/YORPuxAllURL.h"

namespace {

using UserMode = YORPuxURL::UserMode;
using CBMode = YORPuxURL::CBMode;
using VisuMode = YORPuxURL::VisuMode;

constexpr YORMsgCatalog kTexts("YORPuxCommentURLDlg");
constexpr const char* kDialogName = "YORCommentURLDialog";
constexpr YORDlgStyle kDialogStyle = YORDlgWndOK | YORDlgGridLayout;
constexpr int kSummaryPage = 1;

bool HasUserInfo(const YORIAllowUserInfo_var& object) {
  return object && (!object->GetComment().IsEmpty() || !object->GetURLs().IsEmpty());
}

YORPuxURL& AddUrlFrame(YORDialog& parent, UserMode user, CBMode following, VisuMode parts,
                       const YORIAllowUserInfo_var& object) {
  auto* frame = new YORPuxURL(&parent, user, following, parts, object);
  parent.Attach4Sides(frame);
  frame->Build();
  return *frame;
}

bool SelectionHasNothingToShow() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  if (editor->GetCSO()->GetSize() == 0) return true;
  const YORIAllowUserInfo_var selected = editor->GetCSO()->Elements().First().Leaf();
  return selected && !HasUserInfo(selected);
}

}  // namespace

YORPuxCommentURLDlg::YORPuxCommentURLDlg(YORDialog* opener, const YORIAllowUserInfo_var& object, const YORString& mode)
    : YORFrmDialog(opener ? opener->GetFatherWindow() : YORMainWindow(), kDialogName, kDialogStyle),
      mode_(mode),
      opener_(opener) {
  const bool opens = !_bCommentURLDlgAlreadyLaunched && object && ShortBuild(object);
  opens ? Open() : RequestDelayedDestruction();
}

YORPuxCommentURLDlg::YORPuxCommentURLDlg(void* mode)
    : YORFrmDialog(YORMainWindow(), kDialogName, kDialogStyle),
      mode_(mode ? *static_cast<const YORString*>(mode) : YORString()) {
  if (_bCommentURLDlgAlreadyLaunched) {
    RequestDelayedDestruction();
    return;
  }
  YOREditorContext::current_.ResetRoot();
  if (YOREditorContext::current_.GetRoot()) {
    YORPuxCommentURLDlg::Build();
    Open();
  } else {
    YORCommandHeader::SetAvailability("CommentURLHead", false);
    RequestDelayedDestruction();
  }
}

YORPuxCommentURLDlg::~YORPuxCommentURLDlg() { GiveWay(); }

void YORPuxCommentURLDlg::Build() {
  auto* tabs = Add<YORDlgTabContainer>("CommentURLPane");
  Attach4Sides(tabs);
  auto* urlPage = tabs->Add<YORDlgTabPage>("URLs & Comment");
  urlPage->SetTitle(kTexts("URLComment"));
  auto* summaryPage = tabs->Add<YORDlgTabPage>("Summary");
  summaryPage->SetTitle(kTexts("Summary"));

  auto* summary = new YORPuxAllURL(summaryPage);
  summaryPage->Attach4Sides(summary);
  if (mode_ == kEditingMode || mode_ == kUserMode) {
    const UserMode user = mode_ == kEditingMode ? UserMode::Editing : UserMode::Reading;
    AddUrlFrame(*urlPage, user, CBMode::FollowsSelection, VisuMode::Both, nullptr).SetAllURLFrame(summary);
  }
  summary->Build();
  if (mode_ == kUserMode && SelectionHasNothingToShow()) tabs->SetSelectedPage(kSummaryPage);
}

// False when there is nothing to show, because the object's one address has been opened instead.
bool YORPuxCommentURLDlg::ShortBuild(const YORIAllowUserInfo_var& object) {
  const YORListVal<YORUserURL> urls = object->GetURLs();
  if (mode_ == kEditingMode) {
    AddUrlFrame(*this, UserMode::Editing, CBMode::FollowsSelection, VisuMode::Both, object);
  } else if (!object->GetComment().IsEmpty()) {
    AddUrlFrame(*this, UserMode::Reading, CBMode::Fixed, urls.IsEmpty() ? VisuMode::Comment : VisuMode::Both, object);
  } else if (urls.Size() == 1 && YOROpenAddress(urls.First().address)) {
    SendNotification(opener_, GetDiaOKNotification());
    return false;
  } else {
    AddUrlFrame(*this, UserMode::Reading, CBMode::Fixed, VisuMode::URLs, object);
  }
  return true;
}

void YORPuxCommentURLDlg::Open() {
  SetTitle(kTexts("TitleContainer"));
  SetFather(nullptr);
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) editor->Attach(this);
  On(this, GetDiaOKNotification(), &YORPuxCommentURLDlg::OnOkNotification);
  On(this, GetWindCloseNotification(), &YORPuxCommentURLDlg::OnOkNotification);
  _bCommentURLDlgAlreadyLaunched = isTheOpenOne_ = true;
  Show();
}

void YORPuxCommentURLDlg::OnOkNotification() {
  GiveWay();
  if (opener_) SendNotification(opener_, GetDiaOKNotification());
  RequestDelayedDestruction();
}

void YORPuxCommentURLDlg::GiveWay() {
  if (std::exchange(isTheOpenOne_, false)) _bCommentURLDlgAlreadyLaunched = false;
}

YORPuxCommentURLButton::YORPuxCommentURLButton(YORDialog* father, const YORString& name, YORDlgStyle style)
    : YORDlgPushButton(father, name, style) {
  SetIconName("I_URL");
  SetShortHelp(kTexts("Button.ShortHelp"));
  On(this, &YORPuxCommentURLButton::OnPushButtonPushBActivateNotification);
}

void YORPuxCommentURLButton::SetAllowUserInfo(const YORIAllowUserInfo_var& object) {
  object_ = object;
  SetSensitive(Edits() ? static_cast<bool>(object) : HasUserInfo(object));
}

void YORPuxCommentURLButton::OnPushButtonPushBActivateNotification() {
  if (!object_) return;
  auto* dialog = new YORPuxCommentURLDlg(this, object_, Edits() ? YORPuxCommentURLDlg::kEditingMode : "");
  if (dialog->IsDestructionRequested()) return;
  SetSensitive(false);
  On(dialog, dialog->GetDiaOKNotification(), [this] { SetSensitive(true); });
}
