// Features: the objects of a document, with their names, attributes and structure.
#pragma once

#include "Quillbook/host/features/Attributes.h"
#include "Quillbook/host/features/SpecObject.h"
#include "Quillbook/host/features/Structure.h"
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/features/Visitor.h"
