/*
 * Carries out the File menu's actions on the session's documents, inside the command loop. Saving
 * may need a file chooser, which returns before the user has answered, so the work is chained:
 * SaveEach saves one document and hands on the remainder as a closure. Closing and quitting go
 * through SecureChanges, which asks, ends running commands if there is something to save, and
 * saves before the final step. A cancel or a failed save drops the chain, and with it that final
 * step.
 */
#include "standin/frame/FileMenu.h"

#include "Quillbook/host/frame/FileChoosers.h"
#include "standin/commands/CommandStack.h"
#include "standin/commands/Loop.h"
#include "standin/documents/Session.h"
#include "standin/frame/Frame.h"

namespace standin::file_menu {
namespace {

// A file chooser does not block, so what follows a step that may need one is handed to that step.
using Sequel = std::function<void()>;
using Documents = YORListVal<Document_var>;

constexpr YORMsgCatalog kTexts("FileMenu");
constexpr const char* kDocumentPatterns = "*.part;*.product";

// Only YORError becomes a box; other exceptions pass through. The result tells the saving steps
// whether to go on.
bool Attempt(const char* failureKey, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const YORError& error) {
    YORShowError(kTexts(failureKey, error.what()), kTexts("Title"));
    return false;
  }
}

YORIFmuDialogBox& Choose(YORDlgStyle style, const char* patterns,
                         std::function<void(const std::filesystem::path&)> use) {
  auto* chooser = YORFileMenuMethods::CreateCurrentDocEnvDialogBox(YORMainWindow(), "DocumentChooser", style);
  chooser->SetFilters({{kTexts("Documents"), patterns}, {kTexts("AllFiles"), "*.*"}});
  const auto dismiss = [chooser] {
    chooser->Hide();
    // Delayed, because this runs inside the chooser's own notification, and the OK handler still
    // reads the selection after dismissing it.
    chooser->RequestDelayedDestruction();
  };
  YORMainWindow()->On(chooser, chooser->GetDiaCANCELNotification(), dismiss);
  YORMainWindow()->On(chooser, chooser->GetDiaOKNotification(), [chooser, dismiss, use] {
    dismiss();
    use(chooser->GetSelection().Utf8());
  });
  chooser->Show();
  // The chooser is already shown when the caller gets it, so a name can still be filled in.
  return *chooser;
}

void ChooseFileAndSave(const Document_var& document, const Sequel& then) {
  const char* patterns = document->IsA() == YORProductDocumentType ? "*.product" : "*.part";
  Choose(YORDlgFileSave, patterns, [document, then](const std::filesystem::path& file) {
    if (Attempt("SaveFailed", [&] { Session::Current().SaveAs(*document, file); })) then();
  }).SetFileName(document->DisplayName());
}

// Stops at the first that is not saved.
void SaveEach(Documents documents, const Sequel& then) {
  if (documents.IsEmpty()) return then();
  const Document_var document = documents.First();
  documents.RemoveValue(document);
  // Say A and C have files and B has none. A is saved at once, then B's chooser opens and this
  // returns; C follows once B is saved. If that chooser is cancelled, neither C nor the final step
  // gets its turn.
  const Sequel rest = [documents, then] { SaveEach(documents, then); };
  if (document->File().empty()) return ChooseFileAndSave(document, rest);
  if (Attempt("SaveFailed", [&] { Session::Current().Save(*document); })) rest();
}

// Needs a current editor; CanSave tests for one.
Document_var CurrentDocument() { return Frame::Current().CurrentEditor()->GetDocument(); }

Documents WithUnseenChanges(const Documents& documents) {
  Documents all;
  for (const Document_var& loaded : Session::Current().LoadedDocuments()) {
    if (loaded->IsModified() && !Frame::Current().EditorOf(loaded.get())) all.Append(loaded);
  }
  all.AppendAll(documents);
  return all;
}

// None when the user cancels.
std::optional<Documents> AskWhichToSave(const Documents& documents) {
  Documents chosen;
  for (const Document_var& document : documents) {
    if (!document->IsModified()) continue;
    const YORAnswer answer = YORAskQuestionWithCancel(kTexts("Unsaved", document->DisplayName()), kTexts("Title"));
    // Differs from an empty list, which means to go on without saving.
    if (answer == YORAnswer::Cancel) return std::nullopt;
    if (answer == YORAnswer::Yes) chosen.Append(document);
  }
  return chosen;
}

void SecureChanges(const Documents& documents, const Sequel& then) {
  Loop& loop = Loop::Current();
  std::optional<Documents> chosen;
  loop.Perform([&] { chosen = AskWhichToSave(WithUnseenChanges(documents)); });
  if (!chosen) return;
  // The question came first, so a cancel leaves running commands alone. They end only if something
  // is to be saved, one per Perform, with Active() read anew each time.
  while (!chosen->IsEmpty() && CommandStack::Current().Active()) {
    loop.Perform([] { CommandStack::Current().End(*CommandStack::Current().Active()); });
  }
  loop.Perform([&] { SaveEach(*chosen, then); });
}

}  // namespace

void NewPart() {
  Loop::Current().Perform([] { Session::Current().NewPart(); });
}

void Open() {
  Loop::Current().Perform([] { Choose(0, kDocumentPatterns, [](const std::filesystem::path& file) { Open(file); }); });
}

void Open(const std::filesystem::path& file) {
  Loop::Current().Perform([&] {
    Frame& frame = Frame::Current();
    Attempt("OpenFailed", [&] { frame.SetCurrentEditor(frame.EditorOf(Session::Current().Open(file).get())); });
  });
}

bool CanSave() { return Frame::Current().CurrentEditor() && !CommandStack::Current().Active(); }

void Save() {
  // The current document is saved even if it is unmodified.
  Loop::Current().Perform([] { SaveEach(WithUnseenChanges({CurrentDocument()}), [] {}); });
}

void SaveAs() {
  // The document is captured before any saving starts, so a change of editor while a chooser is
  // open does not redirect the final step.
  Loop::Current().Perform(
      [] { SaveEach(WithUnseenChanges({}), [document = CurrentDocument()] { ChooseFileAndSave(document, [] {}); }); });
}

void Close() {
  const Document_var document = CurrentDocument();
  SecureChanges({document}, [document] { Session::Current().Close(*document); });
}

void Quit(std::function<void()> quit) { SecureChanges(Session::Current().Documents(), quit); }

}  // namespace standin::file_menu
