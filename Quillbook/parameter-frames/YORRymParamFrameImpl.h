/*
 * Lets a parameter make its own frame inside a father dialog, from a publisher, style and name.
 */
#pragma once

#include "Quillbook/host/knowledge/ParameterEditor.h"

// Extends every parameter.
class YORRymParamFrameImpl : public YORIRymParamFrame {
 public:
  YORRymParamFrame* CreateParamFrame(const YORIParmPublisher_var& publisher, YORDialog* father, YORRymStyle style,
                                     const YORString& name) override;
};
