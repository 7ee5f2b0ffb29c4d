/*
 * Plays a scripted user for message boxes. One queue of replies lives in the host's state:
 * Answering appends to its back, while ShowBox takes from its front, checks the box against that
 * reply and answers with it. A box that finds the queue empty fails the test, and so do replies
 * left over when their Answering goes.
 */
#include "tests/support/Answering.h"

#include <gmock/gmock.h>

#include <deque>

namespace {

struct Script : standin::HostState {
  std::deque<Reply> replies;
};

std::deque<Reply>& Expected() { return standin::Host::State<Script>().replies; }

}  // namespace

Reply Reply::Saying(const YORUnicodeString& text) const {
  Reply reply = *this;
  reply.fragments.push_back(text);
  return reply;
}

Reply Reply::After(std::function<void()> action) const {
  Reply reply = *this;
  reply.meanwhile = std::move(action);
  return reply;
}

Reply Asked(std::string_view catalog, std::string_view key, YORAnswer answer) {
  constexpr int kMostValues = 9;
  // The text is fetched with a mark in place of up to nine values and split at the marks, which
  // leaves its fixed wording: "Delete ", a value and "?" give the fragments "Delete " and "?".
  const YORUnicodeString gap = "\x01";
  YORListValYORUnicodeString gaps;
  while (gaps.Size() < kMostValues) gaps.Append(gap);

  Reply reply(answer);
  for (const YORUnicodeString& fragment : YORGetNlsString(catalog, key, gaps).Split(gap)) {
    reply.fragments.push_back(fragment);
  }
  return reply;
}

void Answering::Expect(const std::vector<Reply>& replies) {
  count_ = replies.size();
  Expected().insert(Expected().end(), replies.begin(), replies.end());
}

Answering::~Answering() {
  // Replies leave from the front, so those still unused lie at the back. With 3 expected and 1
  // shown, count_ is 3 and the size is 2, so 2 are reported and erased.
  const std::size_t left = std::min(count_, Expected().size());
  EXPECT_EQ(left, 0u) << "Fewer message boxes were shown than expected.";
  Expected().erase(Expected().end() - left, Expected().end());
}

ScriptedPresenter::ScriptedPresenter() { standin::Display::Current().SetPresenter(this); }

ScriptedPresenter::~ScriptedPresenter() { standin::Display::Current().SetPresenter(nullptr); }

YORAnswer ScriptedPresenter::ShowBox(const standin::Box& box) {
  boxes.push_back(box);
  if (box.kind == standin::Box::Kind::Tip) return box.answerOnClose;
  if (Expected().empty()) {
    ADD_FAILURE() << "Unexpected message box \"" << box.title << "\": " << box.text;
    return box.answerOnClose;
  }

  const Reply reply = std::move(Expected().front());
  // The reply leaves the queue before its action runs, so a box that the action opens gets the
  // next one.
  Expected().pop_front();
  for (const YORUnicodeString& fragment : reply.fragments) {
    EXPECT_THAT(box.text.Utf8(), testing::HasSubstr(fragment.Utf8()));
  }
  const YORAnswer answer = reply.answer.value_or(box.answerOnClose);
  EXPECT_THAT(box.buttons, testing::Contains(answer)) << "The box has no such button: " << box.text;
  if (reply.meanwhile) reply.meanwhile();
  return answer;
}

void ScriptedPresenter::UpdateDisplay() {
  if (const auto action = onDisplayUpdate) action();
}
