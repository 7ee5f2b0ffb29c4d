// The host's command that looks for design tables whose files need attention.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/frame/Boxes.h"
#include "standin/frame/Frame.h"
#include "standin/sheets/TablesToHeal.h"
#include "standin/sheets/TextTable.h"

namespace {

using standin::kSheetTexts;

class CheckDesignTablesCmd : public YORCommand {
 public:
  CheckDesignTablesCmd() : YORCommand("CheckDesignTables", YORCommandMode::Exclusive) {}

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    // Asked for before the check, so that the command goes away even if the check throws.
    RequestDelayedDestruction();
    // The message appears only when CheckAll returns false; otherwise the command adds nothing of
    // its own.
    if (!standin::TablesToHeal::Current().CheckAll()) YORShowInformation(kSheetTexts("AllWell"), kSheetTexts("Title"));
    return YORStatusChange::Completed;
  }
};

// The last string must stay equal to the name of the class registered below.
const standin::WorkbenchEntry kEntry(standin::WorkbenchEntry::Group::Tools, "CheckDesignTables",
                                     "CheckDesignTablesCmd");

}  // namespace

YOR_REGISTER_COMMAND(CheckDesignTablesCmd);
