// The knowledge layer: types and values, parameters and relations, the publishers and sets that hold them, errors.
#pragma once

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Journal.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/knowledge/Value.h"
#include "Quillbook/host/knowledge/ValueOptions.h"
