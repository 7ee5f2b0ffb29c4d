// Unicode text and the message catalogs.
#pragma once

#include "Quillbook/host/text/Catalog.h"
#include "Quillbook/host/text/UnicodeString.h"
