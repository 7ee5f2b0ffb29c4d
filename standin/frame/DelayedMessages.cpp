#include "Quillbook/host/frame/DelayedMessages.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Editor.h"
#include "standin/commands/Loop.h"
#include "standin/component/Dictionary.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTypeTexts("YORRymImportServices");
constexpr std::size_t kHashFactor = 31;

struct Message {
  YORUnicodeString from;
  YORUnicodeString text;
  YORUnicodeString summary;
  YORUnicodeString type;
  bool inPopup;
};

class Queue : public YORDelayedMsgCmd {
 public:
  ~Queue() override { DispatchCallbacks(this, GetCommandKilledNotification()); }

  const YORListValYORUnicodeString& GetFroms() const override { return lists_.froms; }
  const YORListValYORUnicodeString& GetMessages() const override { return lists_.texts; }
  const YORListValYORUnicodeString& GetSummarys() const override { return lists_.summaries; }
  const YORListValYORUnicodeString& GetTypes() const override { return lists_.types; }
  const YORRawCollint& GetInPopupsFlag() const override { return lists_.inPopups; }

  void Add(Message message) {
    Append(std::move(message));
    if (!std::exchange(announcementDue_, true)) Loop::Current().AddIdleCall(this, [this] { Announce(); });
  }

  // The first of equal messages stays, in its place. The kept texts move over once all are compared, which a burst of
  // distinct messages spares.
  void DropDuplicates() {
    const std::vector<bool> repeated = RepeatedPositions();
    if (std::ranges::find(repeated, true) == repeated.end()) return;

    Lists all = std::exchange(lists_, {});
    std::vector<int> kept;
    for (int i = 1; i <= all.texts.Size(); ++i) {
      if (!repeated[i]) kept.push_back(i);
    }
    for (Lists::Texts member : {&Lists::froms, &Lists::texts, &Lists::summaries, &Lists::types}) {
      (lists_.*member).Reserve(static_cast<int>(kept.size()));
      for (const int i : kept) (lists_.*member).Append(std::move((all.*member)[i]));
    }
    for (const int i : kept) lists_.inPopups.Append(all.inPopups[i] != 0);
    for (const int i : kept) lists_.hashes.push_back(all.hashes[i - 1]);
  }

  void Empty() {
    lists_ = {};
    hasPanel = false;
  }

  bool hasPanel = false;
  bool marksForBoxes = false;

 private:
  struct Lists {
    using Texts = YORListValYORUnicodeString Lists::*;

    YORListValYORUnicodeString froms;
    YORListValYORUnicodeString texts;
    YORListValYORUnicodeString summaries;
    YORListValYORUnicodeString types;
    YORRawCollint inPopups;
    std::vector<std::size_t> hashes;  // from the first, of the source and the text, taken while they are at hand
  };

  // The source and the text tell messages apart; the summary and the type mostly repeat, and are left to the
  // comparison.
  static std::size_t HashOf(const Message& message) {
    const std::size_t from = std::hash<YORUnicodeString>()(message.from);
    return from * kHashFactor + std::hash<YORUnicodeString>()(message.text);
  }

  void Append(Message message) {
    lists_.hashes.push_back(HashOf(message));
    lists_.froms.Append(std::move(message.from));
    lists_.texts.Append(std::move(message.text));
    lists_.summaries.Append(std::move(message.summary));
    lists_.types.Append(std::move(message.type));
    lists_.inPopups.Append(message.inPopup);
  }

  // By position from 1: whether the message equals an earlier one. Only messages that hash alike are compared, and
  // they are found side by side once sorted, without a table of their own.
  std::vector<bool> RepeatedPositions() const {
    struct Hashed {
      std::size_t hash;
      int position;
    };
    const int count = lists_.texts.Size();
    std::vector<Hashed> hashed;
    hashed.reserve(count);
    for (int i = 1; i <= count; ++i) hashed.push_back({lists_.hashes[i - 1], i});
    std::ranges::sort(hashed, {}, [](const Hashed& each) { return std::pair(each.hash, each.position); });

    std::vector<bool> repeated(count + 1);
    for (auto alike = hashed.begin(); alike != hashed.end();) {
      const auto others =
          std::ranges::find_if(alike, hashed.end(), [&](const Hashed& each) { return each.hash != alike->hash; });
      for (auto later = alike + 1; later != others; ++later) {
        repeated[later->position] = std::any_of(alike, later, [&](const Hashed& earlier) {
          return !repeated[earlier.position] && AreEqual(earlier.position, later->position);
        });
      }
      alike = others;
    }
    return repeated;
  }

  bool AreEqual(int a, int b) const {
    const Lists& all = lists_;
    return all.froms[a] == all.froms[b] && all.texts[a] == all.texts[b] && all.summaries[a] == all.summaries[b] &&
           all.types[a] == all.types[b] && (all.inPopups[a] != 0) == (all.inPopups[b] != 0);
  }

  void Announce() {
    announcementDue_ = false;
    Loop::Current().RemoveIdleCalls(this);
    if (lists_.texts.IsEmpty()) return;
    if (!hasPanel) return OpenPanel();
    DropDuplicates();
    DispatchCallbacks(this, GetNewMessageNotification());
  }

  // The panel belongs to no editor, so that closing a document takes no unread message with it.
  static void OpenPanel() {
    const char* panelClass = YORFrmEditor::GetCurrentEditor() ? "YORVudDelayedInfosDlg" : "YORVudDelayedInfosDlg2";
    if (const YORCommandFactory factory = Dictionary::Instance().FindCommand(panelClass)) factory(nullptr);
  }

  Lists lists_;
  bool announcementDue_ = false;
};

class DelayedMessages : public HostState {
 public:
  // Null when there is nobody to show a message to.
  static Queue* CurrentQueue() {
    DelayedMessages& state = Host::State<DelayedMessages>();
    if (!state.queue_ && !state.hasEnded_ && YORApplicationFrame::GetFrame()) state.queue_ = new Queue;
    return state.queue_;
  }

  void EndCommands() override {
    hasEnded_ = true;
    Loop::Current().Perform([this] { YORDiscard(queue_); });
  }

  // A message may bring this state into being after the commands have ended.
  ~DelayedMessages() override {
    if (queue_) queue_->Release();
  }

 private:
  YORWeak<Queue> queue_;
  bool hasEnded_ = false;
};

YORUnicodeString TypeText(const YORUnicodeString& type) {
  return type == "E" || type == "W" || type == "I" ? kTypeTexts(type.Utf8()) : type;
}

}  // namespace
}  // namespace standin

using standin::DelayedMessages;

void YORRymValueServices::AddDelayedMessage(const YORIContainer_var&, const YORUnicodeString& from,
                                            const YORUnicodeString& message, const YORUnicodeString& summary,
                                            const YORUnicodeString& type) {
  if (auto* queue = DelayedMessages::CurrentQueue()) {
    queue->Add({from, message, summary, standin::TypeText(type), queue->marksForBoxes});
  } else {
    std::cerr << from << ": " << message << '\n';
  }
}

void YORDelayedMsgCmd::RemoveDuplicates() {
  if (auto* queue = DelayedMessages::CurrentQueue()) queue->DropDuplicates();
}

void YORDelayedMsgCmd::UseExistingPanel() {
  if (auto* queue = DelayedMessages::CurrentQueue()) queue->hasPanel = true;
}

void YORDelayedMsgCmd::Clean() {
  if (auto* queue = DelayedMessages::CurrentQueue()) queue->Empty();
}

void YORDelayedMsgCmd::SetNoMultiMsgPanelMode(bool on) {
  if (auto* queue = DelayedMessages::CurrentQueue()) queue->marksForBoxes = on;
}

YORDelayedMsgCmd* YORRymRelationFeatureFactory::GetDelayedMsgCmd() { return DelayedMessages::CurrentQueue(); }
