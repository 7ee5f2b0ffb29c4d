#include "Quillbook/host/documents/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Quillbook/host/component/Diagnostics.h"
#include "standin/host/Files.h"
#include "standin/host/Host.h"

namespace fs = std::filesystem;

namespace {

struct PrivateFolder : standin::HostState {
  PrivateFolder() {
    std::error_code error;
    const fs::path shared = fs::temp_directory_path(error);
    std::string pattern = (error ? "/tmp" : shared) / "quillbook-XXXXXX";
    if (!mkdtemp(pattern.data())) throw YORError(pattern + " could not be made: " + std::strerror(errno) + ".");
    path = pattern;
  }

  ~PrivateFolder() override {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  fs::path path;
};

}  // namespace

std::string YORReadFile(const fs::path& file) { return standin::ReadFile(file); }

void YORWriteFile(const fs::path& file, std::string_view content) { standin::WriteFile(file, content); }

fs::path YORPrivateTemporaryFolder() { return standin::Host::State<PrivateFolder>().path; }

std::string YORGetGraphicPath() {
  const std::string configured = YORGetEnv("YORGraphicPath").value_or("");
  const fs::path resources = standin::InstallationFolder() / "resources";
  return configured.empty() ? (resources / "graphic").string() + ";" + (resources / "icons").string() : configured;
}
