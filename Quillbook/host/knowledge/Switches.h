// What the host says about its level, its recorder and its data management.
#pragma once

#include <optional>

#include "Quillbook/host/component.h"

// Whether the knowledge layer is of that level or a later one.
bool YORRymVersion6();
bool YORRymVersion8();
bool YORRymVersion9();
bool YORRymVersion11();
bool YORRymVersion12();
bool YORRymVersion13();
bool YORRymVersion15();

// Whether the propagation of changes is switched off.
bool YORRymNoPropag();

bool YORDevelopmentStage();

// Whether the expression editor offers to step aside, in place of clearing its text.
bool YORNewKD3Advanced();

namespace YORUILevelManager {
bool RYM_HYBRIDBODY();
}

namespace YORVudEnvVarServices {
bool RYM_HYBRIDBODY_PHASE2();
bool PART_BODIES_HYBRID_FOR_KNOWLEDGE();
bool YORPUX_CUT_PASTE_AS_DRAG_DROP();
bool YORPUX_DISPLAY_BLOCK_ERRORS();
}  // namespace YORVudEnvVarServices

// The recorder of interactive steps.
class YORRecord {
 public:
  // Null when the host has none.
  static const YORRecord* GetMain();

  bool IsCapturing() const;
  bool IsReplaying() const;
  bool IsActive() const { return IsCapturing() || IsReplaying(); }

  // Whether there is a main record, and it captures or replays.
  static bool IsMainActive() {
    const YORRecord* record = GetMain();
    return record && record->IsActive();
  }
};

namespace YORVudRecServices {

bool IsRecording();
bool IsReplaying();
inline bool RecordContext() { return IsRecording() || IsReplaying(); }

int GetRecordVersion();
void SetRecordVersion(int version);

}  // namespace YORVudRecServices

struct YORPDMContext {
  bool inContext = false;  // the object is under data management
  int mode = 0;
};

namespace YORVudServices {
// None when it cannot be read.
std::optional<YORPDMContext> GetPDMContext(const YORBaseUnknown_var& object);
}  // namespace YORVudServices

namespace YORRymParmServices {
bool GetHeaderAvailability(int identifier);
}

class YORRymNamingManager {
 public:
  int GetMode() const;
  void SetMode(int mode) const;

  // Drops the names that it has cached.
  void Refresh() const;
};

namespace YORGlobalFunctions2 {
// Never null.
const YORRymNamingManager* GetNamingManager();
}  // namespace YORGlobalFunctions2
