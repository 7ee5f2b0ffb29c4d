/*
 * Builds the frame in which a parameter is shown, choosing its class by the apply bit of the
 * style.
 */
#include "Quillbook/parameter-frames/YORRymParamFrameImpl.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/parameter-frames/YORRymParamCopyFrame.h"

YORRymParamFrame* YORRymParamFrameImpl::CreateParamFrame(const YORIParmPublisher_var& publisher, YORDialog* father,
                                                         YORRymStyle style, const YORString& name) {
  // The root is set before either constructor runs, so that code run by them sees this publisher.
  YOREditorContext::current_.SetRoot(publisher);
  const YORString frameName = name.empty() ? "ParamFrame" : name;
  if (style & YORRymWithApply) return new YORRymParamCopyFrame(publisher, father, GetImpl(), frameName, style);
  return new YORRymParamFrame(publisher, father, GetImpl(), frameName, style);
}
