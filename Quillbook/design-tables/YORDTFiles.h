// How the commands of design tables choose their files.
#pragma once

#include "Quillbook/core/YORRymDTFileDlg.h"
#include "Quillbook/host/documents/FileDocuments.h"

enum class YORDTFileUse { Read, Write };

// A hidden chooser, which sends its OK and Cancel to `father`.
inline YORRymDTFileDlg* YORNewDTFileDlg(YORDialog* father, YORDTFileUse use) {
  const YORDlgStyle style = use == YORDTFileUse::Write ? YORDlgWndModal | YORDlgFileSave : YORDlgWndModal;
  return new YORRymDTFileDlg(father, "FileDlg", style, {.textOverwriteCheck = true, .fileNameCheck = true});
}

inline YORUnicodeString YORRealPathOrSame(const YORUnicodeString& path) { return YORGetRealPath(path).value_or(path); }
