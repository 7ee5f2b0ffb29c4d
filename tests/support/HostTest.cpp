/*
 * Gives tests surroundings of their own: a temporary folder that is deleted and environment
 * variables that are restored when their objects go, and a final check that no catalog text was
 * missing.
 */
#include "tests/support/HostTest.h"

#include <cstdlib>

#include "standin/component/Environment.h"
#include "standin/host/Files.h"
#include "standin/text/Resources.h"

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the X's in this buffer, so pattern holds the real path afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "quillbook-XXXXXX";
  YOR_ASSERT(mkdtemp(pattern.data()));
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name, std::string_view content) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  standin::WriteFile(path_ / name, content);
  return path_ / name;
}

std::string TemporaryFolder::Read(std::string_view name) const { return standin::ReadFile(path_ / name); }

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value)
    : name_(std::move(name)), former_(YORGetEnv(name_.c_str())) {
  standin::SetEnvironment(name_.c_str(), value);
}

ScopedEnvironment::~ScopedEnvironment() {
  // A variable that did not exist before is removed, not set to an empty value.
  former_ ? standin::SetEnvironment(name_.c_str(), *former_) : standin::UnsetEnvironment(name_.c_str());
}

void HostTest::TearDown() {
  EXPECT_THAT(standin::Host::State<standin::MissingResources>().texts, IsEmpty()) << "Catalog texts are missing.";
}
