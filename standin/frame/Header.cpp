/*
 * Command headers enter themselves in the current frame as they are constructed, and are later
 * found there by name. Starting one hands its class, argument and pointer to the command stack,
 * which launches the command. Texts are looked up in message catalogs, level by level.
 */
#include "Quillbook/host/frame/Header.h"

#include "standin/commands/CommandStack.h"
#include "standin/frame/Frame.h"

YORCommandHeader::YORCommandHeader(YORString name, YORString library, YORString commandClass, void* argument,
                                   State state)
    : name_(std::move(name)),
      library_(std::move(library)),
      commandClass_(std::move(commandClass)),
      pointerArgument_(argument),
      available_(state == State::Available),
      editor_(YORFrmEditor::GetCurrentEditor()) {
  standin::Frame::Current().Adopt(*this);
}

// The copy takes the editor that is current now, not the original's, and is adopted as a header of
// its own under the same name.
YORCommandHeader::YORCommandHeader(const YORCommandHeader* original)
    : name_(original->name_),
      library_(original->library_),
      commandClass_(original->commandClass_),
      argument_(original->argument_),
      pointerArgument_(original->pointerArgument_),
      available_(original->available_),
      visible_(original->visible_),
      repeatable_(original->repeatable_),
      title_(original->title_),
      editor_(YORFrmEditor::GetCurrentEditor()) {
  standin::Frame::Current().Adopt(*this);
}

YORCommandHeader* YORCommandHeader::GetHeaderFromList(std::string_view name) {
  return standin::Frame::Current().FindHeader(name);
}

void YORCommandHeader::SetAvailability(std::string_view name, bool available) {
  if (YORCommandHeader* header = GetHeaderFromList(name)) header->SetLockUnavailable(!available);
}

YORString YORCommandHeader::GetCurrentArgument() { return standin::CommandStack::Current().CurrentArgument(); }

// Commands are found by their class, whatever library the header names.
YORCommand* YORCommandHeader::StartCommand() {
  return available_ ? standin::CommandStack::Current().Launch(commandClass_, argument_, pointerArgument_) : nullptr;
}

void YORCommandHeader::BecomeAvailable() {
  // The exchange answers the former value, so callbacks run only on the change from unavailable to
  // available, and the flag is already set when they do.
  if (!std::exchange(available_, true)) DispatchCallbacks(BecomeAvailableEvent());
}

YORString YORCommandHeader::GetResourceFile(int level) const { return level <= 0 ? "Workbench" : ""; }

YORUnicodeString YORCommandHeader::Resource(std::string_view attribute) const {
  const YORString key = name_ + "." + YORString(attribute);
  // The first catalog that has the key wins; the first level without a file ends the search.
  for (int level = 0; !GetResourceFile(level).empty(); ++level) {
    if (auto text = YORMsgCatalog(GetResourceFile(level)).Find(key)) return *text;
  }
  return {};
}
