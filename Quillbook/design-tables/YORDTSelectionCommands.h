// The commands that act once on the design table which is selected first. Without one they end silently.
#pragma once

#include "Quillbook/core/YORRymDTFileDlg.h"
#include "Quillbook/host/sheets/DesignTable.h"

class YORDTAddRowCmd : public YORCommand {
  YOR_CLASS(YORDTAddRowCmd, YORCommand)
  YORDTAddRowCmd();
};

// Fetches the table's sheet from data management.
class YORDTSynchroHaldenCmd : public YORCommand {
  YOR_CLASS(YORDTSynchroHaldenCmd, YORCommand)
  YORDTSynchroHaldenCmd();
};

// Writes the table's content to a file that the user chooses, and offers to use that file from now on.
class YORDTExportContentCmd : public YORCommand {
  YOR_CLASS(YORDTExportContentCmd, YORCommand)
  YORDTExportContentCmd();
  ~YORDTExportContentCmd() override;

 private:
  void OnFileOK();
  void ExportTo(const YORUnicodeString& path) const;

  YORWeak<YORRymDTFileDlg> fileChooser_;
  const YORIDesignTable_var table_;
};
