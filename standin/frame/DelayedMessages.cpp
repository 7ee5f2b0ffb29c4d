#include "Quillbook/host/frame/DelayedMessages.h"

#include <iostream>
#include <set>

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Editor.h"
#include "standin/commands/Loop.h"
#include "standin/component/Dictionary.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTypeTexts("YORRymImportServices");

struct Message {
  YORUnicodeString from;
  YORUnicodeString text;
  YORUnicodeString summary;
  YORUnicodeString type;
  bool inPopup;

  friend auto operator<=>(const Message&, const Message&) = default;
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

  void DropDuplicates() {
    const Lists all = std::exchange(lists_, {});
    std::set<Message> seen;
    for (int i = 1; i <= all.texts.Size(); ++i) {
      const Message message{all.froms[i], all.texts[i], all.summaries[i], all.types[i], all.inPopups[i] != 0};
      if (seen.insert(message).second) Append(message);
    }
  }

  void Empty() {
    lists_ = {};
    hasPanel = false;
  }

  bool hasPanel = false;
  bool marksForBoxes = false;

 private:
  struct Lists {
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
