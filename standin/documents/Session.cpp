/*
 * Keeps two lists of documents: the open ones, and the loaded ones, which also take in what the
 * open ones need. Opening reads a file, keeps and announces the documents that it brings, and then
 * admits the first of them as open. Closing takes a document off the open list and then unloads
 * the loaded ones that no open document needs any longer. Listeners run in the middle of these
 * steps and see the lists as they stand, so the order of list changes and events matters.
 */
#include "standin/documents/Session.h"

#include <algorithm>

#include "Quillbook/host/documents/DocumentEvents.h"
#include "standin/documents/DocumentFile.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/FileId.h"
#include "standin/documents/Part.h"
#include "standin/documents/Product.h"
#include "standin/host/Files.h"

namespace standin {
namespace {

void Publish(YORCallbackManager& events, const char* event, YORDocument& document) {
  events.DispatchCallbacks(event, nullptr, &document);
}

// A document used by several features is listed once for each use; WithDependencies drops the
// repeats.
YORListVal<Document_var> DocumentsUsedBy(const Document& document) {
  YORListVal<Document_var> others;
  document.Content().ForEachFeature([&](const Feature& feature) {
    feature.ForEachUsed([&](const Feature& used) {
      YORDocument* other = used.GetDocument();
      if (other && other != &document) others.Append(other);
    });
  });
  return others;
}

Document* DocumentPointedBy(const YORLinkName& name) { return FileId::Of(name.document).Loaded(); }

// A template because LinkLists is private to Session and cannot be named here. The list is read
// only when the entry is new, and references into an unordered_map stay valid while it grows.
template <class Lists>
const std::vector<LinkedFeature>& Listed(Lists& lists, const Document& document) {
  const auto [entry, isNew] = lists.try_emplace(&document);
  if (isNew) entry->second = LinksOf(document.Content());
  return entry->second;
}

void AnnounceLoad(YORCallbackManager& events, Document& document) {
  YORLoadContainerNotification notification(&document.Content(), &document);
  events.DispatchCallbacks(Session::kDocumentLoaded, &notification, static_cast<YORDocument*>(&document));
  // Each is asked and told in one go, while what was read of it is at hand.
  for (const LinkedFeature& linked : LinksOf(document.Content())) {
    if (const YORIXDLPointingObject_var pointing = linked.feature) pointing->OnDocumentOpenForRestore();
  }
}

}  // namespace

Document_var Session::Find(const std::filesystem::path& file) const {
  const std::filesystem::path wanted = FullPath(file);
  const auto found = std::ranges::find_if(loaded_, [&](const Document_var& at) { return at->File() == wanted; });
  // A document that was never saved has an empty File(), so an empty path would match it by
  // accident and has to give null.
  return found == loaded_.end() || wanted.empty() ? nullptr : *found;
}

// The root is made before Admit, because listeners are promised a complete document and NameOrNext
// reads the root of each loaded one.
Document_var Session::NewPart(const YORUnicodeString& name) {
  const auto document = YORMake<Document>(YORPartDocumentType);
  Part::CreateRoot(document->Content(), NameOrNext(name, "Part"));
  return Admit(document);
}

Document_var Session::NewProduct(const YORUnicodeString& name) {
  const auto document = YORMake<Document>(YORProductDocumentType);
  document->Content().SetRoot(*document->Content().Create<Product>(Product::kLateType, NameOrNext(name, "Product")));
  return Admit(document);
}

// Counts up from 1 to the first name that no loaded document's root has: with Part1 and Part3
// loaded, the next is Part2. A name that is given is taken as it is, even when another document
// has it.
YORUnicodeString Session::NameOrNext(const YORUnicodeString& name, const YORUnicodeString& base) const {
  if (!name.IsEmpty()) return name;
  for (int number = 1;; ++number) {
    const YORUnicodeString next = base + YORUnicodeString::FromNumber(number);
    const auto hasIt = [&](const Document_var& document) { return document->Root()->GetName() == next; };
    if (std::ranges::none_of(loaded_, hasIt)) return next;
  }
}

Document_var Session::Open(const std::filesystem::path& file) { return Admit(Load(file)); }

Document_var Session::Load(const std::filesystem::path& file) {
  if (const Document_var loaded = Find(file)) return loaded;

  const YORListVal<Document_var> documents = ReadDocuments(FullPath(file), *this);
  // The whole set is kept before the first one is announced, so that a listener finds the others
  // loaded too.
  for (const Document_var& document : documents) Keep(document);
  for (const Document_var& document : documents) AnnounceLoad(*events_, *document);
  // This relies on ReadDocuments putting the document of the requested file first.
  return documents.First();
}

// Harmless to repeat: Admit calls it for documents that Load has kept already.
void Session::Keep(const Document_var& document) {
  document->sessionEvents_ = events_.get();
  if (!loaded_.Contains(document)) loaded_.Append(document);
}

Document_var Session::Admit(const Document_var& document) {
  if (documents_.Contains(document)) return document;
  Keep(document);
  // Listed before the event, so that listeners find it in Documents().
  documents_.Append(document);
  Publish(*events_, kDocumentOpened, *document);
  return document;
}

void Session::Save(YORDocument& document) {
  const std::filesystem::path file = Document::Of(document).File();
  if (file.empty()) throw YORError(document.DisplayName().Utf8() + " has no file yet. Save it under a name.");
  SaveAs(document, file);
}

void Session::SaveAs(YORDocument& document, const std::filesystem::path& file) {
  Document& saved = Document::Of(document);
  if (!saved.Root()) throw YORError("A closed document cannot be saved.");
  // Saving over the document's own file is allowed; only a different loaded document blocks the
  // target.
  if (const Document_var other = Find(file); other && other.get() != &saved) {
    throw YORError(file.string() + " is in use by another document. Close that one, or choose another name.");
  }

  const std::filesystem::path target = FullPath(file);
  // The text is built in full before the file is written, and file_ and modified_ change only
  // afterwards. A throw here leaves both as they were.
  WriteFile(target, DocumentText(saved, target));
  const bool hasMoved = saved.file_ != target;
  // Links follow the document, so those who hold them have another file to name.
  LinkLists lists;
  // Only other documents are searched, so the saved one does not count itself as changed. A first
  // save is a move too, since the empty path differs from the target.
  for (const Feature_var& feature : hasMoved ? LinkedFeaturesPointingTo(saved, lists) : YORListVal<Feature_var>()) {
    Document::Of(*feature->GetDocument()).NoteChange();
  }
  saved.file_ = target;
  saved.modified_ = false;
  // Comes after file_ is set, so that listeners read the new path from the document.
  if (hasMoved) AnnounceNewFile(saved);
  Publish(*events_, kDocumentSaved, saved);
}

void Session::AnnounceNewFile(Document& document) {
  YORReplaceUUIDsNotification notification({&document});
  events_->DispatchCallbacks(YORSession::UUIDsReplacedEvent(), &notification);
}

void Session::Close(YORDocument& document) {
  // This handle keeps the document alive when the session's lists let go of it.
  const Document_var closed = &document;
  Withdraw(closed);
  // The closed document goes in this pass as well, unless an open one still uses its features, and
  // so do those that were loaded only for its sake.
  UnloadUnneeded(*closed);
}

void Session::Unload(YORDocument& document) { Unload(document, {}); }

// The lists may come from a walk just before, with nothing between.
void Session::Unload(YORDocument& document, LinkLists lists) {
  const Document_var keptAlive = &document;
  Withdraw(keptAlive);
  // Gathered while the document is still loaded and its content whole, but told only once it is
  // gone.
  const YORListVal<Feature_var> bereft = LinkedFeaturesPointingTo(*keptAlive, lists);
  lists.clear();
  // A second call ends here. The document leaves the list before the events, so listeners no
  // longer find it in LoadedDocuments(), though they can still read it.
  if (!loaded_.RemoveValue(keptAlive)) return;
  Publish(*events_, kDocumentUnloading, document);
  Publish(*YOREventBus::YOREventBusInstance(), YORDocumentUnloadingEvent, document);
  // Follows both events, whose listeners may still look at the features.
  keptAlive->Content().Close();
  for (const Feature_var& feature : bereft) {
    if (const YORIXDLPointingObject_var pointing = feature) pointing->OnPointedDocumentUnloaded();
    RestoreLink(feature);
  }
}

void Session::Withdraw(const Document_var& document) {
  // closing_ stops a listener that closes the same document again from publishing the event twice;
  // the scope exit clears the mark even when a listener throws.
  if (!documents_.Contains(document) || !closing_.Insert(document)) return;
  const YORScopeExit done([&] { closing_.Erase(document); });
  // Published while the document is still in Documents(); it leaves the list on the next line.
  Publish(*events_, kDocumentClosing, *document);
  documents_.RemoveValue(document);
}

YORListVal<Document_var> Session::WithDependencies(YORListVal<Document_var> documents, const Document* closed) const {
  LinkLists lists;
  return WithDependencies(std::move(documents), closed, lists);
}

YORListVal<Document_var> Session::WithDependencies(YORListVal<Document_var> documents, const Document* closed,
                                                   LinkLists& lists) const {
  // The list is its own queue, with positions from 1. If A uses B and B points to C, [A] grows to
  // [A, B] and [A, B, C], and the loop ends once C adds nothing. Dropping repeats lets cycles end,
  // provided that the earlier copy stays in place. Once the list is as long as loaded_, there is
  // nothing left to find.
  for (int position = 1; position <= documents.Size() && documents.Size() < loaded_.Size(); ++position) {
    const Document_var document = documents[position];
    documents.AppendAll(DocumentsUsedBy(*document));
    for (const LinkedFeature& linked : Listed(lists, *document)) {
      // Only a link to the closed document is passed over here; a feature of it in use still
      // brings it in through DocumentsUsedBy.
      if (Document* pointed = DocumentPointedBy(*linked.name); pointed && pointed != closed) documents.Append(pointed);
    }
    documents.RemoveDuplicates();
  }
  return documents;
}

YORListVal<Feature_var> Session::LinkedFeaturesPointingTo(const Document& document, LinkLists& lists) const {
  YORListVal<Feature_var> features;
  for (const Document_var& other : loaded_) {
    if (other.get() == &document) continue;
    for (const LinkedFeature& linked : Listed(lists, *other)) {
      if (DocumentPointedBy(*linked.name) == &document) features.Append(linked.feature);
    }
  }
  return features;
}

// The first to go sees the documents as the walk for the needed ones found them.
void Session::UnloadUnneeded(const Document& closed) {
  LinkLists lists;
  const YORListVal<Document_var> needed = WithDependencies(documents_, &closed, lists);
  // Walks a copy, because Unload takes documents out of loaded_.
  for (const Document_var& document : YORListVal(loaded_)) {
    // The needed list starts with the open documents, so what goes here is not open, and Withdraw
    // returns without an event that could make the lists stale.
    if (!needed.Contains(document)) Unload(*document, std::exchange(lists, {}));
  }
}

// Reads the last one afresh each time, since listeners may change the list during an Unload.
void Session::CloseDocuments() {
  while (!loaded_.IsEmpty()) Unload(*loaded_.Last());
}

}  // namespace standin

// The host is asked first, because Session::Current() takes its state from it.
YORCallbackManager* YORSession::GetPtrSession() {
  return standin::Host::IsRunning() ? standin::Session::Current().Events() : nullptr;
}
