#pragma once

#include "standin/knowledge/Relation.h"

namespace standin {

// Whether another relation drives one of its outputs, or it depends on itself through active relations.
// If so, the error manager gets a YORVUDDovLoopDetected.
bool ReportLoop(Relation& relation);

// The relations that read its outputs, or whose activity is one of them.
std::vector<Relation*> Followers(const Relation& relation);

}  // namespace standin
