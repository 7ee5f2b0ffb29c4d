/*
 * Exercises the host's text type, the message catalogs and file writing through their public
 * calls. The text tests build the same characters in several ways and compare the results, since
 * how a text is stored must not show in what it answers. The catalog tests go from parsing raw
 * lines, through looking up keys, to filling placeholders. Those that look texts up by catalog
 * name first make a FreshHost, whose state also holds the record of missing keys.
 */
#include "Quillbook/host/text.h"

#include "standin/host/Files.h"
#include "standin/text/Resources.h"
#include "tests/support/HostTest.h"

namespace {

TEST(Text, CountsCharactersAndKeepsUtf8) {
  // The four characters take 2, 2, 3 and 4 bytes in UTF-8, so a count of 4 shows that positions
  // are characters and not bytes.
  const YORUnicodeString text = "Å¥€𝑥";
  EXPECT_EQ(text.Length(), 4);
  EXPECT_EQ(text.Find("€"), 2);
  // A length past the end is cut to what is there.
  EXPECT_EQ(text.SubString(1, 99).Utf8(), "¥€𝑥");
  EXPECT_EQ(text.ToLower().Utf8(), "å¥€𝑥");
  // The three bad bytes before z give two replacement characters; the sequence cut off at the end
  // gives one.
  EXPECT_EQ(YORUnicodeString("a\xFF\xC0\x80z\xE2\x82"), "a\uFFFD\uFFFDz\uFFFD");
}

// Short texts are kept in place and longer ones apart; each operation must give the same text across that line.
TEST(Text, OperationsAgreeForShortAndLongTexts) {
  std::vector<std::string> texts;
  // For 10, the second text is nine b and one wide character: still 10 characters but 13 bytes, so
  // the lengths close together straddle the limit in either measure.
  for (const std::size_t length : {0, 1, 9, 10, 11, 12, 13, 14, 15, 16, 40}) {
    texts.push_back(std::string(length, 'a'));
    if (length > 0) texts.push_back(std::string(length - 1, 'b') + "𝑥");
  }
  for (const std::string& utf8 : texts) {
    const YORUnicodeString text = utf8;
    YORUnicodeString grown;
    // Growing by one character at a time makes a single text cross from one way of storage to the
    // other.
    for (const char32_t character : text.Characters()) grown += character;
    EXPECT_EQ(grown, text) << utf8;
    EXPECT_EQ(std::hash<YORUnicodeString>()(grown), std::hash<YORUnicodeString>()(text));
    EXPECT_EQ(text.Utf8(), utf8);

    YORUnicodeString doubled = text;
    // The source is also the target here, so appending must not lose the characters it reads while
    // it makes room for them.
    doubled += doubled;
    EXPECT_EQ(doubled.Utf8(), utf8 + utf8);
    EXPECT_EQ(doubled.SubString(text.Length()), text);
    // With "a", the doubled "aa" becomes "xa"; with the empty text, replacing nothing at 0 puts
    // "x" in front.
    EXPECT_EQ(doubled.Replaced(0, text.Length(), "x"), "x" + text);

    YORUnicodeString moved = std::move(doubled);
    EXPECT_EQ(moved.Utf8(), utf8 + utf8);
    doubled = text;  // a text moved from may be given another
    moved = doubled;
    EXPECT_EQ(moved, text);
    EXPECT_EQ(YORUnicodeString(std::u32string(text.Characters())), text);
  }
  YORUnicodeString once = std::string(30, 'e');
  once = "short";  // a text apart that is given a short one
  EXPECT_EQ(once, "short");
  EXPECT_LT(once, YORUnicodeString("shortest"));
  EXPECT_EQ(once.ToUpper(), "SHORT");
}

TEST(Text, NumbersMustFillTheTextAndFit) {
  EXPECT_EQ(YORUnicodeString(" +12 ").ToInteger(), 12);
  EXPECT_EQ(YORUnicodeString("-1.5e3").ToReal(), -1500);
  // Blanks around a number are accepted, but a unit, a fraction or a second sign is not, and a
  // number too large is refused rather than cut.
  for (const char* bad : {"", "12mm", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(YORUnicodeString(bad).ToInteger());
  for (const char* bad : {"1,5", "nan", "1e999"}) EXPECT_FALSE(YORUnicodeString(bad).ToReal());
}

TEST(Catalogs, ReadEscapesAndRefuseABadLine) {
  // The first equals sign ends the key and later ones belong to the value. The escape \s keeps a
  // leading blank that trimming would take, and an escaped backslash followed by n stays those two
  // characters instead of becoming a line break.
  EXPECT_EQ(standin::ParseCatalog("# note\r\nA.Title = \\sx = y\\n\\\\n\r\n").at("A.Title"), " x = y\n\\n");
  // A line without a key and a key given twice are both errors, reported with the number of the
  // line where they occur.
  for (const char* bad : {"a = 1\nno key", "a = 1\na = 2"}) {
    EXPECT_THAT([&] { standin::ParseCatalog(bad); }, testing::ThrowsMessage<YORError>(HasSubstr("line 2")));
  }
}

TEST(Catalogs, EveryShippedCatalogIsReadable) {
  for (const auto& file : std::filesystem::directory_iterator(standin::InstallationFolder() / "resources/catalogs")) {
    EXPECT_NO_THROW(standin::ParseCatalog(standin::ReadFile(file))) << file;
  }
}

TEST(Catalogs, MissingKeyIsEmptyAndRecordedUnlessOptional) {
  const FreshHost host;
  constexpr YORMsgCatalog texts("Host");
  EXPECT_EQ(texts("UnknownCommand", "{1}"), "The command {1} is not installed.");
  // Find is the way to ask for a key that may be absent: it leaves no record, so the list below
  // holds just the key that was called for.
  EXPECT_FALSE(texts.Find("Optional"));
  EXPECT_EQ(texts("Needed"), "");
  EXPECT_THAT(standin::Host::State<standin::MissingResources>().texts, ElementsAre("Host: Needed"));
}

TEST(Catalogs, ValuesFillTheirPlaceholdersOnceAndAreNotReadAgain) {
  const FreshHost host;
  constexpr YORMsgCatalog texts("Debugging");
  EXPECT_EQ(texts("Changed", "3mm", "2mm"), "3mm, was 2mm");
  // Reading the result a second time would turn this into "x, was x".
  EXPECT_EQ(texts("Changed", "{2}", "x"), "{2}, was x");
  EXPECT_EQ(texts("Changed", "3mm"), "3mm, was {2}") << "a placeholder without a value stays";
  // An empty value still counts as given and replaces its placeholder.
  EXPECT_EQ(texts("Unchanged", ""), ", unchanged");
}

// The formula dialog finds the chosen type filter of its combo by its text.
TEST(Catalogs, TypeFiltersReadTheSameInBothCatalogs) {
  const FreshHost host;
  constexpr YORMsgCatalog filters("YORVudFilterParm");
  constexpr YORMsgCatalog inspector("YORParamInspectorFrame");
  const char* const inspectorKeys[] = {"All", "RenamedParam", "HiddenParam", "VisibleParam", "UserParam"};
  // The filter keys count from 1 and the array from 0, so Filter1 pairs with "All" and Filter5
  // with "UserParam". The order of the array is therefore part of the check.
  for (int filter = 1; filter <= std::ssize(inspectorKeys); ++filter) {
    const YORUnicodeString text = filters("YORVudFilterParm.Filter" + std::to_string(filter));
    // A key missing from both catalogs would give two empty texts, which compare equal.
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(text, inspector(std::string("YORParamInspectorFrame.LstFilter_.") + inspectorKeys[filter - 1]));
  }
}

TEST(Files, FailedWriteNamesTheFileAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  // The file inside makes "taken" a folder, so writing a file of that name must fail.
  folder.Write("taken/keep.txt", "kept");
  EXPECT_THAT([&] { standin::WriteFile(folder / "taken", "x"); }, testing::ThrowsMessage<YORError>(HasSubstr("taken")));
  EXPECT_EQ(folder.Read("taken/keep.txt"), "kept");
  // The one entry is "taken" itself; a partly written file left beside it would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
