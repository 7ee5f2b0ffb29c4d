#include "Quillbook/tools/YORPuxAllURL.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/Names.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxAllURL");
constexpr int kUrlPage = 0;

enum Column { kNameColumn, kSummaryColumn, kFoundColumn, kColumnCount };

enum GridRow { kListRow, kSearchRow };
constexpr int kSearchFieldColumn = 1;

// The words of a summary, looked up once for a whole list.
struct SummaryWords {
  YORUnicodeString urls = " " + kTexts("URL");
  YORUnicodeString comment = "1 " + kTexts("Comment");
};

// Empty for an object with neither URL nor comment.
YORUnicodeString SummaryOf(const YORIAllowUserInfo_var& object, const SummaryWords& words = {}) {
  YORUnicodeString summary;
  if (const int count = object->GetURLs().Size()) summary = YORUnicodeString::FromNumber(count) + words.urls;
  if (!object->GetComment().IsEmpty()) summary += (summary.IsEmpty() ? YORUnicodeString() : " + ") + words.comment;
  return summary;
}

YORDlgMultiList::Cells LineOf(const YORIAllowUserInfo_var& object, const YORUnicodeString& summary) {
  return {YORRymParmServices::GetObjectPathname(object), summary, {}};
}

bool Mentions(const YORIAllowUserInfo_var& object, const YORUnicodeString& lowerCaseKey) {
  const auto holdsKey = [&](const YORUnicodeString& text) { return text.ToLower().Contains(lowerCaseKey); };
  return holdsKey(object->GetComment()) || std::ranges::any_of(object->GetURLs(), [&](const YORUserURL& url) {
           return holdsKey(url.address) || holdsKey(url.name);
         });
}

}  // namespace

YORPuxAllURL::YORPuxAllURL(YORDialog* parent) : YORDlgFrame(parent, "YORPuxAllURL", YORBorderlessGridFrame) {}

void YORPuxAllURL::Build() {
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);
  list_ = Add<YORDlgMultiList>({kListRow, 0}, "MultiListURL", YORDlgLstMultiSelect);
  list_->SetColumnTitles({kTexts("MultiListURL.ColumnTitleName"), kTexts("MultiListURL.ColumnTitleSummary"),
                          kTexts("MultiListURL.ColumnTitleSearch")});
  list_->SetVisibleColumnCount(kColumnCount);

  auto* search = Add<YORDlgFrame>({kSearchRow, 0}, "Frame002", YORBorderlessGridFrame);
  On(search->Add<YORDlgPushButton>({0, 0}, "PushButtonSearch"), &YORPuxAllURL::OnSearch);
  searchField_ = search->Add<YORDlgEditor>({0, kSearchFieldColumn}, "EditorSearch");
  search->SetGridColumnResizable(kSearchFieldColumn);

  On(list_, &YORPuxAllURL::OnLineSelected);
  On(list_, list_->GetActivateNotification(), &YORPuxAllURL::OnLineActivated);
  if (editor_) AddCallback(this, editor_->GetCSO(), YORCSO::ChangedEvent(), &YORPuxAllURL::FollowSelection);
  Fill();
  FollowSelection();
}

void YORPuxAllURL::RefreshLine(const YORIAllowUserInfo_var& object) {
  const YORUnicodeString summary = SummaryOf(object);
  const int position = objects_.Locate(object);
  if (position && summary.IsEmpty()) {
    objects_.RemovePosition(position);
    list_->RemoveLine(position - 1);
  } else if (position) {
    list_->SetLine(position - 1, LineOf(object, summary));
  } else if (!summary.IsEmpty()) {
    objects_.Append(object);
    list_->AddLine(LineOf(object, summary));
  }
}

void YORPuxAllURL::Fill() {
  YOREditorContext::current_.ResetRoot();
  const YORIParmPublisher_var root = YOREditorContext::current_.GetRoot();
  if (!root) return;
  const YORListValYORBaseUnknown_var found = root->GetAllChildren(YORIAllowUserInfo::Id());
  std::unordered_set<const YORBaseUnknown*> met;  // an object may be reached by more than one way
  met.reserve(found.Size());
  const SummaryWords words;
  for (const YORIAllowUserInfo_var object : found) {
    if (!met.insert(object.Object()).second) continue;
    const YORUnicodeString summary = SummaryOf(object, words);
    if (summary.IsEmpty()) continue;
    objects_.Append(object);
    list_->AddLine(LineOf(object, summary));
  }
}

void YORPuxAllURL::FollowSelection() {
  if (!editor_) return;
  const YORListValYORPathElement& selection = editor_->GetCSO()->Elements();
  const YORIAllowUserInfo_var selected = selection.IsEmpty() ? nullptr : selection.First().Leaf();
  if (!selected) return list_->ClearSelect();
  if (const int position = objects_.Locate(selected)) list_->SetSelectedLines({position - 1}, YORNotify::Yes);
}

void YORPuxAllURL::OnLineSelected() {
  if (!editor_) return;
  indicators_.Clear();
  YORListValYORPathElement paths;
  for (const int line : list_->GetSelectedLines()) {
    indicators_.Show(objects_[line + 1], [](const YORUnicodeString& address) { YOROpenAddress(address); });
    paths.Append(YORPuxServices::buildPathElement(objects_[line + 1]));
  }
  editor_->GetPSO()->SetElements(paths);
}

void YORPuxAllURL::OnLineActivated() {
  if (!editor_ || list_->GetSelect() == YORNoLine) return;
  editor_->GetCSO()->SetElements({YORPuxServices::buildPathElement(objects_[list_->GetSelect() + 1])});
  if (auto* tabs = dynamic_cast<YORDlgTabContainer*>(GetParent()->GetParent())) tabs->SetSelectedPage(kUrlPage);
}

void YORPuxAllURL::OnSearch() {
  const YORUnicodeString key = searchField_->GetText().ToLower();
  const YORUnicodeString yes = kTexts("YesFound");
  int firstFound = YORNoLine;
  for (int line = 0; line < objects_.Size(); ++line) {
    const bool found = Mentions(objects_[line + 1], key);
    list_->SetColumnItem(kFoundColumn, line, found ? yes : YORUnicodeString());
    if (found && firstFound == YORNoLine) firstFound = line;
  }
  if (firstFound != YORNoLine) list_->SetSelectedLines({firstFound}, YORNotify::Yes);
}
