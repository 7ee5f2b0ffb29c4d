/*
 * Ties an integer field to the update priority of one client: SetObject loads the value into the
 * field, and each edit is written back and followed by a redraw.
 */
#include "Quillbook/relation-editors/YORPuxUpdatePriorityFrame.h"

#include "Quillbook/core/YORFrameStyles.h"

YORPuxUpdatePriorityFrame::YORPuxUpdatePriorityFrame(YORDialog* father)
    : YORDlgFrame(father, ClassName(), YORBorderlessGridFrame) {
  Build();
}

void YORPuxUpdatePriorityFrame::Build() {
  Add<YORDlgLabel>({0, 0}, "PiorityLabel");
  priorityField_ = Add<YORDlgEditor>({0, 1}, "PriorityEditor", YORDlgEdtInteger);
  On(priorityField_, &YORPuxUpdatePriorityFrame::OnPriorityEditorChanged);
}

void YORPuxUpdatePriorityFrame::SetObject(YORIVudUpdatePriorityClient_var client) {
  // The client is replaced before the field is filled, so a change from here on can reach only the
  // new client.
  client_ = std::move(client);
  if (client_) priorityField_->SetIntegerValue(client_->GetUpdatePriority());
}

void YORPuxUpdatePriorityFrame::OnPriorityEditorChanged() {
  if (!client_) return;
  client_->SetUpdatePriority(priorityField_->GetIntegerValue());
  YORRedraw(client_);
}
