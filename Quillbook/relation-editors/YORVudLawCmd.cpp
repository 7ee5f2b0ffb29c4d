/*
 * Creates a law in two stages: the base class's first panel collects name, comment and
 * destination, and OpenEditor then passes them to a new YORVudLawEditorCmd. Without a root for
 * knowledge objects, the command ends before the panel.
 */
#include "Quillbook/relation-editors/YORVudLawCmd.h"

#include "Quillbook/relation-editors/YORVudLawEditorCmd.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"

void YORVudLawCmd::BuildGraph() {
  if (!YORVudLawEditorCmd::CheckRoot()) return RequestDelayedDestruction();
  YORVudCreationCmd::BuildGraph();
}

YORUnicodeString YORVudLawCmd::CreateStateMessage() const {
  return YORGetNlsString(ClassName(), "YORVudLawCmd.LawEditor.state2");
}

void YORVudLawCmd::CreateFirstEditor() { CreateFirstPanel(YORVudLawEditorCmd::kKind); }

bool YORVudLawCmd::OpenEditor() {
  YORApplicationFrame::SetBusyCursor();
  auto* editor = new YORVudLawEditorCmd(nullptr, YORVudRuleCheckEditorCmd::kName, nullptr, /*appends=*/true,
                                        firstPanel_->GetFieldName(), firstPanel_->GetFieldComment());
  // Must be set before the editor builds its dialog, where CreateLaw appends the new law under its
  // context. It is null if the user picked no destination.
  editor->SetAgregationContext(destination_);
  return true;
}
