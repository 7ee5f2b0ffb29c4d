/*
 * Ties the availability of a command header to what YORRymParmServices answers for it. Both
 * constructors register for changes of the active UI object and ask at once, and later changes
 * make the header ask again. FindOrCreate and Offer reach headers by name, so that one name stands
 * for one header.
 */
#include "Quillbook/formula-dialog/YORParamHeader.h"

#include <map>

#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Switches.h"

YORParamHeader::YORParamHeader(Availability availability, YORString name, YORString library, YORString commandClass,
                               void* argument, State state)
    : YORCommandHeader(std::move(name), std::move(library), std::move(commandClass), argument, state),
      availability_(availability) {
  FollowAvailability();
}

YORParamHeader::YORParamHeader(const YORParamHeader* original)
    : YORCommandHeader(original), availability_(original->availability_) {
  FollowAvailability();
}

YORCommandHeader& YORParamHeader::FindOrCreate(const Description& description) {
  // An existing header is returned untouched, and the rest of the description is ignored.
  if (YORCommandHeader* found = GetHeaderFromList(description.name)) return *found;

  void* pointer = description.pointedText.empty() ? nullptr : PointerTo(description.pointedText);
  auto* header = new YORParamHeader(description.availability, description.name, description.library,
                                    description.commandClass, pointer);
  header->SetArgument(description.argument);
  header->SetVisibility(description.visible);
  header->SetRepeatability(description.repeatable);
  if (description.title) header->SetTitle(*description.title);
  return *header;
}

YORCommandHeader& YORParamHeader::Offer(const Description& description) {
  YORCommandHeader& header = FindOrCreate(description);
  if (!header.IsAvailable()) header.SetLockUnavailable(false);
  return header;
}

void* YORParamHeader::PointerTo(std::string_view text) {
  static std::map<YORString, YORString> texts;
  // Map nodes don't move when others are added, so the address stays valid. Asking twice for the
  // same text gives the same address, and the map grows only with distinct texts.
  return &texts.try_emplace(YORString(text), text).first->second;
}

YORString YORParamHeader::TextAt(const void* pointerArgument) {
  return pointerArgument ? *static_cast<const YORString*>(pointerArgument) : YORString();
}

YORCommandHeader* YORParamHeader::Clone() const {
  const YORBaseUnknown_var keptAlive = this;  // the frame may let go of this header as it adopts the copy
  return new YORParamHeader(this);
}

YORString YORParamHeader::GetResourceFile(int level) const {
  // Level 0 is this class's own catalog, and the base class counts from there: level 1 here is its
  // level 0.
  return level <= 0 ? ClassName() : YORCommandHeader::GetResourceFile(level - 1);
}

void YORParamHeader::FollowAvailability() {
  AddCallback(this, GetEditor(), YORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
              &YORParamHeader::OnUIActiveObjectChanged);
  WithdrawIfRefused();
}

void YORParamHeader::OnUIActiveObjectChanged() {
  // The answer is taken only while this header's editor is the current one; a change under another
  // editor is ignored.
  if (YORFrmEditor::GetCurrentEditor() == GetEditor()) WithdrawIfRefused();
}

void YORParamHeader::WithdrawIfRefused() {
  if (!YORRymParmServices::GetHeaderAvailability(static_cast<int>(availability_))) BecomeUnavailable();
}
