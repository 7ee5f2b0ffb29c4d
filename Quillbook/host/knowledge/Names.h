// A path name has a backslash between its steps. It stands in back-quotes, as a whole, unless an expression could
// hold it as it is: Width, Block.1\Depth, `Side wall\thickness`.
#pragma once

#include "Quillbook/host/knowledge/Publisher.h"

YOR_HANDLE(YORIRymParm);

namespace YORRymValueServices {

// The name in back-quotes, if it needs them.
YORUnicodeString ValidPathname(YORUnicodeString name);

// The name without any.
YORUnicodeString SuppressBackQuote(const YORUnicodeString& name);
inline YORUnicodeString RemoveBackQuotes(const YORUnicodeString& name) { return SuppressBackQuote(name); }

}  // namespace YORRymValueServices

namespace YORVudServices {
using YORRymValueServices::SuppressBackQuote;
}

namespace YORRymParmServices {

// For people to read, so never in back-quotes. It starts below the publisher, or else with the document's root.
YORUnicodeString GetObjectPathname(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher = {});

}  // namespace YORRymParmServices

namespace YORParmDictionary {

// The first of VisibleParms with that name relative to the publisher, back-quotes aside; or null.
YORIRymParm_var FindParm(const YORIParmPublisher_var& publisher, const YORUnicodeString& name, bool recursively);

}  // namespace YORParmDictionary
