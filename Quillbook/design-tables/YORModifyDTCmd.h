#pragma once

#include "Quillbook/core/YORRymSelectionCmd.h"
#include "Quillbook/host/sheets/DesignTable.h"

class YORModifyDTDialog;

// Edits a design table. Without one, as the host's factory makes it, it refuses to be activated.
class YORModifyDTCmd : public YORRymSelectionCmd {
  YOR_CLASS(YORModifyDTCmd, YORRymSelectionCmd)
  // For a table that has just been created, the dialog offers to associate its columns by name.
  explicit YORModifyDTCmd(YORIDesignTable_var table = nullptr, bool isCreation = false);
  ~YORModifyDTCmd() override;

  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;
  void BuildGraph() override;
  void BuildDialog() override;

  // Null before the start and after the end.
  YORModifyDTDialog* GetDialog() const;

 private:
  const YORIDesignTable_var table_;
  const bool isCreation_;
};
