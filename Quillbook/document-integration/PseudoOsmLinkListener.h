#pragma once

#include <limits>
#include <list>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/documents/DocId.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/registration/Traces.h"

class YORRymParmExternalLink;

// One chain of YORChainedSlots: its first and last slots.
struct YORSlotChain {
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  std::size_t first = kNone;
  std::size_t last = kNone;
  bool IsEmpty() const { return first == kNone; }
};

// Items kept in slots that are used again, each on one of several chains in the order of its arrival: once there is
// room, adding and taking out cost no allocation and no walk.
template <class Item>
class YORChainedSlots {
 public:
  static constexpr std::size_t kNone = YORSlotChain::kNone;
  using Chain = YORSlotChain;

  Item& operator[](std::size_t slot) { return slots_[slot].item; }
  const Item& operator[](std::size_t slot) const { return slots_[slot].item; }

  // kNone after the last of its chain. Slots are stable: a slot added meanwhile comes later on its chain.
  std::size_t Next(std::size_t slot) const { return slots_[slot].next; }

  // At the end of the chain; the slot is the item's until it is erased.
  std::size_t Append(Chain& chain, Item item) {
    const std::size_t slot = TakeFreeSlot();
    slots_[slot] = {std::move(item), chain.last, kNone};
    (chain.IsEmpty() ? chain.first : slots_[chain.last].next) = slot;
    chain.last = slot;
    return slot;
  }

  void Erase(Chain& chain, std::size_t slot) {
    Slot& erased = slots_[slot];
    (erased.previous == kNone ? chain.first : slots_[erased.previous].next) = erased.next;
    (erased.next == kNone ? chain.last : slots_[erased.next].previous) = erased.previous;
    erased = {Item{}, kNone, free_};
    free_ = slot;
  }

 private:
  struct Slot {
    Item item{};
    std::size_t previous = kNone;
    std::size_t next = kNone;  // of a free slot, the next free one
  };

  std::size_t TakeFreeSlot() {
    if (free_ == kNone) {
      slots_.emplace_back();
      return slots_.size() - 1;
    }
    return std::exchange(free_, slots_[free_].next);
  }

  std::vector<Slot> slots_;
  std::size_t free_ = kNone;
};

// The external parameters that wait for one document, or for whichever comes. It keeps none of them alive.
class liens_pour_un_document_donne {
 public:
  explicit liens_pour_un_document_donne(YORIDocId_var document = nullptr) : document_(std::move(document)) {}
  liens_pour_un_document_donne(const liens_pour_un_document_donne&) = delete;
  liens_pour_un_document_donne& operator=(const liens_pour_un_document_donne&) = delete;

  const YORIDocId_var& Document() const { return document_; }
  bool IsEmpty() const { return direct_.IsEmpty() && groupChain_.IsEmpty(); }

  // Those with the same path are tried together; the empty path is none. The first of a path keeps it.
  void Add(YORRymParmExternalLink& link, YORUnicodeString path);

  // Its entry stays until the next collection, so that a hand-over can go on walking.
  void Deactivate(YORRymParmExternalLink& link);
  void ramasse_miettes();

  // Restores those whose element can now be found. Without a document, it looks whether its own is in the session.
  void transmettre(const YORIDocId_var& document);

 private:
  static constexpr std::size_t kNone = YORSlotChain::kNone;
  static constexpr std::size_t kDirect = kNone;   // the group of an entry without a path
  static constexpr std::size_t kStaleSlack = 64;  // links of erased entries that the index may keep beyond twice

  struct PathGroup {
    const YORUnicodeString* path = nullptr;  // its key in groupsByPath_
    YORSlotChain entries{};
  };
  using Groups = YORChainedSlots<PathGroup>;

  struct Entry {
    YORWeak<YORRymParmExternalLink> link;
    std::size_t group = kDirect;
    bool active = true;
  };
  using Entries = YORChainedSlots<Entry>;

  // The slot of the link's active entry, if it has one.
  std::optional<std::size_t> SlotOf(const YORRymParmExternalLink& link) const;
  bool Holds(const YORRymParmExternalLink& link) const { return SlotOf(link).has_value(); }
  std::size_t GroupFor(YORUnicodeString path, const YORRymParmExternalLink& link);
  YORSlotChain& ChainOf(std::size_t group) { return group == kDirect ? direct_ : groups_[group].entries; }
  void Erase(std::size_t slot);
  void IndexActive();
  bool IsConcernedBy(const YORIDocId_var& document);
  // False when the entry's parameter goes on waiting.
  bool HandOver(std::size_t slot);

  Entries entries_;
  YORSlotChain direct_;
  Groups groups_;
  YORSlotChain groupChain_;  // in the order of their creation
  YORIDocId_var document_;
  bool transmitted_ = false;

  std::unordered_map<YORUnicodeString, std::size_t> groupsByPath_;  // the group of each path
  // The slots of active entries by their links' addresses, and of some that were since erased: a slot is the link's
  // only while its entry holds it. Made anew when it has many more than there are.
  YORAddressMap<std::size_t> slotsByLink_;
  std::size_t activeCount_ = 0;
  std::vector<std::size_t> deactivated_;
};

// Hands each document that is loaded to the external parameters that wait for it. There is one as long as any waits.
class PseudoOsmLinkListener : public YOREventSubscriber {
  YOR_CLASS(PseudoOsmLinkListener, YOREventSubscriber)
  // Made when there is none.
  static YORHandle<PseudoOsmLinkListener> Instance();
  static bool Exists() { return static_cast<bool>(instance_); }

  // The document is null when it is not known.
  void addExternalParameter_prive_1(const YORIDocId_var& document, YORRymParmExternalLink& link, YORUnicodeString path);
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
