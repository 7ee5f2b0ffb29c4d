// How the host's modules obtain a frame on a parameter.
#pragma once

#include "Quillbook/host/knowledge/FrameStyles.h"
#include "Quillbook/host/knowledge/Parameter.h"

class YORDialog;
class YORRymParamFrame;

YOR_HANDLE(YORIRymParamFrame);
YOR_HANDLE(YORIParameterEditor);
YOR_HANDLE(YORIParameterEditorFactory);

// What a parameter answers.
class YORIRymParamFrame : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymParamFrame)
  // The frame belongs to `father`. The publisher may be null; the empty name stands for "ParamFrame".
  virtual YORRymParamFrame* CreateParamFrame(const YORIParmPublisher_var& publisher, YORDialog* father,
                                             YORRymStyle style, const YORString& name = {}) = 0;
};

// A frame whose parameter comes later, and may change. The frame goes with its father.
class YORIParameterEditor : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParameterEditor)
  enum Option : unsigned {
    NoLabel = 0x1,
    NoSpinner = 0x2,
    KeepMenuWhenDisabled = 0x4,
    RelationButtonDisabled = 0x8,
    NoMenu = 0x10,
    NoTolerance = 0x20,
    NoRange = 0x40,
    NoFormula = 0x80,
    NoMeasure = 0x100,
    NoRename = 0x200,
    WithUnsetMenu = 0x400,
    NoRightAttachment = 0x800,
  };

  // Null stands for none: the frame then shows a placeholder.
  virtual void SetParameter(const YORIRymParm_var& parameter) = 0;
  virtual YORIRymParm_var GetParameter() const = 0;

  // In characters.
  virtual void SetWidth(int width) = 0;
  virtual YORDialog* GetFrame() const = 0;
  virtual void SetOptions(unsigned options) = 0;
};

// What the application frame answers.
class YORIParameterEditorFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParameterEditorFactory)
  // E_FAIL without a father or a name.
  virtual HRESULT CreateParameterEditor(YORDialog* father, const YORString& name, bool withContextMenu,
                                        YORIParameterEditor_var& editor) = 0;
};
