/*
 * Turns a pick into the path of an element for equivalent dimensions. Depending on the mode,
 * either the picked leaf is tested as a parameter or an import manager on the path translates the
 * pick; the rest goes to the base class.
 */
#include "Quillbook/collections/YOREquiDimSelectionAgent.h"

#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/EquivalentDimensions.h"

YOREquiDimSelectionAgent::YOREquiDimSelectionAgent(YORString name, YORIRymRelation_var relation)
    : YORPathElementAgent(std::move(name)), relation_(std::move(relation)) {
  // The editor's paths are read once, here, so an agent does not follow a later change of the
  // active object.
  const YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor || !relation_) return;
  uiActivePath_ = editor->GetUIActivePath();
  referencePath_ = editor->GetReferencePath();
}

YORPathElement YOREquiDimSelectionAgent::DecodePath(const YORPathElement& picked) {
  if (mode_ == SelectionMode::Dimensions) {
    if (CanBecomeElement(picked.Leaf())) return picked;
  } else if (const YORISpecImportManager_var manager = picked.Find<YORISpecImportManager>()) {
    return manager->GetPathToDecode(picked, uiActivePath_, referencePath_);
  }
  return YORPathElementAgent::DecodePath(picked);
}

// Being a suitable parameter is not enough: the object must also answer one of the three
// interfaces.
bool YOREquiDimSelectionAgent::CanBecomeElement(const YORBaseUnknown_var& object) const {
  return YORVudServices::ParameterWithGoodTypeAndNotValuated(object, YORRymContext::VoidType(), relation_) &&
         (object.Answers<YORIParmPublisher>() || object.Answers<YORIRymFeature>() ||
          object.Answers<YORIParmSelector>());
}
