/*
 * Keeps an editor for each open document, tracks the current one, and builds command headers and a
 * toolbar from the registered workbench entries. Session events drive the editors: opening a
 * document makes one if needed and brings it forward, while closing discards the commands attached
 * to it and removes it. Headers and toolbar are built once, on the first call that needs them. The
 * functions at the end give the host's classes access to this state.
 */
#include "standin/frame/Frame.h"

#include <algorithm>

#include "standin/commands/Loop.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Session.h"
#include "standin/host/Answers.h"
#include "standin/host/Forever.h"
#include "standin/toolkit/Display.h"

namespace standin {
namespace {

// Reached through a function, since static objects elsewhere may register before this file's own
// statics exist. The multimap runs by group, and within a group in order of registration.
std::multimap<WorkbenchEntry::Group, WorkbenchEntry>& WorkbenchEntries() {
  return Forever<std::multimap<WorkbenchEntry::Group, WorkbenchEntry>>();
}

YORDocument& DocumentOf(const YOREvent& event) { return *static_cast<YORDocument*>(event.data); }

}  // namespace

WorkbenchEntry::WorkbenchEntry(Group group, YORString header, YORString commandClass, YORString argument)
    : group(group), header(std::move(header)), commandClass(std::move(commandClass)), argument(std::move(argument)) {
  WorkbenchEntries().emplace(group, *this);
}

Frame::Frame() {
  Session& session = Session::Current();
  // Documents opened before the frame existed are caught up with here, as their events were not
  // heard. The last becomes current without a callback.
  for (const auto& document : session.Documents()) {
    editors_.Append(YORMake<YORFrmEditor>(document, YORPathElement(document->Root())));
    currentEditor_ = editors_.Last().get();
  }
  AddCallback(&layout_, session.Events(), Session::kDocumentOpened,
              [this](const YOREvent& event) { OpenEditor(DocumentOf(event)); });
  AddCallback(&layout_, session.Events(), Session::kDocumentClosing,
              [this](const YOREvent& event) { CloseEditor(DocumentOf(event)); });
}

YORFrmEditor* Frame::EditorOf(const YORDocument* document) const {
  const auto found =
      std::ranges::find(editors_, document, [](const auto& editor) { return editor->GetDocument().get(); });
  return found == editors_.end() ? nullptr : found->get();
}

void Frame::SetCurrentEditor(YORFrmEditor* editor) {
  if (currentEditor_ == editor) return;
  currentEditor_ = editor;
  // Runs over a copy, whose handles keep the headers alive, so headers may be adopted or replaced
  // during the calls.
  for (const auto& [name, header] : std::map(headers_)) header->BecomeAvailable();
  layout_.DispatchCallbacks(YORFrmLayout::CurrentEditorChangedEvent());
}

void Frame::OpenEditor(YORDocument& document) {
  if (!EditorOf(&document)) editors_.Append(YORMake<YORFrmEditor>(&document, YORPathElement(document.Root())));
  SetCurrentEditor(EditorOf(&document));
}

// Outside the loop its commands end here and now, while the document is still whole; within it, right afterwards.
void Frame::CloseEditor(const YORDocument& document) {
  // The handle keeps the editor alive after it leaves the list, for the comparison and the closing
  // callback below.
  const YORHandle<YORFrmEditor> editor = EditorOf(&document);
  if (!editor) return;
  Loop::Current().Perform([&] { editor->DiscardAttached(); });
  editors_.RemoveValue(editor);
  if (currentEditor_ == editor.get()) SetCurrentEditor(editors_.IsEmpty() ? nullptr : editors_.Last().get());
  layout_.DispatchCallbacks(YORFrmEditor::EDITOR_CLOSE_ENDED(), nullptr, editor.get());
}

void Frame::Adopt(YORCommandHeader& header) {
  LoadWorkbench();
  // The map's handle must hold the header before Release gives up the caller's reference.
  headers_[header.GetName()] = &header;
  header.Release();
}

YORCommandHeader* Frame::FindHeader(std::string_view name) {
  LoadWorkbench();
  const auto found = headers_.find(name);
  return found == headers_.end() ? nullptr : found->second.get();
}

const YORCmdAccesses& Frame::Toolbar() {
  LoadWorkbench();
  return toolbar_;
}

void Frame::LoadWorkbench() {
  // The flag is set before the loop, so a call that comes back through Adopt or FindHeader
  // meanwhile returns at once instead of starting over.
  if (std::exchange(workbenchLoaded_, true)) return;
  std::optional<WorkbenchEntry::Group> former;
  for (const auto& [group, entry] : WorkbenchEntries()) {
    if (!Dictionary::Instance().FindCommand(entry.commandClass)) continue;
    (new YORCommandHeader(entry.header, "Workbench", entry.commandClass))->SetArgument(entry.argument);
    if (group == WorkbenchEntry::Group::MenusOnly) continue;
    // For the first entry value_or yields its own group, so no separator leads the toolbar.
    // Parameters, Parameters, Tools give two starters, a separator and one starter. A group whose
    // entries are all skipped leaves no doubled separator.
    if (std::exchange(former, group).value_or(group) != group) toolbar_.push_back(YORCmdSeparator());
    toolbar_.push_back(YORCmdStarter(entry.header));
  }
}

}  // namespace standin

using standin::Frame;

YORApplicationFrame* YORApplicationFrame::GetFrame() {
  return standin::TheAnswers().frame.hasApplicationFrame ? &Frame::Current().ApplicationFrame() : nullptr;
}

YORDlgWindow* YORApplicationFrame::GetMainWindow() { return &standin::Display::Current().MainWindow(); }

void YORApplicationFrame::SetBusyCursor() { standin::Display::Current().busyCursor = true; }

YORDialog* YORMainWindow(YORDialog* otherwise) {
  YORApplicationFrame* frame = YORApplicationFrame::GetFrame();
  // Without an application frame, GetFrame gives null and the caller's own dialog serves instead.
  return frame ? frame->GetMainWindow() : otherwise;
}

YORFrmLayout* YORFrmLayout::GetCurrentLayout() { return &Frame::Current().Layout(); }

void YORFrmLayout::SetCurrentEditor(YORFrmEditor* editor) { Frame::Current().SetCurrentEditor(editor); }
