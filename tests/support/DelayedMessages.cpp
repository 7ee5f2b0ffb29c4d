/*
 * Lets a test read the delayed messages as plain structs and match them. TakeMessages drops
 * duplicates, copies the queue, and then cleans it and has its panel destroyed if there is one.
 */
#include "tests/support/DelayedMessages.h"

#include <ostream>

#include "Quillbook/host/frame/DelayedMessages.h"
#include "standin/commands/Loop.h"
#include "tests/support/User.h"

std::ostream& operator<<(std::ostream& stream, const DelayedMessage& message) {
  return stream << message.type << " from " << message.from << ", " << message.summary << ": " << message.text;
}

std::vector<DelayedMessage> TakeMessages() {
  YORDelayedMsgCmd::RemoveDuplicates();
  const YORDelayedMsgCmd& queue = *YORRymRelationFeatureFactory::GetDelayedMsgCmd();
  std::vector<DelayedMessage> messages;
  // The four lists run in parallel and count from 1. They are copied before Clean, because queue
  // refers to the command's own data.
  for (int i = 1; i <= queue.GetMessages().Size(); ++i) {
    messages.push_back({queue.GetFroms()[i].Utf8(), queue.GetTypes()[i].Utf8(), queue.GetSummarys()[i].Utf8(),
                        queue.GetMessages()[i].Utf8()});
  }

  YORDelayedMsgCmd::Clean();
  if (const DialogDriver panel = User::Dialog("YORVudDelayedInfosDlg"); panel.Exists()) {
    standin::Loop::Current().Perform([&] { panel.As().RequestDelayedDestruction(); });
  }
  return messages;
}

testing::Matcher<DelayedMessage> MessageFrom(const std::string& from, const std::string& type,
                                             const std::string& partOfText) {
  using testing::Field;
  // Origin and type have to be equal, the text just has to contain its part, and the summary is
  // not compared.
  return testing::AllOf(Field("from", &DelayedMessage::from, from), Field("type", &DelayedMessage::type, type),
                        Field("text", &DelayedMessage::text, testing::HasSubstr(partOfText)));
}
