#pragma once

#include "Quillbook/host/commands/Agents.h"
#include "Quillbook/host/knowledge/Relation.h"

// Takes the picks of a knowledge editor, unless the placement rules or the product structure forbid their use.
// Its owner gives it its behaviour and its element types.
class YORRymSelectionAgent : public YORPathElementAgent {
  YOR_CLASS(YORRymSelectionAgent, YORPathElementAgent)
  enum class SelectionMode {
    Free = 0,
    Parameters = 1,  // of parameters, only those of a kind of the atom type; other objects go through an import
  };

  explicit YORRymSelectionAgent(YORString name);

  YORPathElement DecodePath(const YORPathElement& picked) override;

  // In the parameter mode, the relation is where imports are meant to go.
  virtual void SetSelectionMode(SelectionMode mode, const YORIRymRelation_var& relation);

  // The feature being edited, whose place decides what may be picked.
  void SetObjectContext(YORISpecObject_var context) { objectContext_ = std::move(context); }
  const YORISpecObject_var& GetObjectContext() const { return objectContext_; }

 private:
  void CopyEditorPaths();
  bool IsPlacedUsably(const YORISpecObject_var& feature) const;
  bool AllowsContextualLink(const YORPathElement& picked, const YORPathElement& uiActivePath);
  YORPathElement DecodeInParameterMode(const YORPathElement& picked);

  SelectionMode mode_ = SelectionMode::Free;
  YORPathElement uiActivePath_;
  YORPathElement referencePath_;
  YORISpecObject_var objectContext_;
};

// Takes nothing in its command's own document: only what the command that it runs in another one returns.
class YORRymOtherDocumentAgent : public YOROtherDocumentAgent {
  YOR_CLASS(YORRymOtherDocumentAgent, YOROtherDocumentAgent)
  using YOROtherDocumentAgent::YOROtherDocumentAgent;

  YORPathElement DecodePath(const YORPathElement&) override { return {}; }
};
