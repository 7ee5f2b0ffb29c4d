// The text that goes with a failure code.
#pragma once

#include "Quillbook/host/text/UnicodeString.h"

// Keeps the message of an internal error for the caller, and answers its failure code.
HRESULT YORGetReturn(const YORUnicodeString& message);

// Empty when there is none; it is given once.
YORUnicodeString YORTakeLastError();
