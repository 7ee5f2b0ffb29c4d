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

YORListVal<YORDocument_var> DocumentsOf(const YORNotification* notification) {
  if (const auto* load = dynamic_cast<const YORLoadContainerNotification*>(notification)) return DocumentsOf(*load);
  const auto* replacement = dynamic_cast<const YORReplaceUUIDsNotification*>(notification);
  return replacement ? replacement->documents : YORListVal<YORDocument_var>();
}

}  // namespace

// A parameter may have come to lie where one that died was.
bool liens_pour_un_document_donne::Holds(const YORRymParmExternalLink& link) const {
  const auto found = active_.find(&link);
  return found != active_.end() && found->second.entry->link;
}

void liens_pour_un_document_donne::Add(YORRymParmExternalLink& link, const YORUnicodeString& path) {
  if (Holds(link)) return TraceAddition("deja present ", link);
  const Groups::iterator group = path.IsEmpty() ? groups_.end() : GroupFor(path, link);
  liste_wrs_activables& entries = group == groups_.end() ? direct_ : group->entries;
  active_[&link] = {group, entries.insert(entries.end(), {&link})};
  link.SetWaiting(true);
  if (!document_) return TraceAddition("ajout sans DocId ", link);
  TraceAddition(path.IsEmpty() ? "ajout avec DocId " : "ajout avec DocId et chemin techno ", link);
}

auto liens_pour_un_document_donne::GroupFor(const YORUnicodeString& path, const YORRymParmExternalLink& link)
    -> Groups::iterator {
  if (const auto known = groupsByPath_.find(path.Characters()); known != groupsByPath_.end()) return known->second;
  TraceAddition("creation pour docid et chemin techno ", link);
  const Groups::iterator group = groups_.insert(groups_.end(), {path});
  groupsByPath_.emplace(group->path.Characters(), group);
  return group;
}

void liens_pour_un_document_donne::Deactivate(YORRymParmExternalLink& link) {
  if (!Holds(link)) return;
  deactivated_.push_back(std::move(active_.extract(&link).mapped()));
  deactivated_.back().entry->active = false;
  link.SetWaiting(false);
}

void liens_pour_un_document_donne::ramasse_miettes() {
  for (const Place& place : std::exchange(deactivated_, {})) Erase(place);
}

void liens_pour_un_document_donne::Erase(const Place& place) {
  TraceCleaning("liste_wrs_activables");
  if (place.group == groups_.end()) {
    direct_.erase(place.entry);
    return;
  }
  place.group->entries.erase(place.entry);
  if (!place.group->entries.empty()) return;
  TraceCleaning("liens_pour_un_document_donne");
  groupsByPath_.erase(place.group->path.Characters());
  groups_.erase(place.group);
}

void liens_pour_un_document_donne::transmettre(const YORIDocId_var& document) {
  if (IsEmpty() || !IsConcernedBy(document)) return;
  for (const Entry& entry : direct_) HandOver(entry);
  for (const PathGroup& group : groups_) {
    for (const Entry& entry : group.entries) {
      if (!HandOver(entry)) break;
    }
  }
}

bool liens_pour_un_document_donne::IsConcernedBy(const YORIDocId_var& document) {
  if (!document_) {
    TraceHandOver("pDocId NULL");
    return true;
  }
  const bool isConcerned = document ? YORDocIdServices::AreEqual(document_, document)
                                    : !transmitted_ && YORDocumentServices::GetDocumentInSession(document_);
  if (!isConcerned) return false;
  TraceHandOver(document ? "pDocId == iDocId" : "GetDocumentInSession");
  transmitted_ = !document;
  return true;
}

// False when the entry's parameter goes on waiting.
bool liens_pour_un_document_donne::HandOver(const Entry& entry) {
  YORRymParmExternalLink* const link = entry.active ? entry.link.get() : nullptr;
  const YORIExternalLink_var keptAlive = link;
  if (!keptAlive) return true;

  link->SetWaiting(false);
  const YORBaseUnknown_var element = link->FindElementSilently();
  if (!element) {
    link->SetWaiting(true);
    return false;
  }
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
                                                         const YORUnicodeString& path) {
  TraceAddition("", link);
  const bool wasEmpty = IsEmpty();
  document ? RecordFor(document, link).Add(link, path) : withoutDocument_.Add(link, {});
  if (wasEmpty) poser_cbk();
}

liens_pour_un_document_donne& PseudoOsmLinkListener::RecordFor(const YORIDocId_var& document,
                                                               const YORRymParmExternalLink& link) {
  const auto found = std::ranges::find_if(documents_attendus, [&](const liens_pour_un_document_donne& record) {
    return YORDocIdServices::AreEqual(record.Document(), document);
  });
  if (found != documents_attendus.end()) return *found;
  TraceAddition("creation pour docid ", link);
  return documents_attendus.emplace_back(document);
}

void PseudoOsmLinkListener::removeExternalParameter_prive(YORRymParmExternalLink& link) {
  Trace("removeExternalParameter bis demande de retrait ", AddressOf(link));
  const YORHandle<PseudoOsmLinkListener> listener = instance_;
  if (!listener) return;
  Trace("PseudoOsmLinkListener::removeExternalParameter_prive retrait ", AddressOf(link));
  listener->withoutDocument_.Deactivate(link);
  for (liens_pour_un_document_donne& record : listener->documents_attendus) record.Deactivate(link);
  listener->ramasse_miettes();
}

void PseudoOsmLinkListener::ramasse_miettes() {
  Trace("PseudoOsmLinkListener::ramasse_miettes demande");
  if (busy_ != 0) return;
  Trace("PseudoOsmLinkListener::ramasse_miettes effectue");
  documents_attendus.remove_if([](liens_pour_un_document_donne& record) {
    record.ramasse_miettes();
    if (record.IsEmpty()) TraceCleaning("documents_attendus");
    return record.IsEmpty();
  });
  withoutDocument_.ramasse_miettes();
  if (!IsEmpty()) return;

  enlever_cbk();
  Trace("PseudoOsmLinkListener destruction");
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
  const YORBaseUnknown_var keptAlive = this;
  for (const YORDocument_var& document : DocumentsOf(event.notification)) {
    Trace("Document = ", document->StorageName());
    transmettre(YORDocumentServices::GetDocId(*document));
  }
  ramasse_miettes();
}

void PseudoOsmLinkListener::transmettre(const YORIDocId_var& document) {
  const YORScopedValue busy(busy_, busy_ + 1);
  for (liens_pour_un_document_donne& record : documents_attendus) record.transmettre(document);
  withoutDocument_.transmettre(document);
}
