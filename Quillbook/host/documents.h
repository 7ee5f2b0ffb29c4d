// Documents, and the parts and products that they hold.
#pragma once

#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/Product.h"
