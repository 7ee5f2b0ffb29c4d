#include "standin/settings/Defaults.h"

#include "Quillbook/host/settings.h"

void standin::FillInDefaultSettings() {
  YORSettingRepository* knowledge = YORSettingRepository::GetRepository("Knowledge");
  if (!knowledge) return;
  for (const char* key : {"ParametersViewWithValue", "ParametersViewWithFormula"}) {
    if (!knowledge->IsPresent<int>(key)) knowledge->Write(key, 1);
  }
}
