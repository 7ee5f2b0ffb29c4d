#include "Quillbook/host/frame/DelayedMessages.h"

#include <iostream>
#include <unordered_set>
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

  void Add(const Message& message) {
    Append(message);
    if (!std::exchange(announcementDue_, true)) Loop::Current().AddIdleCall(this, [this] { Announce(); });
  }

  // The first of equal messages stays, in its place. The kept texts move over once all are compared.
  void DropDuplicates() {
    Lists all = std::exchange(lists_, {});
    const auto hash = [&all](int i) {
      std::size_t value = all.inPopups[i] != 0;
      for (const YORListValYORUnicodeString* texts : {&all.froms, &all.texts, &all.summaries, &all.types}) {
        value = value * kHashFactor + std::hash<YORUnicodeString>()((*texts)[i]);
      }
      return value;
    };
    const auto equal = [&all](int a, int b) {
      return all.froms[a] == all.froms[b] && all.texts[a] == all.texts[b] && all.summaries[a] == all.summaries[b] &&
             all.types[a] == all.types[b] && (all.inPopups[a] != 0) == (all.inPopups[b] != 0);
    };
    const int count = all.texts.Size();
    std::unordered_set<int, decltype(hash), decltype(equal)> seen(count, hash, equal);
    std::vector<int> kept;
    for (int i = 1; i <= count; ++i) {
      if (seen.insert(i).second) kept.push_back(i);
    }
    for (Lists::Texts member : {&Lists::froms, &Lists::texts, &Lists::summaries, &Lists::types}) {
      (lists_.*member).Reserve(static_cast<int>(kept.size()));
      for (const int i : kept) (lists_.*member).Append(std::move((all.*member)[i]));
    }
    for (const int i : kept) lists_.inPopups.Append(all.inPopups[i] != 0);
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
  };

  void Append(const Message& message) {
    lists_.froms.Append(message.from);
    lists_.texts.Append(message.text);
    lists_.summaries.Append(message.summary);
    lists_.types.Append(message.type);
    lists_.inPopups.Append(message.inPopup);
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
