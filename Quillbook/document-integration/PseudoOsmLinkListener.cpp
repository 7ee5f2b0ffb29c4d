/*
 * Keeps external parameters waiting until the document that holds their element is loaded, then
 * restores them. Parameters are filed in one record per awaited document, or in a shared record
 * when the document is unknown, and within a record by path. A session event leads through
 * transmettre to HandOver, which looks for the element and, once it is found, withdraws the
 * parameter and restores it. Withdrawal just deactivates entries; ramasse_miettes erases them when
 * no walk is under way, and lets the listener go with the last one.
 */
#include "Quillbook/document-integration/PseudoOsmLinkListener.h"

#include <algorithm>

#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/documents/Session.h"

namespace {

using Listener = PseudoOsmLinkListener;

const void* AddressOf(const YORRymParmExternalLink& link) { return link.GetImpl(); }

void TraceAddition(const char* what, const YORRymParmExternalLink& link) {
  Listener::Trace("PseudoOsmLinkListener::addExternalParameter_prive_1 ", what, AddressOf(link));
}

void TraceCleaning(const char* list) {
  Listener::Trace("PseudoOsmLinkListener::", list, "::ramasse_miettes nettoyage");
}

void TraceHandOver(const char* why) {
  Listener::Trace("PseudoOsmLinkListener::liens_pour_un_document_donne::transmettre : ok car ", why);
}

YORListVal<YORDocument_var> DocumentsOf(const YORLoadContainerNotification& load) {
  if (load.container) {
    Listener::Trace("Container = ", load.container->IsA());
    if (load.container->IsAKindOf("YORMacroScript") || load.container->IsAKindOf("YORScriptDocumentStorage")) return {};
  }
  return load.document ? YORListVal<YORDocument_var>{load.document} : YORListVal<YORDocument_var>();
}

// A notification of another kind yields an empty list, so the event then leads to a collection and
// no hand-over.
YORListVal<YORDocument_var> DocumentsOf(const YORNotification* notification) {
  if (const auto* load = dynamic_cast<const YORLoadContainerNotification*>(notification)) return DocumentsOf(*load);
  const auto* replacement = dynamic_cast<const YORReplaceUUIDsNotification*>(notification);
  return replacement ? replacement->documents : YORListVal<YORDocument_var>();
}

}  // namespace

// A parameter may have come to lie where one that died was.
std::optional<std::size_t> liens_pour_un_document_donne::SlotOf(const YORRymParmExternalLink& link) const {
  const std::size_t* const slot = slotsByLink_.Find(&link);
  if (!slot) return std::nullopt;
  // The index can point to a slot that was since erased or given to another link. An erased entry
  // is reset to active with a null link, so the flag alone proves nothing: the address comparison
  // is what rejects it.
  const Entry& entry = entries_[*slot];
  return entry.active && entry.link.get() == &link ? std::optional(*slot) : std::nullopt;
}

// A link that already waits here keeps its first entry, even if it comes back with another path.
void liens_pour_un_document_donne::Add(YORRymParmExternalLink& link, YORUnicodeString path) {
  if (Holds(link)) return TraceAddition("deja present ", link);
  const bool isDirect = path.IsEmpty();
  const std::size_t group = isDirect ? kDirect : GroupFor(std::move(path), link);
  const std::size_t slot = entries_.Append(ChainOf(group), {&link, group});
  // Erasing leaves stale addresses in the index, and this bounds them: with 10 active entries it
  // is made anew once it holds more than 2 * 10 + 64 = 84. The new entry is already on its chain,
  // so the rebuild includes it and the assignment below merely repeats it.
  if (slotsByLink_.Size() > 2 * activeCount_ + kStaleSlack) IndexActive();
  slotsByLink_.Assign(&link, slot);
  ++activeCount_;
  link.SetWaiting(true);
  if (!document_) return TraceAddition("ajout sans DocId ", link);
  TraceAddition(isDirect ? "ajout avec DocId " : "ajout avec DocId et chemin techno ", link);
}

std::size_t liens_pour_un_document_donne::GroupFor(YORUnicodeString path, const YORRymParmExternalLink& link) {
  // kDirect is a placeholder until the group has its slot. The group then points to the key inside
  // the map, which stays valid because an unordered_map does not move its elements when it grows.
  const auto [known, isNew] = groupsByPath_.try_emplace(std::move(path), kDirect);
  if (!isNew) return known->second;
  TraceAddition("creation pour docid et chemin techno ", link);
  known->second = groups_.Append(groupChain_, {&known->first});
  return known->second;
}

// Each link that has an active entry, and no other.
void liens_pour_un_document_donne::IndexActive() {
  YORAddressMap<std::size_t> index(activeCount_);
  const auto indexChain = [&](const YORSlotChain& chain) {
    for (std::size_t slot = chain.first; slot != kNone; slot = entries_.Next(slot)) {
      const Entry& entry = entries_[slot];
      if (entry.active && entry.link.get()) index.Assign(entry.link.get(), slot);
    }
  };
  indexChain(direct_);
  for (std::size_t group = groupChain_.first; group != kNone; group = groups_.Next(group)) {
    indexChain(groups_[group].entries);
  }
  slotsByLink_ = std::move(index);
}

void liens_pour_un_document_donne::Deactivate(YORRymParmExternalLink& link) {
  // SlotOf accepts active entries only, so a second call for the same link does nothing. Each slot
  // is thus listed once for erasure; erasing it twice would corrupt the chain and the list of free
  // slots.
  const std::optional<std::size_t> slot = SlotOf(link);
  if (!slot) return;
  entries_[*slot].active = false;
  --activeCount_;
  deactivated_.push_back(*slot);
  link.SetWaiting(false);
}

// The list keeps its room: a parameter that leaves is collected at once, one after another.
void liens_pour_un_document_donne::ramasse_miettes() {
  for (const std::size_t slot : deactivated_) Erase(slot);
  deactivated_.clear();
}

void liens_pour_un_document_donne::Erase(std::size_t slot) {
  TraceCleaning("liste_wrs_activables");
  // Erasing resets the entry, so its group has to be read first.
  const std::size_t group = entries_[slot].group;
  entries_.Erase(ChainOf(group), slot);
  if (group == kDirect || !groups_[group].entries.IsEmpty()) return;
  TraceCleaning("liens_pour_un_document_donne");
  // The path is reached through the group, so the map loses its key before the group's slot is
  // reset.
  groupsByPath_.erase(*groups_[group].path);
  groups_.Erase(groupChain_, group);
}

// Entries may be added as it goes, each at the end of its group: they are walked too.
void liens_pour_un_document_donne::transmettre(const YORIDocId_var& document) {
  if (IsEmpty() || !IsConcernedBy(document)) return;
  for (std::size_t slot = direct_.first; slot != kNone; slot = entries_.Next(slot)) HandOver(slot);
  for (std::size_t group = groupChain_.first; group != kNone; group = groups_.Next(group)) {
    // A path group stops at its first parameter that cannot be found: if the first of three fails,
    // the other two are not tried this time. Entries without a path are each tried whatever became
    // of the others.
    for (std::size_t slot = groups_[group].entries.first; slot != kNone && HandOver(slot);) {
      slot = entries_.Next(slot);
    }
  }
}

bool liens_pour_un_document_donne::IsConcernedBy(const YORIDocId_var& document) {
  if (!document_) {
    TraceHandOver("pDocId NULL");
    return true;
  }
  // Without a document, a record whose own document is in the session passes once: transmitted_
  // then turns later calls of that kind away, until a hand-over with the matching document resets
  // it.
  const bool isConcerned = document ? YORDocIdServices::AreEqual(document_, document)
                                    : !transmitted_ && YORDocumentServices::GetDocumentInSession(document_);
  if (!isConcerned) return false;
  TraceHandOver(document ? "pDocId == iDocId" : "GetDocumentInSession");
  transmitted_ = !document;
  return true;
}

bool liens_pour_un_document_donne::HandOver(std::size_t slot) {
  // This reference must not be used once the search below has begun: entries added meanwhile can
  // make the vector reallocate. The slot number stays good.
  const Entry& entry = entries_[slot];
  YORRymParmExternalLink* const link = entry.active ? entry.link.get() : nullptr;
  const YORIExternalLink_var keptAlive = link;
  // A deactivated entry or a dead parameter counts as dealt with, so it does not stop the rest of
  // its path group.
  if (!keptAlive) return true;

  link->SetWaiting(false);
  const YORBaseUnknown_var element = link->FindElementSilently();
  if (!element) {
    link->SetWaiting(true);
    return false;
  }
  // Withdrawn before it is restored, so that adding the same link again from then on is not taken
  // for a duplicate. The entry keeps its place on the chain while busy_ is set, and the caller can
  // still ask for the next slot.
  Listener::removeExternalParameter_prive(*link);
  link->Restore(element);
  return true;
}

YORHandle<PseudoOsmLinkListener> PseudoOsmLinkListener::instance_;

YORHandle<PseudoOsmLinkListener> PseudoOsmLinkListener::Instance() {
  if (!instance_) {
    Trace("PseudoOsmLinkListener creation");
    instance_ = YORMake<PseudoOsmLinkListener>();
  }
  return instance_;
}

void PseudoOsmLinkListener::addExternalParameter_prive_1(const YORIDocId_var& document, YORRymParmExternalLink& link,
                                                         YORUnicodeString path) {
  TraceAddition("", link);
  // Read before the addition, so that the callbacks are set with the first entry and not again
  // with later ones. When the document is unknown the path is dropped, and the link is tried on
  // its own.
  const bool wasEmpty = IsEmpty();
  document ? RecordFor(document, link).Add(link, std::move(path)) : withoutDocument_.Add(link, {});
  if (wasEmpty) poser_cbk();
}

liens_pour_un_document_donne& PseudoOsmLinkListener::RecordFor(const YORIDocId_var& document,
                                                               const YORRymParmExternalLink& link) {
  const auto found = std::ranges::find_if(documents_attendus, [&](const liens_pour_un_document_donne& record) {
    return YORDocIdServices::AreEqual(record.Document(), document);
  });
  if (found != documents_attendus.end()) return *found;
  TraceAddition("creation pour docid ", link);
  // A hand-over may be walking this list when a record is added. A std::list keeps its iterators
  // and references valid, and the walk reaches the new record too.
  return documents_attendus.emplace_back(document);
}

void PseudoOsmLinkListener::removeExternalParameter_prive(YORRymParmExternalLink& link) {
  Trace("removeExternalParameter bis demande de retrait ", AddressOf(link));
  // Reads instance_ rather than calling Instance(), so a withdrawal does not create a listener.
  // The local handle keeps the listener alive if the collection below clears instance_.
  const YORHandle<PseudoOsmLinkListener> listener = instance_;
  if (!listener) return;
  Trace("PseudoOsmLinkListener::removeExternalParameter_prive retrait ", AddressOf(link));
  listener->withoutDocument_.Deactivate(link);
  for (liens_pour_un_document_donne& record : listener->documents_attendus) record.Deactivate(link);
  listener->ramasse_miettes();
}

void PseudoOsmLinkListener::ramasse_miettes() {
  Trace("PseudoOsmLinkListener::ramasse_miettes demande");
  // What is skipped here stays on the deactivated lists; OnDocumentOpenForRestore collects again
  // after its last hand-over.
  if (busy_ != 0) return;
  Trace("PseudoOsmLinkListener::ramasse_miettes effectue");
  for (auto record = documents_attendus.begin(); record != documents_attendus.end();) {
    record->ramasse_miettes();
    if (!record->IsEmpty()) {
      ++record;
      continue;
    }
    TraceCleaning("documents_attendus");
    record = documents_attendus.erase(record);
  }
  withoutDocument_.ramasse_miettes();
  if (!IsEmpty()) return;

  enlever_cbk();
  Trace("PseudoOsmLinkListener destruction");
  // This may release the last handle to the listener, so nothing may touch a member after it. Both
  // callers in this class hold a handle of their own across the call.
  instance_ = nullptr;
}

void PseudoOsmLinkListener::poser_cbk() {
  Trace("PseudoOsmLinkListener::poser_cbk");
  for (const char* event :
       {YORSession::DocumentOpenedEvent(), YORSession::ContainerLoadedEvent(), YORSession::UUIDsReplacedEvent()}) {
    AddCallback(this, YORSession::GetPtrSession(), event, &PseudoOsmLinkListener::OnDocumentOpenForRestore);
  }
}

void PseudoOsmLinkListener::enlever_cbk() {
  Trace("PseudoOsmLinkListener::enlever_cbk");
  RemoveSubscriberCallbacks(this, YORSession::GetPtrSession());
}

void PseudoOsmLinkListener::OnDocumentOpenForRestore(const YOREvent& event) {
  Trace("PseudoOsmLinkListener::OnDocumentOpenForRestore");
  // A collection can clear instance_ while this handler is still running, and this handle keeps
  // the object alive until it returns.
  const YORBaseUnknown_var keptAlive = this;
  for (const YORDocument_var& document : DocumentsOf(event.notification)) {
    Trace("Document = ", document->StorageName());
    transmettre(YORDocumentServices::GetDocId(*document));
  }
  ramasse_miettes();
}

void PseudoOsmLinkListener::transmettre(const YORIDocId_var& document) {
  // A depth rather than a flag: if a restoration loads another document, the nested hand-over
  // raises it from 1 to 2 and leaves it at 1, so the outer walk stays protected. Collecting is
  // left to the caller.
  const YORScopedValue busy(busy_, busy_ + 1);
  for (liens_pour_un_document_donne& record : documents_attendus) record.transmettre(document);
  withoutDocument_.transmettre(document);
}
