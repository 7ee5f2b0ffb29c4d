//   EXPECT_THAT(TakeMessages(), ElementsAre(MessageFrom("Formula.1", "Warning", "cannot be deleted")));
#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <string>
#include <vector>

struct DelayedMessage {
  std::string from;
  std::string type;  // as the panel shows it: "Error", "Warning", "Information"
  std::string summary;
  std::string text;
};

std::ostream& operator<<(std::ostream& stream, const DelayedMessage& message);

// Reads the queued messages and dismisses them with their panel, which fails a test that leaves it open.
std::vector<DelayedMessage> TakeMessages();

testing::Matcher<DelayedMessage> MessageFrom(const std::string& from, const std::string& type,
                                             const std::string& partOfText = {});
