#include "Quillbook/tools/YORPuxAddresses.h"

#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/Switches.h"

bool YOROpenAddress(const YORUnicodeString& address) {
  YORCommandHeader* header = YORCommandHeader::GetHeaderFromList("YORContextualHelpCommand");
  if (!header) return false;
  header->SetArgument(address.Utf8());
  header->StartCommand();
  header->SetArgument({});
  return true;
}

void YORPuxIndicators::Show(const YORIAllowUserInfo_var& object, Opener open) const {
  const YORISymbolManager_var symbols = editor_.get();
  if (!YORRymVersion9() || !symbols || !object) return;

  if (const auto urls = object->GetURLs(); !urls.IsEmpty()) {
    symbols->ShowIndicator({object, urls.First().name, YORIndicator::Style::Link, [object, open] {
                              const auto present = object->GetURLs();
                              open(present.IsEmpty() ? YORUnicodeString() : present.First().address);
                            }});
  } else if (!object->GetComment().IsEmpty()) {
    symbols->ShowIndicator({object, object->GetComment()});
  }
}

void YORPuxIndicators::Clear() const {
  if (const YORISymbolManager_var symbols = editor_.get()) symbols->ClearIndicators();
}
