/*
 * Adapts a parameter frame to an interface whose callers speak in option bits rather than frame
 * styles. Options are translated into a style, and a volatile string parameter takes the place of
 * a null one, so the frame has something to show in either case. The factory refuses a missing
 * father or an empty name, and otherwise hands out an editor that reaches its frame through a weak
 * pointer.
 */
#include "Quillbook/parameter-frames/YORParameterEditor.h"

#include <utility>

#include "Quillbook/host/frame/Editor.h"

namespace {

constexpr YORRymStyle kPlainStyle = YORRymWithSpinner | YORRymRightAttachment;

YORRymStyle StyleOf(unsigned options) {
  using enum YORIParameterEditor::Option;
  // Each option turns its bit of the plain style over.
  constexpr std::pair<unsigned, YORRymStyle> kBits[] = {
      {NoLabel, YORRymNoLabel},
      {NoSpinner, YORRymWithSpinner},
      {KeepMenuWhenDisabled, YORRymKeepCxtMenuWhenDisable},
      {RelationButtonDisabled, YORRymRelationButtonDisabled},
      {NoMenu, YORRymNoCxtMenu},
      {NoTolerance, YORRymNoTolerance},
      {NoRange, YORRymNoRange},
      {NoFormula, YORRymNoFormula},
      {NoMeasure, YORRymNoMeasure},
      {NoRename, YORRymNoRename},
      {WithUnsetMenu, YORRymWithUnsetMenu},
      {NoRightAttachment, YORRymRightAttachment},
  };
  YORRymStyle style = kPlainStyle;
  for (const auto& [option, bit] : kBits) {
    // For example, NoLabel | NoSpinner adds YORRymNoLabel, which the plain style lacks, and takes
    // away YORRymWithSpinner, which it has, leaving YORRymRightAttachment | YORRymNoLabel.
    if (options & option) style ^= bit;
  }
  return style;
}

}  // namespace

YORParameterEditor::YORParameterEditor(YORDialog* father, const YORString& name, bool withContextMenu)
    : emptyParm_(YORRymGlobalFunctions::GetVolatileFactory()->CreateString("empty", {})),
      paramFrame_(new YORRymParamFrame(YORVudServices::GetLiteralsRootInUIContext(), father, emptyParm_, name,
                                       StyleOf(NoLabel | (withContextMenu ? 0u : unsigned{NoMenu})))) {}

void YORParameterEditor::SetParameter(const YORIRymParm_var& parameter) {
  // The null is kept as given, so GetParameter returns null and not the placeholder that the frame
  // shows.
  givenParm_ = parameter;
  if (paramFrame_) paramFrame_->ChangeParameter(parameter ? parameter : emptyParm_);
}

void YORParameterEditor::SetWidth(int width) {
  if (paramFrame_) paramFrame_->SetVisibleTextWidth(width);
}

void YORParameterEditor::SetOptions(unsigned options) {
  // The style is worked out afresh from the plain one. An option left out here is dropped, even
  // the NoLabel that the constructor had set.
  if (paramFrame_) paramFrame_->ChangeParameter(paramFrame_->CurrentParm(), StyleOf(options));
}

HRESULT YORParameterEditorFactory::CreateParameterEditor(YORDialog* father, const YORString& name, bool withContextMenu,
                                                         YORIParameterEditor_var& editor) {
  if (!father || name.empty()) return E_FAIL;
  editor = YORMake<YORParameterEditor>(father, name, withContextMenu);
  return S_OK;
}
