#pragma once

#include <string>

#include "Quillbook/host/text/UnicodeString.h"

// In UTF-8, with entities for & < > and both quotes, so that it can stand between tags or as an attribute's value.
std::string YOREscapeHtml(const YORUnicodeString& text);
