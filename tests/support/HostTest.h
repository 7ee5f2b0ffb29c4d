#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "standin/host/Answers.h"
#include "standin/host/Host.h"

// The matchers that nearly every test uses.
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Answers the file's path.
  std::filesystem::path Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Defines an environment variable until the end of the scope.
class [[nodiscard]] ScopedEnvironment {
 public:
  explicit ScopedEnvironment(std::string name, const std::string& value = "1");
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  std::string name_;
  std::optional<std::string> former_;
};

// A fresh host with the module loaded, and no document.
struct FreshHost {
  TemporaryFolder folder;
  standin::Host host{folder / "configuration"};
  standin::Answers& answers = standin::TheAnswers();
};

// The base of the tests that need no user. It keeps the calls that the host records, and fails on a missing catalog
// text.
class HostTest : public testing::Test, public FreshHost {
 protected:
  HostTest() { answers.keepsCalls = true; }

  void TearDown() override;
};
