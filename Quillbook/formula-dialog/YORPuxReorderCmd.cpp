#include "Quillbook/formula-dialog/YORPuxReorderCmd.h"

#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Names.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxReorderCmd");

}  // namespace

void YORPuxReorderCmd::BuildGraph() {
  CreateDialog("YORPuxReorderDlg", kTexts);
  BuildStates<YORIVudReorderObject>();
}

YORUnicodeString YORPuxReorderCmd::NameOf(const YORBaseUnknown_var& object) const {
  return YORRymParmServices::GetObjectPathname(object);
}

bool YORPuxReorderCmd::FilterNewLocation(const YORPathElement& candidate) {
  const std::optional<YORUnicodeString> refusal = RefusalOf(ObjectOn(candidate));
  if (refusal) SetPrompt(*refusal);
  return !refusal;
}

std::optional<YORUnicodeString> YORPuxReorderCmd::RefusalOf(const YORIVudReorderObject_var& target) const {
  const auto accepts = MovesInside() ? &YORIVudReorderObject::AcceptsInside : &YORIVudReorderObject::AcceptsAfter;
  YORUnicodeString refusal;
  for (const YORBaseUnknown_var& object : Objects()) {
    if (!(*target.*accepts)(object, &refusal)) return refusal;
  }
  return std::nullopt;
}

void YORPuxReorderCmd::MoveTo(const YORBaseUnknown_var& target) {
  using Position = YORIVudReorderObject::Position;
  const Position position = MovesInside() ? Position::Into : Position::After;
  for (const YORIVudReorderObject_var object : Objects()) {
    const YORIVudReorderObject_var formerFather = YORRym_GetFather(object);
    if (FAILED(YORIVudReorderObject_var(target)->Move(object, position))) ReportUnmoved(object);
    YORRedraw(formerFather);
    YORRedraw(object);
  }
  YORRedraw(position == Position::Into ? YORISpecObject_var(target) : YORRym_GetFather(target));
}

void YORPuxReorderCmd::ReportUnmoved(const YORIVudReorderObject_var& object) const {
  YORUnicodeString reason = kTexts("NotMoved.Text");
  object->CanBeMoved(&reason);
  YORRymValueServices::AddDelayedMessage(YORRym_GetFeatContainer(object), NameOf(object), reason,
                                         kTexts("NotMoved.Title"), "E");
}
