#pragma once

#include "Quillbook/host/component/ComponentState.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/features/CutAndPaste.h"

// Copies, pastes and deletes parameters. One takes its formula along; pasted as a result, it becomes an external one.
class YORRymParmCCP : public ObjectCCP_SPEC, public YORICutAndPastableAdvanced, public YORIComponentState {
 public:
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override;
  bool Create(Associations& associations, const YORFormat* format) override;
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;

  bool UpdateAdvanced(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override {
    return Update(associations, format, targets);
  }

  void ChangeComponentState(YORComponentState) override { sourcePath_ = {}; }

 private:
  class Paster;

  // Both are null when there can be none.
  YORIRymParm_var CreateResultOnClipboard(const YORIVudInternalFactory_var& factory) const;
  YORIRymParm_var CreateResultInDocument(const YORIVudInternalFactory_var& factory) const;

  YORPathElement SourcePath() const;

  // For a result on the clipboard: where its source was selected.
  YORPathElement sourcePath_;
};
