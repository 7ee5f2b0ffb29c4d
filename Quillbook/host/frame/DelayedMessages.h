// Messages that wait until control is back in the loop, where the host has them shown by a panel.
#pragma once

#include "Quillbook/host/commands/Command.h"

YOR_HANDLE(YORIContainer);

namespace YORRymValueServices {

// The container is that of the object concerned, or null; `from` names the object. The type is "E", "W" or "I", which
// stand for those texts of the catalog "YORRymImportServices", or else a text that is shown as it is.
void AddDelayedMessage(const YORIContainer_var& container, const YORUnicodeString& from,
                       const YORUnicodeString& message, const YORUnicodeString& summary, const YORUnicodeString& type);

}  // namespace YORRymValueServices

// Keeps the queued messages, and publishes the two events below.
class YORDelayedMsgCmd : public YORCommand {
  YOR_CLASS(YORDelayedMsgCmd, YORCommand)
  // Sent once for all the messages that one action has queued.
  static constexpr const char* GetNewMessageNotification() { return "NewDelayedMessage"; }
  static constexpr const char* GetCommandKilledNotification() { return "DelayedMessagesKilled"; }

  // The five lists are parallel, and last as long as the command.
  virtual const YORListValYORUnicodeString& GetFroms() const = 0;
  virtual const YORListValYORUnicodeString& GetMessages() const = 0;
  virtual const YORListValYORUnicodeString& GetSummarys() const = 0;
  virtual const YORListValYORUnicodeString& GetTypes() const = 0;
  virtual const YORRawCollint& GetInPopupsFlag() const = 0;  // not 0 for one that is to be shown in a box

  // Keeps the first of the messages that are alike.
  static void RemoveDuplicates();

  // From now until Clean, new messages are announced and no other panel is made.
  static void UseExistingPanel();

  // Forgets the messages and the panel.
  static void Clean();

  // The messages that are queued while it is on are marked for boxes.
  static void SetNoMultiMsgPanelMode(bool on);
};

namespace YORRymRelationFeatureFactory {
// Null in a host without a user interface.
YORDelayedMsgCmd* GetDelayedMsgCmd();
}  // namespace YORRymRelationFeatureFactory
