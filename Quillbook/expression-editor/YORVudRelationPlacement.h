#pragma once

#include "Quillbook/host/knowledge/Publisher.h"

class YORDialog;

enum class YORVudPlacementOutcome { Settled, MovedToRelationSet, Refused };

// When its new body leaves a relation at the wrong place in a body or an ordered set, asks the user what to do and
// does it. The relation set is the publisher's.
YORVudPlacementOutcome YORVudSettlePlacement(const YORISpecObject_var& relation, const YORIParmPublisher_var& publisher,
                                             YORDialog* boxParent);
