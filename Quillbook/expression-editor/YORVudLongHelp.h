// The help pages of the language's words. A package's catalog has them, as "YORKnowledge.<topic>.LongHelpId".
#pragma once

#include "Quillbook/host/text.h"

// Empty when there is none.
YORUnicodeString YORFindLongHelpId(const YORUnicodeString& package, const YORUnicodeString& topic);

// Gives it to the active command, if that has contextual help.
void YORSetLongHelpId(const YORUnicodeString& identifier);
