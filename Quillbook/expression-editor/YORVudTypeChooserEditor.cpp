/*
 * Shows a type's name and swaps its window for the chooser on a button press; once hidden, the
 * chooser shows the window again and, unless cancelled, sets the text.
 */
#include "Quillbook/expression-editor/YORVudTypeChooserEditor.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/expression-editor/YORVudTypeChooser.h"

YORVudTypeChooserEditor::YORVudTypeChooserEditor(YORDialog* father, YORListValYORUnicodeString typeNames)
    : YORDlgFrame(father, ClassName(), YORBorderlessGridFrame), typeNames_(std::move(typeNames)) {}

void YORVudTypeChooserEditor::Build() {
  field_ = Add<YORDlgEditor>({0, 0}, "Editor", YORDlgEdtReadOnly);
  On(Add<YORDlgPushButton>({0, 1}, "PushButton"), &YORVudTypeChooserEditor::OnPushButton);
  SetGridColumnResizable(0);

  constexpr YORDlgStyle kStyle = YORVudTypeChooser::kDefaultStyle;
  chooser_ = typeNames_.IsEmpty() ? Add<YORVudTypeChooser>("typechooser", kStyle)
                                  : Add<YORVudTypeChooser>("typechooser", typeNames_, kStyle);
}

void YORVudTypeChooserEditor::SetText(const YORUnicodeString& text, YORNotify notify) {
  field_->SetText(text);
  // The field is filled first, since a father may read it through GetText when notified.
  if (notify == YORNotify::Yes) SendToFather(&notification_);
  chooser_->SetText(text);
}

void YORVudTypeChooserEditor::ChangeVisibility(YORVisibility visibility) {
  if (YORDlgWindow* window = GetFatherWindow()) window->SetVisibility(visibility);
}

void YORVudTypeChooserEditor::OnPushButton() {
  // Emptied before the chooser opens, so cancelling there leaves the field empty, as the father
  // was already told.
  SetText({}, YORNotify::Yes);
  chooser_->SwapVisibility();
}
