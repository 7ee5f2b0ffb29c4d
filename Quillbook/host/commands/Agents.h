#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/visualization/PathElement.h"

class YORMultiDocumentCommand;
class YORStateCommand;

// The bits of the behaviour word of a command or an agent. Those without a comment change nothing in the stand-in.
using YORBehavior = std::uint64_t;
inline constexpr YORBehavior YORDlgEngDefault = 0;
inline constexpr YORBehavior YORDlgEngOnActivation = 0x4;
inline constexpr YORBehavior YORDlgEngRepeat = 0x20;
inline constexpr YORBehavior YORDlgEngWithoutUndo = 0x40;
inline constexpr YORBehavior YORDlgEngAcrossWindows = 0x800;
inline constexpr YORBehavior YORDlgEngPrehighlight = 0x1000;
inline constexpr YORBehavior YORDlgEngHighlight = 0x2000;  // picks gather in the highlighted set
inline constexpr YORBehavior YORDlgEngMultiAcquisition = 0x40000;
inline constexpr YORBehavior YORDlgEngGatherPicks = 0x80000;  // picks gather in the list of values
inline constexpr YORBehavior YORDlgEngPrevaluation = 0x800000;
inline constexpr YORBehavior YORDlgEngDoubleClick = 0x2000000;  // takes double picks instead of single ones
inline constexpr YORBehavior YORDlgEngInContext = 0x40000000000;

// 0x801020: the usual word of an agent that takes one pick after another.
inline constexpr YORBehavior YORDlgEngRepeatedPicks = YORDlgEngPrevaluation | YORDlgEngPrehighlight | YORDlgEngRepeat;

// Waits for one kind of input on behalf of a state command. It keeps its output until it is re-armed.
// An agent that was added to a state is destroyed with that state's command at the latest.
class YORDialogAgent : public YORCommand {
  YOR_CLASS(YORDialogAgent, YORCommand)
  explicit YORDialogAgent(YORString name, YORBehavior behavior = YORDlgEngDefault);

  // Adds bits to the behaviour word.
  void SetBehavior(YORBehavior behavior) { behavior_ |= behavior; }
  bool HasBehavior(YORBehavior behavior) const { return (behavior_ & behavior) == behavior; }

  // Accepts when that notification from `sender` climbs to the agent's command, or reaches the top unheard.
  void AcceptOnNotify(YORCommand* sender, const YORNotification* notification);
  bool Awaits(const YORCommand* sender, const YORNotification& notification) const;

  // Sets the output and lets the command go on. It counts even before the agent's state is entered.
  void Accept();
  bool IsOutputSet() const { return outputSet_; }
  virtual void InitializeAcquisition() { outputSet_ = false; }

  YORStateCommand* GetCommand() const;

 private:
  struct Awaited {
    YORWeak<YORCommand> sender;
    YORString notificationName;
  };

  YORBehavior behavior_;
  std::vector<Awaited> awaited_;
  bool outputSet_ = false;
};

// Waits for a pick in the specification tree or the 3D view.
class YORPathElementAgent : public YORDialogAgent {
  YOR_CLASS(YORPathElementAgent, YORDialogAgent)
  using Filter = std::function<bool(const YORPathElement& decoded)>;
  using YORDialogAgent::YORDialogAgent;

  // An agent without element types takes any object.
  void AddElementType(const IID& id) { elementTypes_.push_back(&id); }

  template <YORInterface... Interfaces>
  void AddElementTypes() {
    (AddElementType(Interfaces::Id()), ...);
  }

  // The filter may refuse a decoded pick.
  void SetFilter(Filter filter) { filter_ = std::move(filter); }

  // The path that the command is to receive; an empty one refuses the pick. By default, the path down to the
  // lowest object that answers one of the element types.
  virtual YORPathElement DecodePath(const YORPathElement& picked);

  // Shown beside a refused pick.
  void SetMessage(YORUnicodeString message) { message_ = std::move(message); }
  const YORUnicodeString& GetMessage() const { return message_; }

  // The last path accepted and its leaf; empty while there is none.
  YORPathElement GetValue() const { return values_.IsEmpty() ? YORPathElement() : values_.Last(); }
  YORBaseUnknown_var GetElementValue() const { return GetValue().Leaf(); }
  const YORListValYORPathElement& GetListOfValues() const { return values_; }

  void SetValue(const YORPathElement& path) { values_ = {path}; }
  void SetListOfValues(YORListValYORPathElement paths) { values_ = std::move(paths); }
  void InitializeAcquisition() override;

  // Decodes and filters picked paths, and accepts those that pass. False when none does.
  bool Offer(const YORListValYORPathElement& picked);

 private:
  std::vector<const IID*> elementTypes_;
  Filter filter_;
  YORListValYORPathElement values_;
  YORUnicodeString message_;
};

// Waits for a pick in another document. The named YORMultiDocumentCommand takes the picks there and returns them.
class YOROtherDocumentAgent : public YORPathElementAgent {
  YOR_CLASS(YOROtherDocumentAgent, YORPathElementAgent)
  YOROtherDocumentAgent(YORString name, YORString commandClass, YORString moduleName, YORString interfaceName,
                        YORBehavior behavior);
  ~YOROtherDocumentAgent() override;

  const YORString& GetModuleName() const { return moduleName_; }
  const YORString& GetInterfaceName() const { return interfaceName_; }

  // The command that runs in the other document, made anew when the former one has ended.
  YORMultiDocumentCommand& OtherDocumentCommand();

 private:
  YORString commandClass_;
  YORString moduleName_;
  YORString interfaceName_;
  YORWeak<YORMultiDocumentCommand> command_;
};
