#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge/Errors.h"

YORLinkStatus YORRymParmServices::GetLinkStatus(const YORBaseUnknown_var& object) {
  const YORIExternalLink_var link = object;
  const YORISynchronize_var synchronization = object;
  if (!link || !synchronization) return YORLinkStatus::ElementNotFound;

  const YORErrorScope silence(YORErrorDisposal::Drop);
  const YORISynchronize::State state = synchronization->GetSynchronizationState();
  if (state == YORISynchronize::State::Undetermined) return YORLinkStatus::NotLoaded;
  if (!link->PointedElement()) return YORLinkStatus::ElementNotFound;
  return state == YORISynchronize::State::Synchronized ? YORLinkStatus::Synchronized : YORLinkStatus::Stale;
}
