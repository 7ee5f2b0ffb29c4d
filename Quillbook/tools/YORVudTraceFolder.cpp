#include "Quillbook/tools/YORVudTraceFolder.h"

#include "Quillbook/host/documents/Files.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/text/Html.h"

namespace {

namespace fs = std::filesystem;
using enum ExecutionStepLevel;

constexpr const char* kScript = "debugscript.js";
constexpr const char* kAssets[] = {kScript, "ouvrir.gif", "fermer.gif", "object.gif"};

constexpr std::string_view kBeforeScript = "<html>\n<header>\n<script language=Javascript src='";
constexpr std::string_view kAfterScript =
    "'></script>\n"
    "<style>\n"
    "body {background-color:#EEEEEE ;font-family:\"Bookman Old Style\";"
    "margin-top: 0px;margin-bottom: 0px;margin-left: 0px;margin-right: 0px;}\n"
    ".Relation {background-color:#CCCCFF;text-align:center;font-variant:small-caps;}\n"
    ".Error {color:#FF0000;text-align:center;font-variant:normal;font-size:16;}\n"
    ".HighLight {background-color:#FFFF00}\n"
    ".DebugInfo {color:#3366FF;font-weight:bold}\n"
    "</style>\n</header>\n";
constexpr std::string_view kBodyStart = "<body>";
constexpr std::string_view kPageEnd = "</body>\n</html>";

fs::path TraceDirectory() {
  const std::string named = YORGetEnv(YORVudRecServices::RecordContext() ? "HVK_QTW_OUT" : "YORTemp").value_or("");
  return named.empty() ? YORPrivateTemporaryFolder() : fs::absolute(named);
}

bool IsPlainFile(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(fs::symlink_status(file, ignored));
}

// False when it has failed. For the files that the traces can be shown without.
template <class Work>
bool Attempt(Work work) {
  try {
    work();
    return true;
  } catch (const YORError&) {
    return false;
  }
}

}  // namespace

std::string YORVudTraceFolder::PageName(ExecutionStepLevel level, bool withParameters, bool withErrors) {
  const char* levelName = level == Low ? "Low" : level == Medium ? "Medium" : "High";
  return std::string(withErrors ? "Error" : "") + (withParameters ? "Param" : "") + levelName + "trace.html";
}

YORVudTraceFolder::YORVudTraceFolder() : path_(TraceDirectory()) {}

void YORVudTraceFolder::InstallAssets() const {
  const std::string graphicPath = YORGetGraphicPath();
  const fs::path source = graphicPath.substr(0, graphicPath.find(';'));
  for (const char* asset : kAssets) {
    if (IsPlainFile(path_ / asset) && !YORVudRecServices::RecordContext()) continue;
    Attempt([&] { YORWriteFile(path_ / asset, YORReadFile(source / asset)); });
  }
}

std::optional<std::string> YORVudTraceFolder::Read(std::string_view pageName) const {
  std::string page;
  if (!IsPlainFile(path_ / pageName) || !Attempt([&] { page = YORReadFile(path_ / pageName); })) return std::nullopt;

  const std::size_t body = page.find(kBodyStart);
  const std::size_t end = page.find(kPageEnd, body);
  if (end == std::string::npos) return std::nullopt;
  const std::size_t start = body + kBodyStart.size();
  return page.substr(start, end - start);
}

void YORVudTraceFolder::Keep(std::string_view pageName, std::string_view text) const {
  Attempt([&] { YORWriteFile(path_ / pageName, PageAround(text)); });
}

void YORVudTraceFolder::Display(std::string_view text) const { YORWriteFile(DisplayedPage(), PageAround(text)); }

void YORVudTraceFolder::DeletePages() const {
  std::error_code ignored;
  for (const ExecutionStepLevel level : {Low, Medium, High}) {
    for (const bool withErrors : {false, true}) {
      for (const bool withParameters : {false, true})
        fs::remove(path_ / PageName(level, withParameters, withErrors), ignored);
    }
  }
}

std::string YORVudTraceFolder::PageAround(std::string_view text) const {
  const std::string script = YOREscapeHtml((path_ / kScript).string());
  std::string page;
  for (const std::string_view piece :
       {kBeforeScript, std::string_view(script), kAfterScript, kBodyStart, text, kPageEnd})
    page += piece;
  return page;
}
