#pragma once

#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/knowledge/PasteServices.h"

// Finds what a pasted relation is to use in place of the parameters of another document. The relations that are
// pasted from one clipboard share one copy of each, which the editor context remembers.
class YORLocalParameters {
 public:
  // For a relation of `container`. New parameters go to the current set of `publisher`, or else of their document's
  // root.
  YORLocalParameters(YORIReplace_var relation, YORIContainer_var container, YORIParmPublisher_var publisher,
                     const YORBaseUnknown_Associations& associations);

  YORIRymParm_var GetOrMakeLocalParameter(const YORIRymParm_var& parm, const YORIRymParmFactory_var& fact) const;

 private:
  bool Fits(const YORIRymParm_var& copy, const YORIRymParm_var& source) const;
  YORIRymParm_var MakeCopy(const YORIRymParm_var& source, const YORIRymParmFactory_var& factory) const;

  YORIReplace_var relation_;
  YORIContainer_var container_;
  YORIParmPublisher_var publisher_;
  const YORBaseUnknown_Associations& associations_;
};
