// Both the slash and the backslash separate the steps of a path.
#pragma once

#include "Quillbook/host/text/UnicodeString.h"

struct YORPathSteps {
  YORUnicodeString directory;  // without the last separator
  YORUnicodeString fileName;
};

YORPathSteps YORSplitPathEx(const YORUnicodeString& path);

// What follows the last dot of the file's name; empty when it has none.
YORUnicodeString GetFileExtensionName(const YORUnicodeString& path);

// Succeeds when the file exists.
HRESULT YORFileAccess(const YORUnicodeString& path);

enum class YORFileNameForm { Path = 0, NameAlone = 1 };

// Fails for a file name that is empty, or that could not be used on every system that shares the documents.
HRESULT CheckFileName(const YORUnicodeString& text, YORFileNameForm form);
