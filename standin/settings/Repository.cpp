#include <iostream>
#include <nlohmann/json.hpp>

#include "Quillbook/host/settings.h"
#include "standin/host/Answers.h"
#include "standin/host/Files.h"

namespace {

using nlohmann::json;

struct Repositories : standin::HostState {
  std::map<YORString, YORSettingRepository, std::less<>> byName;
};

std::filesystem::path FileOf(const YORString& name) {
  return standin::Host::Current().ConfigurationFolder() / (name + ".json");
}

// Settings that cannot be read are no reason to stop: the user starts with the defaults.
json ReadSettings(const std::filesystem::path& file) {
  try {
    if (std::filesystem::exists(file)) return json::parse(standin::ReadFile(file)).get<json::object_t>();
  } catch (const std::exception& error) {
    std::cerr << file.string() << " is ignored: " << error.what() << '\n';
  }
  return json::object();
}

json ToJson(const YORSettingRepository::Value& value) {
  if (const auto* text = std::get_if<YORUnicodeString>(&value)) return text->Utf8();
  if (const int* integer = std::get_if<int>(&value)) return *integer;
  return std::get<double>(value);
}

}  // namespace

YORSettingRepository::YORSettingRepository(YORString name) : name_(std::move(name)) {
  const json stored = ReadSettings(FileOf(name_));
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_number_float()) values_[key] = value.get<double>();
    if (value.is_string()) values_[key] = YORUnicodeString(value.get<std::string>());
  }
}

YORSettingRepository* YORSettingRepository::GetRepository(std::string_view name) {
  if (!standin::TheAnswers().frame.keepsSettings) return nullptr;
  auto& repositories = standin::Host::State<Repositories>().byName;
  const auto found = repositories.find(name);
  return found != repositories.end() ? &found->second : &repositories.emplace(name, YORString(name)).first->second;
}

void YORSettingRepository::Write(const YORString& key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(key, value);
  changed_ |= isNew || entry->second != value;
  entry->second = std::move(value);
}

HRESULT YORSettingRepository::SaveRepository() {
  if (!changed_) return S_OK;
  json stored = json::object();
  for (const auto& [key, value] : values_) stored[key] = ToJson(value);
  try {
    std::filesystem::create_directories(FileOf(name_).parent_path());
    standin::WriteFile(FileOf(name_), stored.dump(2) + "\n");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return E_FAIL;
  }
  changed_ = false;
  return S_OK;
}

YORSettingRepository* YORSysPreferenceRepository::GetPreferenceRepository(std::string_view name) {
  return YORSettingRepository::GetRepository(YORString(name) + ".preferences");
}
