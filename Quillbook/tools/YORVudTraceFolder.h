#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Quillbook/host/knowledge/Debugging.h"

// The files of the trace pages: one for each choice of details, and "trace.html", a copy of the one that is shown.
// No symbolic link in the folder is followed.
class YORVudTraceFolder {
 public:
  static constexpr std::string_view kSelectedPage = "Selectedtrace.html";
  static std::string PageName(ExecutionStepLevel level, bool withParameters, bool withErrors);

  // The folder that the environment names now, or else a private one.
  YORVudTraceFolder();

  // Copies the script and the images that are missing; all of them while a record is replayed.
  void InstallAssets() const;

  std::filesystem::path DisplayedPage() const { return path_ / "trace.html"; }

  // The text of its body; none when the page is missing or damaged.
  std::optional<std::string> Read(std::string_view pageName) const;

  // A page that cannot be kept is skipped.
  void Keep(std::string_view pageName, std::string_view text) const;

  // Throws a YORError that says why it cannot.
  void Display(std::string_view text) const;

  // Deletes all that PageName can name.
  void DeletePages() const;

 private:
  std::string PageAround(std::string_view text) const;

  std::filesystem::path path_;
};
