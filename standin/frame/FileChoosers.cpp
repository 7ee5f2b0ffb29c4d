/*
 * Implements a file dialog for opening or saving, with a folder field, an entry list, a name field
 * and a filter. The widgets hold the typed name and the chosen filter, while folder_ holds the
 * folder; Selection() joins them afresh whenever a path is needed. A change of folder or filter
 * ends in ListFolder, which redraws from that state. OK goes through OnOK, which may enter a
 * folder, refuse or ask before it tells the father, and an accepted folder is kept in the host's
 * state for the next dialog.
 */
#include "Quillbook/host/frame/FileChoosers.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame.h"
#include "Quillbook/host/toolkit.h"
#include "standin/documents/FileId.h"
#include "standin/host/Host.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr YORMsgCatalog kTexts("FileChooser");
constexpr const char* kAllFiles = "*.*";
// Ends a folder's entry in the list. A file name cannot contain it, so the handlers tell folders
// from files by this ending alone.
constexpr const char* kFolderMark = "/";
constexpr int kListWidth = 50;
constexpr int kListHeight = 12;

struct LastChoice : HostState {
  fs::path folder;
};

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// That of the last choice, else that of the current document, else the working directory.
fs::path StartingFolder() {
  // Empty at first, and an empty path is no folder, so the first dialog goes on to the document. A
  // remembered folder may also have gone since.
  if (const fs::path& last = Host::State<LastChoice>().folder; IsFolder(last)) return last;
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  const fs::path folder = fs::path(editor ? editor->GetDocument()->StorageName().Utf8() : "").parent_path();
  return IsFolder(folder) ? folder : fs::current_path();
}

bool Matches(const std::string& name, const YORUnicodeString& patterns) {
  return std::ranges::any_of(patterns.Split(";"), [&](const YORUnicodeString& pattern) {
    // As a plain pattern, *.* would miss a name without a dot such as README, so it is made to
    // match everything. Otherwise case is ignored: Gear.PART fits *.part;*.product.
    return pattern == kAllFiles || fnmatch(pattern.Utf8().c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  });
}

// The folders, then the files that match; each by name, and none that is hidden.
YORListValYORUnicodeString EntriesOf(const fs::path& folder, const YORUnicodeString& patterns) {
  YORListValYORUnicodeString folders;
  YORListValYORUnicodeString files;
  std::error_code error;
  // A folder that cannot be read gives an empty list, and an error midway keeps what was read so
  // far.
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.')) continue;
    if (IsFolder(*entry)) {
      folders.Append(name + kFolderMark);
    } else if (Matches(name, patterns)) {
      files.Append(name);
    }
  }
  std::ranges::sort(folders, {}, &YORUnicodeString::ToLower);
  std::ranges::sort(files, {}, &YORUnicodeString::ToLower);
  folders.AppendAll(files);
  return folders;
}

// Documents are files here, so this one dialog serves as both choosers.
class FileChooser : public YORIDocChooser {
  YOR_RESOURCES(FileChooser, YORIDocChooser)
  FileChooser(YORDialog* parent, const YORString& name, bool saves)
      : YORIDocChooser(parent, name, YORDlgWndModal | YORDlgWndOKCancel | YORDlgWndButtonsBelow | YORDlgGridLayout),
        saves_(saves) {
    SetTitle(kTexts(saves_ ? "SaveTitle" : "OpenTitle"));
    SetButtonTitle(YORDlgButton::OK, kTexts(saves_ ? "Save" : "Open"));
    BuildWidgets();
    BindWidgets();
    // Comes last, since it fills the combo and the list that BuildWidgets makes; folder_ already
    // has its value from its initializer.
    SetFilters({});
  }

  void SetFilters(std::vector<YORFileFilter> filters) override {
    filters_ = std::move(filters);
    // Patterns() indexes this vector by the combo's selected line, so it is not left empty, and
    // each filter gets one line in the same order.
    if (filters_.empty()) filters_.push_back({kTexts("AllFiles"), kAllFiles});
    filter_->ClearLines();
    for (const YORFileFilter& filter : filters_) filter_->AddLine(kTexts("FilterLine", filter.name, filter.pattern));
    ListFolder();
  }

  void SetFilterIndex(int index) override {
    filter_->SetSelect(index);
    ListFolder();
  }
  int GetFilterIndex() const override { return filter_->GetSelect(); }

  void SetDirectory(const YORUnicodeString& directory) override { Enter(directory.Utf8()); }
  void SetFileName(const YORUnicodeString& name) override { name_->SetText(name); }
  // Besides the checks in PassesChecks, this turns off the extension that Selection() adds.
  void LeaveChecksToFather() override { checks_ = false; }

  YORUnicodeString GetSelection() const override { return Selection().string(); }
  YORUnicodeString GetDirectory() const override { return Selection().parent_path().string(); }

  YORListVal<YORIDocId_var> GetChosenDocuments() const override {
    if (!Exists(Selection()) || IsFolder(Selection())) return {};
    return {YORMake<FileId>(GetSelection().Utf8())};
  }

  void SetVisibility(YORVisibility visibility) override {
    YORIDocChooser::SetVisibility(visibility);
    if (IsShown()) name_->SetFocus();
  }

 private:
  void BuildWidgets() {
    Add<YORDlgLabel>({0, 0}, "FolderLabel");
    folderField_ = Add<YORDlgEditor>({0, 1}, "Folder");
    On(Add<YORDlgPushButton>({0, 2}, "ParentFolder"), [this] { Enter(".."); });
    entries_ = Add<YORDlgSelectorList>({.row = 1, .columnSpan = 3}, "Files");
    entries_->SetVisibleTextWidth(kListWidth);
    entries_->SetVisibleTextHeight(kListHeight);
    Add<YORDlgLabel>({2, 0}, "FileNameLabel");
    name_ = Add<YORDlgEditor>({.row = 2, .column = 1, .columnSpan = 2}, "FileName");
    Add<YORDlgLabel>({3, 0}, "FilterLabel");
    filter_ = Add<YORDlgCombo>({.row = 3, .column = 1, .columnSpan = 2}, "Filter", YORDlgCmbDropDown);
    SetGridRowResizable(1);
    SetGridColumnResizable(1);
  }

  void BindWidgets() {
    On(folderField_, [this] { SetDirectory(folderField_->GetText()); });
    On(filter_, &FileChooser::ListFolder);
    On(entries_, &FileChooser::OnEntrySelected);
    On(entries_, entries_->GetActivateNotification(), &FileChooser::OnEntryActivated);
    On(this, GetDiaOKNotification(), &FileChooser::OnOK);
    On(this, GetWindCloseNotification(), [this] { Notify(GetDiaCANCELNotification()); });
  }

  const YORUnicodeString& Patterns() const { return filters_[GetFilterIndex()].pattern; }

  fs::path Selection() const {
    fs::path file = (folder_ / name_->GetText().Utf8()).lexically_normal();
    // Saving Gear under the filter *.part gives Gear.part, while Gear.v2 has an extension and
    // stays as it is. With an empty name the path ends in a slash and has no file name, so nothing
    // is added.
    if (checks_ && saves_ && file.has_filename() && !file.has_extension()) file += FilterExtension();
    return file;
  }

  std::string FilterExtension() const {
    // Only the first pattern counts: *.part;*.product gives .part. Without the exception, *.*
    // would give the extension .* itself.
    const YORUnicodeString pattern = Patterns().Split(";").First();
    return pattern == kAllFiles ? std::string() : fs::path(pattern.Utf8()).extension().string();
  }

  // What is no folder leaves it where it is.
  void Enter(const fs::path& folder) {
    // The empty last part adds a slash, which is all that parent_path() then drops: /a/b with ..
    // becomes /a/b/../, then /a/, then /a. An absolute folder replaces folder_ altogether.
    if (IsFolder(folder_ / folder)) folder_ = (folder_ / folder / "").lexically_normal().parent_path();
    // Also runs after a failed move, so that the folder field shows folder_ again instead of the
    // rejected text.
    ListFolder();
  }

  void ListFolder() {
    folderField_->SetText(folder_.string());
    entries_->SetLines(EntriesOf(folder_, Patterns()));
  }

  void OnEntrySelected() {
    const YORUnicodeString& entry = entries_->GetSelectedText();
    if (!entry.IsEmpty() && !entry.EndsWith(kFolderMark)) name_->SetText(entry);
  }

  void OnEntryActivated() {
    const YORUnicodeString entry = entries_->GetSelectedText();
    if (entry.EndsWith(kFolderMark)) return Enter(entry.Utf8());
    // The name field is not set here; this relies on OnEntrySelected having copied the entry into
    // it.
    if (!entry.IsEmpty()) Notify(GetDiaOKNotification());
  }

  void OnOK() {
    if (const std::string name = name_->GetText().Utf8(); !name.empty() && IsFolder(folder_ / name)) {
      // Cleared because the name has served as a folder; left in place, the next OK would look for
      // it again inside that folder.
      name_->SetText({});
      return Enter(name);
    }
    // Applies even when the father does the checks: new/Gear is refused while there is no folder
    // new.
    if (!IsFolder(Selection().parent_path())) return Refuse(kTexts("NoSuchFolder", GetDirectory()));
    if (checks_ && !PassesChecks()) return;
    Host::State<LastChoice>().folder = Selection().parent_path();
    SendToFather(GetDiaOKNotification());
  }

  bool PassesChecks() {
    // OK with an empty name does nothing and leaves the dialog open.
    if (name_->GetText().IsEmpty()) return false;
    const bool exists = Exists(Selection());
    // Saving asks only when the file exists, and any answer but Yes keeps the dialog open.
    if (saves_) return !exists || YORAskQuestion(kTexts("Overwrite", GetSelection()), GetTitle()) == YORAnswer::Yes;
    if (!exists) Refuse(kTexts("NoSuchFile", GetSelection()));
    return exists;
  }

  void Refuse(const YORUnicodeString& reason) const { YORShowWarning(reason, GetTitle()); }

  const bool saves_;
  bool checks_ = true;
  fs::path folder_ = StartingFolder();
  std::vector<YORFileFilter> filters_;
  YORDlgEditor* folderField_ = nullptr;
  YORDlgSelectorList* entries_ = nullptr;
  YORDlgEditor* name_ = nullptr;
  YORDlgCombo* filter_ = nullptr;
};

}  // namespace
}  // namespace standin

YORIFmuDialogBox* YORFileMenuMethods::CreateCurrentDocEnvDialogBox(YORDialog* parent, const YORString& name,
                                                                   YORDlgStyle style) {
  // A style without the save bit gives an open dialog.
  return new standin::FileChooser(parent, name, style & YORDlgFileSave);
}

YORIDocChooser* YORFileMenuMethods::CreateDocChooser(YORDialog* parent, const YORString& name, YORDlgStyle) {
  return new standin::FileChooser(parent, name, false);
}
