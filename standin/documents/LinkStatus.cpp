#include "Quillbook/host/knowledge/Errors.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/ExternalReference.h"
#include "standin/documents/FileId.h"

YORLinkStatus YORRymParmServices::GetLinkStatus(const YORBaseUnknown_var& object) {
  const standin::Feature* feature = standin::Feature::Of(object);
  const YORISynchronize_var synchronization = object;
  const std::optional<YORLinkName> name = feature ? standin::LinkNameOf(*feature) : std::nullopt;
  if (!synchronization || !name) return YORLinkStatus::ElementNotFound;

  if (const auto& document = standin::FileId::Of(name->document); !document.Loaded()) {
    std::error_code unreadable;
    return exists(document.File(), unreadable) ? YORLinkStatus::NotLoaded : YORLinkStatus::DocumentNotFound;
  }
  if (!standin::FindObject(*name)) return YORLinkStatus::ElementNotFound;

  const YORErrorScope silence(YORErrorDisposal::Drop);
  const YORISynchronize::State state = synchronization->GetSynchronizationState();
  if (state == YORISynchronize::State::Undetermined) return YORLinkStatus::NotLoaded;
  return state == YORISynchronize::State::Synchronized ? YORLinkStatus::Synchronized : YORLinkStatus::Stale;
}
