/*
 * Saves shown dialogs as PNG files, with a painter from the desk's library that is loaded on first
 * use. TakeScreenshot does nothing unless QUILLBOOK_SCREENSHOTS names a folder. It names files
 * after the test and the dialog, and keeps the pictures in the host's state to number them and
 * drop repeats.
 */
#include "tests/support/Screenshots.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "desk/views/Snapshot.h"
#include "standin/host/Files.h"
#include "standin/host/Host.h"

#ifdef __SANITIZE_ADDRESS__
// The font library keeps its configuration in a way that hides it from the leak checker.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// The checker guesses the bounds of a loaded library's thread-local data, and now and then crashes on a wrong guess.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
#endif

namespace {

struct Album : standin::HostState {
  std::map<std::string, std::vector<std::string>> picturesByName;
};

auto* LoadPainter() {
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The library is sought relative to the running program, not the current folder. It is never
  // closed, so the painter's address stays valid.
  void* library = dlopen((programs / "../lib/libdesk-views.so").c_str(), RTLD_NOW);
  if (!library) throw std::runtime_error(std::string("Pictures need the desk: ") + dlerror());
  return reinterpret_cast<decltype(&QuillbookSavePng)>(dlsym(library, "QuillbookSavePng"));
}

std::string PictureName(const YORDialog& dialog) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = (test ? std::string(test->name()) + "-" : "") + dialog.GetName();
  // Parameterized tests have slashes in their names, which would turn parts of the file name into
  // folders.
  std::ranges::replace(name, '/', '_');
  return name;
}

}  // namespace

void SavePng(YORDlgDialog& dialog, const std::filesystem::path& file) {
  // Loaded once, but if loading throws, the next call tries again.
  static auto* const paint = LoadPainter();
  if (!dialog.IsShown()) throw std::runtime_error(dialog.GetName() + " is hidden.");
  if (!paint(dialog, file.c_str())) throw std::runtime_error(file.string() + " cannot be written.");
}

void TakeScreenshot(YORDialog* widget) {
  const std::filesystem::path folder = YORGetEnv("QUILLBOOK_SCREENSHOTS").value_or("");
  auto* dialog = dynamic_cast<YORDlgDialog*>(widget);
  if (folder.empty() || !dialog || !dialog->IsShown()) return;

  const std::string name = PictureName(*dialog);
  std::vector<std::string>& pictures = standin::Host::State<Album>().picturesByName[name];
  // The first picture has no number: Name.png is followed by Name-2.png and Name-3.png.
  const std::string number = pictures.empty() ? "" : "-" + std::to_string(pictures.size() + 1);
  const std::filesystem::path file = folder / (name + number + ".png");
  std::filesystem::create_directories(folder);
  SavePng(*dialog, file);

  std::string picture = standin::ReadFile(file);
  // A picture is compared with the latest one only, so A, A, B, A leaves three files. A repeat is
  // not remembered, and its number goes to the next picture.
  if (!pictures.empty() && picture == pictures.back()) {
    std::filesystem::remove(file);
  } else {
    pictures.push_back(std::move(picture));
  }
}
