/*
 * Starts and ends the one running host, and finds the folders around it. The constructor loads the
 * libraries and then makes the host current; states are added on demand and kept in the order of
 * their creation. The destructor takes them through the closing phases and then destroys them,
 * newest first.
 */
#include "standin/host/Host.h"

#include <dlfcn.h>

#include "standin/component/Dictionary.h"

namespace standin {
namespace {

Host* runningHost = nullptr;
// The first host gets 1, which leaves 0 free to mean that a host is ending.
std::uint64_t lastSerial = 0;

std::filesystem::path LibraryFolder() {
  Dl_info library{};
  // The address only serves to find the binary that holds this code; the other libraries are
  // looked for beside it.
  dladdr(&runningHost, &library);
  return std::filesystem::absolute(library.dli_fname).parent_path();
}

// Loading runs the library's static registration. It stays loaded for the life of the process.
void Load(const char* libraryName) {
  void* library = dlopen((LibraryFolder() / libraryName).c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) throw YORError(std::string("A library could not be loaded: ") + dlerror());
  Dictionary::Instance().AdoptExportedConditions(
      [library](const YORString& symbol) { return reinterpret_cast<YORCondition>(dlsym(library, symbol.c_str())); });
}

}  // namespace

Host::Host(std::filesystem::path configurationFolder)
    : configurationFolder_(std::move(configurationFolder)), serial_(++lastSerial) {
  YOR_ASSERT(!runningHost);
  Load("libQuillbook.so");
  Load("libcompanions.so");
  // Set last, so that a failed load leaves no host behind.
  runningHost = this;
}

Host::~Host() {
  // From here on State looks up each state anew, since the one it remembers may be gone.
  serial_ = 0;
  // By index, since a state may bring another into being as it ends.
  for (std::size_t i = 0; i < states_.size(); ++i) states_[i].second->EndCommands();
  for (std::size_t i = 0; i < states_.size(); ++i) states_[i].second->CloseDocuments();
  while (!states_.empty()) {
    // Off the list before it is destroyed: if its destructor asks for a state that is gone, a new
    // one is made and goes next.
    const auto newest = std::move(states_.back());
    states_.pop_back();
  }
  runningHost = nullptr;
}

bool Host::IsRunning() { return runningHost != nullptr; }

Host& Host::Current() {
  YOR_ASSERT(runningHost);
  return *runningHost;
}

HostState* Host::Find(const std::type_info& type) const {
  // The dynamic linker gives each type one type_info, so addresses can be compared.
  for (const auto& [stateType, state] : states_) {
    if (stateType == &type) return state.get();
  }
  return nullptr;
}

HostState& Host::Adopt(const std::type_info& type, std::unique_ptr<HostState> state) {
  return *states_.emplace_back(&type, std::move(state)).second;
}

const std::filesystem::path& InstallationFolder() {
  static const std::filesystem::path folder = std::filesystem::weakly_canonical(LibraryFolder() / "quillbook");
  return folder;
}

std::filesystem::path UserConfigurationFolder() {
  const std::string home = YORGetEnv("HOME").value_or(".");
  const std::string configured = YORGetEnv("XDG_CONFIG_HOME").value_or("");
  return std::filesystem::path(configured.empty() ? home + "/.config" : configured) / "quillbook";
}

}  // namespace standin
