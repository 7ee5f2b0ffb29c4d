/*
 * Registers the command and dialog that add parameters, the parameter frame and the parameter
 * editor with its factory, each implementation class being tied to an interface.
 */
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/parameter-frames/YORParameterEditor.h"
#include "Quillbook/parameter-frames/YORPuxAddParametersCmd.h"
#include "Quillbook/parameter-frames/YORRymAddParametersDlgImpl.h"
#include "Quillbook/parameter-frames/YORRymParamFrameImpl.h"

YOR_REGISTER_COMMAND(YORPuxAddParametersCmd);

YOR_REGISTER_CLASS(YORRymAddParametersDlgImpl, CodeExtension, YORBaseUnknown, "PLXExtract");
YOR_REGISTER_TIE(YORRymAddParametersDlgImpl, YORIRymAddParametersDlg);

YOR_REGISTER_CLASS(YORRymParamFrameImpl, CodeExtension, YORBaseUnknown, "Literal", "YORRymParm", "YORSpecNewLitt");
YOR_REGISTER_TIE(YORRymParamFrameImpl, YORIRymParamFrame);

// YORNoLateType stands where the other classes list types: the editor extends no type, while its
// factory below extends the two application types.
YOR_REGISTER_CLASS(YORParameterEditor, Component, YORBaseUnknown, YORNoLateType);
YOR_REGISTER_TIE(YORParameterEditor, YORIParameterEditor);

YOR_REGISTER_CLASS(YORParameterEditorFactory, CodeExtension, YORBaseUnknown, "YORApplicationFrame", "YORApplication");
YOR_REGISTER_TIE(YORParameterEditorFactory, YORIParameterEditorFactory);
