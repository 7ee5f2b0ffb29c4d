// Scripts the user's answers to message boxes:
//   dialog.Ok(Answering(Yes));
//   dialog.Push("pbdelete", Answering(Asked("YORParamInspectorFrame", "DeleteQuestion", No)));
//   dialog.Ok(Answering(Told("YORRymChooseParametersDlg", "OneParameterMessage")));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "standin/toolkit/Display.h"

inline constexpr YORAnswer Ok = YORAnswer::OK;
inline constexpr YORAnswer Cancel = YORAnswer::Cancel;
inline constexpr YORAnswer Yes = YORAnswer::Yes;
inline constexpr YORAnswer No = YORAnswer::No;

// One box that is expected, and what the user does about it.
struct Reply {
  Reply(std::optional<YORAnswer> answer) : answer(answer) {}
  Reply(YORAnswer answer) : answer(answer) {}

  // The box's text must hold this too.
  Reply Saying(const YORUnicodeString& text) const;

  // Something happens while the box is open.
  Reply After(std::function<void()> action) const;

  std::optional<YORAnswer> answer;  // none closes the box
  std::vector<YORUnicodeString> fragments;
  std::function<void()> meanwhile;
};

inline const Reply Closing{std::nullopt};

// A box that shows a catalog's text, whatever its values.
Reply Asked(std::string_view catalog, std::string_view key, YORAnswer answer);
inline Reply Told(std::string_view catalog, std::string_view key) { return Asked(catalog, key, Ok); }
inline Reply Told(const YORUnicodeString& fragment) { return Reply(Ok).Saying(fragment); }

// Expects these boxes, in order, before it goes: at the end of the statement as an argument, or of its scope.
class Answering {
 public:
  template <class... Replies>
  explicit Answering(const Replies&... replies) {
    Expect({Reply(replies)...});
  }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  ~Answering();

 private:
  void Expect(const std::vector<Reply>& replies);

  std::size_t count_ = 0;
};

// Answers the boxes as scripted, and fails the test on any other. Tips need no script.
class ScriptedPresenter : public standin::Presenter {
 public:
  ScriptedPresenter();
  ~ScriptedPresenter() override;

  // All that were shown, tips included.
  std::vector<standin::Box> boxes;

  // What the user does when the busy module repaints.
  std::function<void()> onDisplayUpdate;

 private:
  YORAnswer ShowBox(const standin::Box& box) override;
  void UpdateDisplay() override;
  void Settled() override {}
};
