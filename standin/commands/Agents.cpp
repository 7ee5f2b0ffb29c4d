/*
 * Implements the agents that collect a command's input. A pick passes through Offer, which narrows
 * each path to a wanted type, filters it and stores it; Accept then marks the output as set and
 * tells the state command that is the agent's father. YOROtherDocumentAgent can also get its value
 * from a second command, launched by class name, which hands a path back through ReturnValue.
 */
#include <algorithm>

#include "Quillbook/host/commands.h"
#include "Quillbook/host/frame/Editor.h"
#include "standin/commands/CommandStack.h"

YORDialogAgent::YORDialogAgent(YORString name, YORBehavior behavior)
    : YORCommand(nullptr, std::move(name)), behavior_(behavior) {}

void YORDialogAgent::AcceptOnNotify(YORCommand* sender, const YORNotification* notification) {
  awaited_.push_back({sender, notification->Name()});
}

bool YORDialogAgent::Awaits(const YORCommand* sender, const YORNotification& notification) const {
  return std::ranges::any_of(awaited_, [&](const Awaited& awaited) {
    return awaited.sender == sender && awaited.notificationName == notification.Name();
  });
}

void YORDialogAgent::Accept() {
  outputSet_ = true;
  // The output already counts as set when the command hears of it.
  if (YORStateCommand* command = GetCommand()) command->OnAccepted(this);
}

YORStateCommand* YORDialogAgent::GetCommand() const { return dynamic_cast<YORStateCommand*>(GetFather()); }

YORPathElement YORPathElementAgent::DecodePath(const YORPathElement& picked) {
  if (elementTypes_.empty()) return picked;
  // Positions count from 1 and the search starts at the leaf: if only object 2 of 4 answers a
  // wanted type, the result is the sub-path to object 2; if none does, it is empty and Offer drops
  // it.
  for (int position = picked.Objects().Size(); position >= 1; --position) {
    const YORBaseUnknown_var& object = picked.Objects()[position];
    const auto isAnswered = [&](const IID* id) { return object->QueryInterface(*id) != nullptr; };
    if (std::ranges::any_of(elementTypes_, isAnswered)) return picked.SubPathTo(object);
  }
  return {};
}

void YORPathElementAgent::InitializeAcquisition() {
  YORDialogAgent::InitializeAcquisition();
  values_.RemoveAll();
}

bool YORPathElementAgent::Offer(const YORListValYORPathElement& picked) {
  YORListValYORPathElement accepted;
  for (const YORPathElement& path : picked) {
    YORPathElement decoded = DecodePath(path);
    if (decoded && (!filter_ || filter_(decoded))) accepted.Append(std::move(decoded));
  }
  if (accepted.IsEmpty()) return false;

  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (editor && HasBehavior(YORDlgEngHighlight)) editor->GetHSO()->AddElements(accepted);
  // Holding A and offered B, the agent ends with B alone, or with A and B when it gathers picks. A
  // refused offer has returned before this and leaves the values alone.
  if (!HasBehavior(YORDlgEngGatherPicks)) values_.RemoveAll();
  values_.AppendAll(accepted);
  Accept();
  return true;
}

YOROtherDocumentAgent::YOROtherDocumentAgent(YORString name, YORString commandClass, YORString moduleName,
                                             YORString interfaceName, YORBehavior behavior)
    : YORPathElementAgent(std::move(name), behavior),
      commandClass_(std::move(commandClass)),
      moduleName_(std::move(moduleName)),
      interfaceName_(std::move(interfaceName)) {}

YOROtherDocumentAgent::~YOROtherDocumentAgent() { YORDiscard(command_); }

YORMultiDocumentCommand& YOROtherDocumentAgent::OtherDocumentCommand() {
  // A command whose destruction is requested is replaced. ReturnValue finds this agent as the new
  // one's father.
  if (!command_ || command_->IsDestructionRequested()) {
    command_ = dynamic_cast<YORMultiDocumentCommand*>(standin::CommandStack::Current().Launch(commandClass_));
    if (!command_) throw YORError(YORMsgCatalog("Host")("UnknownCommand", commandClass_).Utf8());
    command_->SetFather(this);
  }
  return *command_;
}

void YORMultiDocumentCommand::ReturnValue(const YORPathElement& path) {
  auto* agent = dynamic_cast<YOROtherDocumentAgent*>(GetFather());
  if (!agent) return;
  agent->SetValue(path);
  agent->Accept();
}
