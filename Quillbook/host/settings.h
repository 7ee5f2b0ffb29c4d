// Settings and preferences: typed values that last from one run to the next.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "Quillbook/host/text.h"

class YORSettingRepository {
 public:
  using Value = std::variant<int, double, YORUnicodeString>;

  explicit YORSettingRepository(YORString name);

  // Null when the host keeps no settings.
  static YORSettingRepository* GetRepository(std::string_view name);

  // A key that holds another type is absent.
  template <class T>
  bool IsPresent(std::string_view key) const {
    return Read<T>(key).has_value();
  }

  template <class T>
  std::optional<T> Read(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  // Readers see the value at once; it lasts after the next save.
  void Write(const YORString& key, Value value);

  // Free when nothing has changed.
  HRESULT SaveRepository();

 private:
  YORString name_;
  std::map<YORString, Value, std::less<>> values_;
  bool changed_ = false;
};

using YORSysSettingRepository = YORSettingRepository;

class YORSysPreferenceRepository {
 public:
  // Preferences are kept as settings are, in files of their own.
  static YORSettingRepository* GetPreferenceRepository(std::string_view name);
};
