// The knowledge objects that are neither parameters nor plain relations, and what all that can be hidden answer.
#pragma once

#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/knowledge/Scripts.h"

YOR_HANDLE(OrvelKnowledgeObject);
YOR_HANDLE(YORIVudAction);
YOR_HANDLE(YORIVudPattern);
YOR_HANDLE(YORIVudReaction);
YOR_HANDLE(YORIVudUpdatePriorityClient);
YOR_HANDLE(YORIOptimizationVisualization);

// The automation interface of sets, relations, lists and the objects of this file. Its calls go to the execution log.
class OrvelKnowledgeObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelKnowledgeObject)
  virtual bool GetHidden() const = 0;
  virtual void SetHidden(bool hidden) = 0;
};

namespace YORVudServices {

// How many parameters and knowledge objects are hidden among its children, or at any depth.
int HasHiddenObjectsInside(const YORIParmPublisher_var& publisher, bool recursively);
inline int HasHiddenParametersInside(const YORIParmPublisher_var& parameterSet, bool recursively) {
  return HasHiddenObjectsInside(parameterSet, recursively);
}

}  // namespace YORVudServices

class YORIVudAction : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudAction)
};

// An action that fills lists with the features that it makes.
class YORIVudPattern : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudPattern)
  enum class Mode { Manual = 0, Automatic = 1 };

  virtual YORListValYORISpecObject_var GetLists() const = 0;

  // Where it keeps the features that it reads; null when it has none.
  virtual YORISpecObject_var GetInputSet() const = 0;

  virtual Mode GetMode() const = 0;

  virtual void Execute() = 0;

  // Has the next execution make its features from the latest versions of their templates.
  virtual void UpgradeInstances() = 0;
};

namespace YORRymContext {
const YORIRymType_var& KnowledgePatternType();  // a kind of action
}

// An object whose turn in an update the user may choose.
class YORIVudUpdatePriorityClient : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudUpdatePriorityClient)
  // 0 until it is set.
  virtual int GetUpdatePriority() const = 0;
  virtual void SetUpdatePriority(int priority) = 0;
};

// What runs when an event comes. It is no relation, but answers YORIVudActivable.
class YORIVudReaction : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudReaction)
};

class YORILoop : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORILoop)
};

class YORIRuleBase : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRuleBase)
};

class YORIDocumentTemplate : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDocumentTemplate)
};

class YORIOptOptimization : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIOptOptimization)
};

class YORIOptCntSatisfaction : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIOptCntSatisfaction)
};

// What an optimization answers when the module that solves it is there.
class YORIOptimizationVisualization : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIOptimizationVisualization)
  virtual YORString GetOptimizationIcon() const = 0;
  virtual YORListValYORBaseUnknown_var GetShownChildren() const = 0;
};
