#pragma once

#include <list>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/registration/Traces.h"

class YORRymParmExternalLink;

// The external parameters that wait for one document, or for whichever comes. It keeps none of them alive.
class liens_pour_un_document_donne {
 public:
  explicit liens_pour_un_document_donne(YORIDocId_var document = nullptr) : document_(std::move(document)) {}
  liens_pour_un_document_donne(const liens_pour_un_document_donne&) = delete;
  liens_pour_un_document_donne& operator=(const liens_pour_un_document_donne&) = delete;

  const YORIDocId_var& Document() const { return document_; }
  bool IsEmpty() const { return direct_.empty() && groups_.empty(); }

  // Those with the same path are tried together; the empty path is none.
  void Add(YORRymParmExternalLink& link, const YORUnicodeString& path);

  // Its entry stays until the next collection, so that a hand-over can go on walking.
  void Deactivate(YORRymParmExternalLink& link);
  void ramasse_miettes();

  // Restores those whose element can now be found. Without a document, it looks whether its own is in the session.
  void transmettre(const YORIDocId_var& document);

 private:
  struct Entry {
    YORWeak<YORRymParmExternalLink> link;
    bool active = true;
  };
  using liste_wrs_activables = std::list<Entry>;

  struct PathGroup {
    YORUnicodeString path;
    liste_wrs_activables entries{};
  };

  using Groups = std::list<PathGroup>;

  // The group is the end of the groups for an entry without a path.
  struct Place {
    Groups::iterator group;
    liste_wrs_activables::iterator entry;
  };

  bool Holds(const YORRymParmExternalLink& link) const;
  Groups::iterator GroupFor(const YORUnicodeString& path, const YORRymParmExternalLink& link);
  void Erase(const Place& place);
  bool IsConcernedBy(const YORIDocId_var& document);
  static bool HandOver(const Entry& entry);

  liste_wrs_activables direct_;
  Groups groups_;
  YORIDocId_var document_;
  bool transmitted_ = false;

  std::unordered_map<std::u32string_view, Groups::iterator> groupsByPath_;  // by the path that each group holds
  std::unordered_map<const YORRymParmExternalLink*, Place> active_;
  std::vector<Place> deactivated_;
};

// Hands each document that is loaded to the external parameters that wait for it. There is one as long as any waits.
class PseudoOsmLinkListener : public YOREventSubscriber {
  YOR_CLASS(PseudoOsmLinkListener, YOREventSubscriber)
  // Made when there is none.
  static YORHandle<PseudoOsmLinkListener> Instance();
  static bool Exists() { return static_cast<bool>(instance_); }

  // The document is null when it is not known.
  void addExternalParameter_prive_1(const YORIDocId_var& document, YORRymParmExternalLink& link,
                                    const YORUnicodeString& path);
  static void removeExternalParameter_prive(YORRymParmExternalLink& link);

  // Drops the entries that have been deactivated, and the listener itself with the last.
  void ramasse_miettes();

  void transmettre(const YORIDocId_var& document);

  template <class... Pieces>
  static void Trace(const Pieces&... pieces) {
    if (!YORExternalParameterListenerTrace.IsActive()) return;
    std::ostringstream line;
    ((line << "[PseudoOsmLinkListener] ") << ... << pieces);
    YORExternalParameterListenerTrace.Print(line.str());
  }

 private:
  bool IsEmpty() const { return documents_attendus.empty() && withoutDocument_.IsEmpty(); }
  liens_pour_un_document_donne& RecordFor(const YORIDocId_var& document, const YORRymParmExternalLink& link);
  void poser_cbk();
  void enlever_cbk();
  void OnDocumentOpenForRestore(const YOREvent& event);

  static YORHandle<PseudoOsmLinkListener> instance_;

  std::list<liens_pour_un_document_donne> documents_attendus;
  liens_pour_un_document_donne withoutDocument_;
  int busy_ = 0;  // nothing is collected while a hand-over walks the lists
};
