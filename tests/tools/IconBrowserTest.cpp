/*
 * Tests how icon files are found on the graphic path and how the browser offers them to its
 * client. The scan is called directly to check which names and image sizes it accepts; the dialog
 * is opened to check filtering, previews and the notifications for OK and cancel. The files are
 * made in a temporary folder, mostly empty, since a name is enough unless sizes are compared. A
 * last test works with the icons that are installed.
 */
#include "Quillbook/host/settings.h"
#include "Quillbook/tools/YORVudIconBrowserDlg.h"
#include "Quillbook/tools/YORVudIconScan.h"
#include "tests/support/UserTest.h"

namespace {

constexpr const char* kList = "MultiListFrameMultiList";
constexpr int kPreviewColumn = 1;
constexpr int kNameColumn = 2;

// The headers alone, of images under 128 pixels.
std::string Bmp(char width, char height) {
  // A file header of 14 bytes and an information header of 40 make up the 54 bytes. Width and
  // height are little-endian, so the lowest byte comes first, at 18 and 22.
  std::string header = "BM" + std::string(52, '\0');
  header[14] = 40;
  header[18] = width;
  header[22] = height;
  return header;
}

std::string Png(char width, char height) {
  // The signature takes 8 bytes and the first chunk 25. PNG numbers are big-endian, so the lowest
  // bytes of width and height are the last of their four, at 19 and 23.
  std::string header = "\x89PNG\r\n\x1a\n" + std::string(25, '\0');
  header[19] = width;
  header[23] = height;
  return header;
}

class IconBrowser : public UserTest {
 protected:
  void Put(const std::string& file, std::string_view content = "") {
    std::filesystem::create_directories((folder / file).parent_path());
    folder.Write(file, content);
  }

  DialogDriver Open() {
    return user.Do([&] {
      auto* browser = new YORVudIconBrowserDlg(&Owner());
      for (const char* name : {browser->ICON_BROWSER_OK(), browser->ICON_BROWSER_CANCEL()}) {
        AddCallback(&Owner(), browser, name, [this](const YOREvent& event) {
          const bool isOK = event.name == YORVudIconBrowserDlg::ICON_BROWSER_OK();
          // For OK the event carries the browser, which is asked for the icon while it is still
          // open.
          events.push_back(isOK ? static_cast<YORVudIconBrowserDlg*>(event.data)->GetIconSelected() : "cancelled");
        });
      }
      browser->Show();
    });
  }

  static Texts NamesIn(const DialogDriver& browser) { return browser.List(kList).Column(kNameColumn); }

  // The path has an empty entry, one at its end, and a directory with a comma and spaces in its
  // name, all of which the scan must cope with.
  const ScopedEnvironment path{"YORGraphicPath", (folder / "a/icons").string() + ";;" + (folder / "b").string() + ";" +
                                                     (folder / "c , d/icons").string() + ";"};
  Texts events;
};

TEST_F(IconBrowser, FilteredIconIsHandedToTheClient) {
  for (const std::string name : {"I_Save", "I_Open", "I_ZIP"}) Put("a/icons/normal/" + name + ".bmp");
  auto browser = Open();
  // The names come sorted, and I_ZIP is not among them although its file exists.
  EXPECT_THAT(NamesIn(browser), ElementsAre("I_Open", "I_Save"));
  EXPECT_FALSE(browser.CanPress(YORDlgButton::OK));

  EXPECT_THAT(NamesIn(browser.Type("save")), ElementsAre("I_Save"));
  browser.List(kList).SelectLines({0});
  browser.Push("EditorFramePushButton");
  // The list no longer shows a selection, but the icon chosen before is kept, and OK still hands
  // it over.
  EXPECT_THAT(browser.List(kList).Selected(), IsEmpty());
  browser.Ok();
  EXPECT_THAT(events, ElementsAre("I_Save"));
  // After OK the browser stays open for its client, so the same browser can report a cancel later.
  EXPECT_TRUE(browser.IsShown());

  EXPECT_THAT(NamesIn(browser.Check("EditorFrameCheckButton")), IsEmpty());
  EXPECT_FALSE(browser.CanPress(YORDlgButton::OK));
  browser.Close();
  EXPECT_THAT(events, ElementsAre("I_Save", "cancelled"));
}

TEST_F(IconBrowser, PreviewsEndAbove300NamesOfTheChosenSize) {
  YORSettingRepository::GetRepository("FrameGeneral")->Write("IconSize", YORUnicodeString("small"));
  // With I_other there are 301 names, one too many for previews. Typing n leaves out that name,
  // and at exactly 300 the preview column appears.
  for (int number = 0; number < 300; ++number) Put("a/icons/small/I_n" + std::to_string(number) + ".bmp");
  Put("a/icons/small/I_other.bmp");
  auto browser = Open();
  const auto& list = browser.Widget<YORDlgMultiList>(kList);
  EXPECT_EQ(list.GetLineCount(), 301);
  EXPECT_TRUE(list.GetColumns()[kPreviewColumn].hidden);

  browser.Type("n");
  EXPECT_FALSE(list.GetColumns()[kPreviewColumn].hidden);
  EXPECT_EQ(list.GetCellIcon({0, kPreviewColumn}), "I_n0");
}

TEST_F(IconBrowser, FileNamesDecideWhatIsAnIcon) {
  for (const std::string name : {"I_B.bmp", "I_B.png", "I_C.pm", "I_D.png", "I_A.B.bmp", ".I_A.bmp", "I_IF.bmp",
                                 "I_P2.bmp", "I_E.BMP", "I_F", "Plain.bmp"}) {
    Put("a/icons/small/" + name);
    Put("a/icons/large/" + name);
  }
  Put("a/icons/small/I_" + std::string(230, 'x') + ".bmp");
  Put("b/small/I_Skipped.bmp");
  Put("c , d/icons/small/I_A.bmp");
  // I_A comes from the last directory, as the dotted variants in the first are not accepted. I_B
  // has two files and is listed once. I_Skipped lies under the entry that doesn't end in icons,
  // and is not found.
  EXPECT_THAT(YORVudIconScan("small", false).IconNames(), ElementsAre("I_A", "I_B", "I_C"));
  EXPECT_THAT(YORVudIconScan("large", false).IconNames(), ElementsAre("I_B", "I_D"));

  const ScopedEnvironment png("YORPNGPRIORITY");
  // In the small size a PNG file counts once the variable is set, which adds I_D. In the large
  // size it counts without it.
  EXPECT_THAT(YORVudIconScan("small", false).IconNames(), ElementsAre("I_A", "I_B", "I_C", "I_D"));
}

TEST_F(IconBrowser, SizeCheckGoesByTheFirstFileOfAName) {
  const std::pair<const char*, std::string> files[] = {
      {"normal/I_Narrow.bmp", Bmp(20, 24)}, {"normal/I_Wide.bmp", Bmp(30, 24)}, {"normal/I_a , b.bmp", Bmp(21, 29)},
      {"normal/I_Cut.bmp", "BM"},           {"small/I_Fits.bmp", Bmp(16, 18)},  {"small/I_Wide.bmp", Bmp(19, 16)},
      {"large/I_Fits.png", Png(32, 32)},    {"large/I_Low.png", Png(32, 31)},   {"huge/I_Fits.bmp", Bmp(24, 24)}};
  for (const auto& [file, content] : files) Put(std::string("a/icons/") + file, content);
  // This file has a fitting size, but the name was met earlier on the path with a width of 30, and
  // that first file decides.
  Put("c , d/icons/normal/I_Wide.bmp", Bmp(24, 24));

  // A width of 21 passes where 20 and 30 fail. The file of two bytes is too short to hold a size
  // and is left out too.
  EXPECT_THAT(YORVudIconScan("normal", true).IconNames(), ElementsAre("I_a , b"));
  EXPECT_THAT(YORVudIconScan("small", true).IconNames(), ElementsAre("I_Fits"));
  EXPECT_THAT(YORVudIconScan("large", true).IconNames(), ElementsAre("I_Fits"));
  EXPECT_THAT(YORVudIconScan("huge", true).IconNames(), IsEmpty());
}

TEST_F(IconBrowser, VariableTurnsTheSizeCheckOn) {
  Put("a/icons/normal/I_Narrow.bmp", Bmp(20, 24));
  Put("a/icons/normal/I_Fits.bmp", Bmp(24, 24));
  // The variable needs no value here: its presence makes the dialog drop the icon that is 20 wide.
  const ScopedEnvironment checks("CHECK_ICON_SIZE");
  EXPECT_THAT(NamesIn(Open()), ElementsAre("I_Fits"));
}

using InstalledIcons = UserTest;

TEST_F(InstalledIcons, ToolbarBrowsesThem) {
  EXPECT_THAT(YORVudIconScan("normal", true).IconNames(), Contains("I_Formula"));
  auto browser = user.Start("IconBrowser");
  browser.Type("formula").List(kList).SelectLines({1});
  // Started from the toolbar, the browser has no client, so it tells the user the name and closes
  // on OK.
  browser.Ok(Answering(Told("I_Formula")));
  EXPECT_FALSE(browser.Exists());
}

}  // namespace
