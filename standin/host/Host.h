#pragma once

#include <filesystem>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace standin {

// The state that one role of the host keeps for as long as the host runs.
class HostState {
 public:
  virtual ~HostState() = default;

  // The host ends in phases, so that nothing outlives what it uses. All states are still there in each.
  virtual void EndCommands() {}
  virtual void CloseDocuments() {}
};

// One run of the stand-in. The desk makes one; each test makes its own. It loads the module and its companions.
class Host {
 public:
  // Settings are kept in `configurationFolder`.
  explicit Host(std::filesystem::path configurationFolder);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  static bool IsRunning();
  static Host& Current();

  // The running host's one T, which derives from HostState and is made on first use.
  template <class T>
  static T& State() {
    Host& host = Current();
    if (HostState* state = host.Find(typeid(T))) return static_cast<T&>(*state);
    return static_cast<T&>(host.Adopt(typeid(T), std::make_unique<T>()));
  }

  const std::filesystem::path& ConfigurationFolder() const { return configurationFolder_; }

 private:
  HostState* Find(const std::type_info& type) const;
  HostState& Adopt(const std::type_info& type, std::unique_ptr<HostState> state);

  std::filesystem::path configurationFolder_;
  std::vector<std::pair<const std::type_info*, std::unique_ptr<HostState>>> states_;
};

// Where `resources` and `samples` are.
const std::filesystem::path& InstallationFolder();

// $XDG_CONFIG_HOME/quillbook, or ~/.config/quillbook.
std::filesystem::path UserConfigurationFolder();

}  // namespace standin
