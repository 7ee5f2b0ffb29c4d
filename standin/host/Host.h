#pragma once

#include <cstdint>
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

  // The running host's one T, which derives from HostState and is made on first use. Roles ask for their state at
  // nearly every call, so each T remembers the one that it found last, for the host that found it.
  template <class T>
  static T& State() {
    static Remembered remembered;
    Host& host = Current();
    if (remembered.host != host.serial_ || !host.KeepsStates()) {
      HostState* state = host.Find(typeid(T));
      if (!state) state = &host.Adopt(typeid(T), std::make_unique<T>());
      remembered = {host.serial_, state};
    }
    return static_cast<T&>(*remembered.state);
  }

  const std::filesystem::path& ConfigurationFolder() const { return configurationFolder_; }

 private:
  // A state that a role found, and the serial number of the host that it belongs to (0 for none).
  struct Remembered {
    std::uint64_t host = 0;
    HostState* state = nullptr;
  };

  // False once the host has begun to end: states then go one by one, and any may be asked for again.
  bool KeepsStates() const { return serial_ != 0; }

  HostState* Find(const std::type_info& type) const;
  HostState& Adopt(const std::type_info& type, std::unique_ptr<HostState> state);

  std::filesystem::path configurationFolder_;
  std::uint64_t serial_;  // unique among the hosts of this process
  std::vector<std::pair<const std::type_info*, std::unique_ptr<HostState>>> states_;
};

// Where `resources` and `samples` are.
const std::filesystem::path& InstallationFolder();

// $XDG_CONFIG_HOME/quillbook, or ~/.config/quillbook.
std::filesystem::path UserConfigurationFolder();

}  // namespace standin
