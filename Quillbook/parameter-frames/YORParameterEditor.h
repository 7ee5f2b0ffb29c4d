#pragma once

#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

// A parameter frame that shows a placeholder while it has no parameter. Once the frame has gone with its father, the
// setters do nothing to it.
class YORParameterEditor : public YORIParameterEditor {
  YOR_CLASS(YORParameterEditor, YORBaseUnknown)
  YORParameterEditor(YORDialog* father, const YORString& name, bool withContextMenu);

  void SetParameter(const YORIRymParm_var& parameter) override;
  YORIRymParm_var GetParameter() const override { return givenParm_; }
  void SetWidth(int width) override;
  YORDialog* GetFrame() const override { return paramFrame_; }
  void SetOptions(unsigned options) override;

 private:
  YORIRymParm_var emptyParm_;
  YORIRymParm_var givenParm_;
  YORWeak<YORRymParamFrame> paramFrame_;
};

// Extends the application frame.
class YORParameterEditorFactory : public YORIParameterEditorFactory {
 public:
  HRESULT CreateParameterEditor(YORDialog* father, const YORString& name, bool withContextMenu,
                                YORIParameterEditor_var& editor) override;
};
