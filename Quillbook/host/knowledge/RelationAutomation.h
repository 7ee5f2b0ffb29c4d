// Relations as macros see them. Unlike the plain setters, these calls are journaled.
#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(OrvelRelation);
YOR_HANDLE(OrvelKnowledgeActivableObject);

class OrvelRelation : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelRelation)
  virtual void SetHidden(bool hidden) = 0;
};

class OrvelKnowledgeActivableObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelKnowledgeActivableObject)
  virtual void Deactivate() = 0;
};
