#pragma once

#include "Quillbook/host/commands/Agents.h"
#include "Quillbook/host/knowledge/Relation.h"

// Takes the picks that are meant for equivalent dimensions. Its owner gives it its behaviour and its element types.
class YOREquiDimSelectionAgent : public YORPathElementAgent {
  YOR_CLASS(YOREquiDimSelectionAgent, YORPathElementAgent)
  enum class SelectionMode {
    Dimensions = 0,  // a parameter that the relation could drive is taken whatever the element types
    Import = 1,      // the import manager on the path says what a pick stands for
  };

  explicit YOREquiDimSelectionAgent(YORString name, YORIRymRelation_var relation = {});

  void SetSelectionMode(SelectionMode mode) { mode_ = mode; }

  // What the mode has no answer for is decoded as by any agent.
  YORPathElement DecodePath(const YORPathElement& picked) override;

 private:
  bool CanBecomeElement(const YORBaseUnknown_var& object) const;

  YORIRymRelation_var relation_;
  SelectionMode mode_ = SelectionMode::Dimensions;
  YORPathElement uiActivePath_;  // both are empty without a relation
  YORPathElement referencePath_;
};
