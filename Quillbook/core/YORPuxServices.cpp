// Preferences, data management and the availability of menu items.
#include "Quillbook/core/YORPuxServices.h"

#include <algorithm>

#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/settings.h"

namespace {

constexpr YORMsgCatalog kHaldenErrors("YORKnowledgeHaldenErrors");
constexpr std::string_view kWorkshopsThatKeepTheirSets[] = {"KnowledgeBrim", "SagWorkshop", "YORMarlKnowWorkshop"};

template <class T>
HRESULT ReadPreference(const YORString& key, T& value) {
  const YORSettingRepository* preferences = YORPuxServices::DialogPreferences();
  const std::optional<T> stored = preferences ? preferences->Read<T>(key) : std::nullopt;
  if (!stored) return E_FAIL;
  value = *stored;
  return S_OK;
}

// A preference that cannot be kept is not worth disturbing the user for.
HRESULT WritePreference(const YORString& key, YORSettingRepository::Value value) {
  if (YORSettingRepository* preferences = YORPuxServices::DialogPreferences()) {
    preferences->Write(key, std::move(value));
    preferences->SaveRepository();
  }
  return S_OK;
}

bool HoldsProxy(const YORIRymKnowledgeHaldenLink_var& link) { return link && link->HoldsProxy(); }

}  // namespace

HRESULT YORPuxServices::GetDialogPreference(const YORString& key, int& value) { return ReadPreference(key, value); }

HRESULT YORPuxServices::GetDialogPreference(const YORString& key, double& value) { return ReadPreference(key, value); }

HRESULT YORPuxServices::GetDialogPreference(const YORString& key, YORUnicodeString& value) {
  return ReadPreference(key, value);
}

YORSettingRepository* YORPuxServices::DialogPreferences() {
  return YORSysPreferenceRepository::GetPreferenceRepository("KnowledgeDialogs");
}

HRESULT YORPuxServices::SetDialogPreference(const YORString& key, int value) { return WritePreference(key, value); }

HRESULT YORPuxServices::SetDialogPreference(const YORString& key, double value) { return WritePreference(key, value); }

HRESULT YORPuxServices::SetDialogPreference(const YORString& key, const YORUnicodeString& value) {
  return WritePreference(key, value);
}

bool YORPuxServices::DataManagementAllowsChanges(const YORBaseUnknown_var& object) {
  constexpr int kEditableModes[] = {4, 5};
  const std::optional<YORPDMContext> context = YORVudServices::GetPDMContext(object);
  return context && (!context->inContext || std::ranges::count(kEditableModes, context->mode) > 0);
}

void YORPuxServices::ShowMessageIfNotPDMSafeSavable(YORDialog* father, const YORUnicodeString& message) {
  YORShowBox(father, "notify", YORDlgNfyPlain, message, kHaldenErrors("PDMError"));
}

bool YORPuxServices::hasQMBProxies(const YORBaseUnknown_var& object) {
  const YORIContainer_var container = YORRym_GetFeatContainer(object);
  if (!container || YOROmbClusterPublicService::IsAClusterContainer(container)) return false;
  if (HoldsProxy(object)) return true;
  const YORIDescendants_var tree = object;
  return tree && std::ranges::any_of(tree->AllChildren<YORIRymKnowledgeHaldenLink>(), HoldsProxy);
}

void YORPuxServices::displayQMBProxiesWarning() {
  constexpr YORMsgCatalog kTexts("YORRymParamFrame");
  YORShowError(kTexts("YORRymParamFrame.QMBProxiesWarning.Text"), kTexts("YORRymParamFrame.QMBProxiesWarning.Title"));
}

bool YORPuxServices::IsHideShowSubMenuAvailable(const YORIRymParm_var& parameter) {
  return YORRymParmServices::CanHideParameter(parameter);
}

bool YORPuxServices::IsRelSetDeletable(const YORBaseUnknown_var& set) {
  if (!set.Answers<YORIUIActivate>()) return true;
  const YORIUIActivate_var active = YORCurrentUIActivePath().Find<YORIUIActivate>();
  return active && std::ranges::count(kWorkshopsThatKeepTheirSets, active->GetWorkshopName()) == 0;
}
