#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "Quillbook/host/commands.h"
#include "Quillbook/host/frame/Editor.h"
#include "standin/commands/UndoLog.h"
#include "standin/host/Host.h"

namespace standin {

// The commands that wait to start, run or are suspended, oldest first.
class CommandStack : public HostState {
 public:
  static CommandStack& Current() { return Host::State<CommandStack>(); }

  // Makes a command by its class name; null when the class is not entered.
  YORCommand* Launch(std::string_view className, const YORString& argument = {}, void* pointerArgument = nullptr);
  const YORString& CurrentArgument() const { return currentArgument_; }

  void Enqueue(YORCommand& command, YORCommandMode mode);
  void UndoAtEnd(const YORCommand& command);

  // Calls Cancel, once, and asks for the command's destruction.
  void End(YORCommand& command);

  // The loop's steps; each answers whether it had anything to do.
  bool StartNext();
  bool ResumeTop();

  // The command that the user is in, and its editor.
  YORCommand* Active() const;
  YORFrmEditor* ActiveEditor() const;

  std::vector<YORWeak<YORCommand>> Commands() const;

 private:
  enum class Stage { Waiting, Running, Suspended };

  struct Entry {
    YORWeak<YORCommand> command;
    YORCommandMode mode;
    YORWeak<YORFrmEditor> editor;
    YORString argument;
    Stage stage = Stage::Waiting;
    UndoLog::Mark undoMark = 0;
    bool undoAtEnd = false;

    bool IsStacked() const { return command && stage != Stage::Waiting && mode != YORCommandMode::Undefined; }
  };

  Entry* Find(const YORCommand& command);
  Entry* Top();
  void Start(Entry& entry);
  void SuspendTop(YORCommand& newcomer);

  std::list<Entry> entries_;
  YORString currentArgument_;
};

}  // namespace standin
