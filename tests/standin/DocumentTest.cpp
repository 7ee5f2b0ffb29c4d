/*
 * Tests saving, opening and closing of part and assembly documents. Most tests build a model, save
 * it to a temporary folder, close it and compare what a fresh load gives. Others edit the saved
 * JSON text to check which spellings are accepted and how a bad file is reported. The session
 * keeps track of open documents, so tests close a part before loading its file again, to read the
 * file and not the model still in memory.
 */
#include "standin/knowledge/Types.h"
#include "tests/support/HostTest.h"
#include "tests/support/Model.h"

namespace {

using standin::Session;

struct Documents : HostTest {
  // A file that opens gives "no error", which matches none of the expected messages, so a missing
  // failure shows up in the comparison. Exceptions of other types pass through.
  std::string ErrorOfOpening(const std::filesystem::path& file) {
    try {
      session.Open(file);
    } catch (const YORError& error) {
      return error.what();
    }
    return "no error";
  }

  Session& session = Session::Current();
  TestPart part;
};

TEST_F(Documents, EverythingSurvivesASaveAndALoad) {
  const TestParameter width = part.AddLength("Width", "0.1mm");
  // The quotation marks and the letters outside ASCII have to be escaped or encoded in the file,
  // as does the line break in the comment below.
  width->Rename("Größe \"1\"");
  width->Options()->SetRange({{0, YORBoundKind::Exclusive}, {50, YORBoundKind::FixedInclusive}});
  width->Options()->SetStep(0.5);
  width->SetMaximumTolerance(0.2);
  width->SetLocked(true);
  width->SetComment("Two\nlines");
  part.AddString("Metal", "Steel")->Options()->SetAuthorizedTexts({"Steel", "Brass"});
  part.AddReal("Whole", 2)->SetHidden(true);
  part.AddInteger("Count")->Unset();
  part.AddBoolean("Painted", true);
  part.AddParameter(standin::SeverityType(), "Severity", "Warning");
  const TestFeature set = part.AddOrderedGeometricalSet("Set");
  const TestFeature sketch = set.AddSketch("Sketch.1");
  sketch.AddDimension("Slope.1", "30deg");
  // One of the two inputs is a volatile reference, which has to come back as a reference to the
  // loaded sketch and not as an ordinary feature.
  set->SetSpecObjects("Inputs", {YORParmDictionary::GetVolatileFactory()->CreateObjectReference(sketch), width});
  // Records the stamp that the width has now. After loading, the two must still be equal, or the
  // set would take its input for changed.
  set->SetStamp("Seen", width->GetUpdateStamp());
  set->UnsetAttribute("Empty");
  part.AddParameter(YORParmDictionary::FeatureType(), "Support", YORRymValue(YORBaseUnknown_var(sketch)));
  part.Publish("Width", width);
  YORIPrtPart_var(part)->SetCurrentFeature(set);
  const std::string before = part.Snapshot();
  part.SaveAs(folder / "bracket.part");
  part.Close();

  const TestPart loaded = TestPart::Open(folder / "bracket.part");

  EXPECT_EQ(loaded.Snapshot(), before);
  EXPECT_FALSE(loaded.Document().IsModified());
  const TestParameter published(OrvelProduct_var(loaded.Product())->GetPublications().First()->GetValuation());
  // Compares identity, not just values: the publication must lead to the same parameter that a
  // search by name finds.
  EXPECT_EQ(published, loaded.Parameter("Größe \"1\""));
  EXPECT_EQ(published->GetUpdateStamp(), loaded.Find("Set")->GetStamp("Seen"));
  EXPECT_EQ(loaded.Find("Slope.1").Parameter().Text(), "30deg");
  const TestParameter reference(loaded.Find("Set")->GetSpecObjects("Inputs").First());
  EXPECT_TRUE(YORRym_IsVolatile(reference));
  EXPECT_EQ(reference->OwningObject(), loaded.Find("Sketch.1"));
}

TEST_F(Documents, AnAssemblyFindsItsPartsAndFilesAfterTheirFolderHasMoved) {
  const TestProduct product;
  product.AddInstance(part);
  product->SetAttribute("Sheet", folder.Write("old/parts/sizes.txt", ""));
  // An assembly refers to its parts by file, so the part has to be saved first; the same call
  // succeeds two lines below.
  EXPECT_THROW(product.SaveAs(folder / "old/all.product"), YORError) << "The part has no file yet.";
  part.SaveAs(folder / "old/parts/bracket.part");
  product.SaveAs(folder / "old/all.product");
  product.Close();
  part.Close();
  std::filesystem::rename(folder / "old", folder / "new");

  const TestProduct loaded = TestProduct::Open(folder / "new/all.product");

  EXPECT_EQ(loaded->Attributes().Get<std::filesystem::path>("Sheet"), folder / "new/parts/sizes.txt");
  const YORISpecObject_var component = OrvelProduct_var(loaded.Find("Bracket.1"))->GetParameterPublisher();
  // The assembly has already loaded this part, so opening its file must give the same object and
  // not a second copy.
  EXPECT_EQ(component, TestPart::Open(folder / "new/parts/bracket.part"));
}

TEST_F(Documents, APartStaysLoadedForAsLongAsAnAssemblyNeedsIt) {
  const TestProduct product;
  const TestFeature instance = product.AddInstance(part);
  part.Close();
  // The session no longer lists the part, but the instance still reaches it. It is removed when
  // the assembly, its last user, closes.
  EXPECT_THAT(session.Documents(), SizeIs(1));
  EXPECT_EQ(OrvelProduct_var(instance)->GetParameterPublisher(), part);
  product.Close();
  EXPECT_TRUE(part->IsRemoved());
}

TEST_F(Documents, ABadFileIsNamedWithItsLineAndChangesNothing) {
  part.AddLength("Width", "10mm");
  part.SaveAs(folder / "good.part");
  const YORUnicodeString good = folder.Read("good.part");
  const std::pair<YORUnicodeString, const char*> cases[] = {
      {"", "line 1: it is cut short"},
      {"Width\t10mm\n", "line 1: it is cut short"},
      {"[1, 2]", "line 1: it is no Quillbook document"},
      {std::string(100'000, '['), "line 1: it is cut short"},
      {good.SubString(0, good.Find("Width")), "line 4: it is cut short"},
      {good.ReplacedAll("\"version\":1", "\"version\":2"), "line 1: it is of another version"},
      {good.ReplacedAll("ParameterSet", "Teapot"), "line 3: the type \"Teapot\" is unknown"},
      {good.ReplacedAll("\"father\":1", "\"father\":3"), "line 3: its father must come before it"},
      {good.ReplacedAll("\"id\":4", "\"id\":3"), "line 4: its id is not valid"},
      {good.ReplacedAll("\"Width\"", "7"), "line 4: a value is of the wrong kind"},
      {good.ReplacedAll("0.01", "\"ten\""), "line 4: its value is not of its type"},
      {good.ReplacedAll("0.01", "1e999"), "line 4: it is cut short"},
      {good.ReplacedAll("\"feature\":2", "\"feature\":9"), "line 2: it refers to a feature that is missing"},
      {good.ReplacedAll("\"stamp\":", "\"stamp\":true,\"former\":"), "line 2: a stamp is no whole number"},
      {good.ReplacedAll("\"stamp\":", "\"upToDate\":0,\"stamp\":"), "line 2: a value is of the wrong kind"},
      {good.ReplacedAll("\"feature\":2", "\"feature\":2,\"in\":\"gone.part\""), "gone.part could not be read"},
      {good + "]", "line 7: it is cut short"},
      {good.ReplacedAll("\"id\":4", "\"id\":04"), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"Wi\tdth\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"Width and depth\x7F\x01\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"Wi\\u00dth\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"\\udc00\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"\\ud800x\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "\"W\\x\""), "line 4: it is cut short"},
      {good.ReplacedAll("\"Width\"", "tru"), "line 4: it is cut short"},
      {good.ReplacedAll("0.01", "-"), "line 4: it is cut short"},
      {good.ReplacedAll("0.01", "1."), "line 4: it is cut short"},
      {good.ReplacedAll("}\n]", "},\n]"), "line 6: it is cut short"},
  };
  for (const auto& [content, expected] : cases) {
    const std::string error = ErrorOfOpening(folder.Write("bad.part", content.Utf8()));
    EXPECT_THAT(error, HasSubstr("bad.part, line "));
    EXPECT_THAT(error, HasSubstr(expected));
    // The one document is the good part, still open. A failed load must leave nothing behind,
    // neither in the list nor under its path.
    EXPECT_THAT(session.Documents(), SizeIs(1));
    EXPECT_FALSE(session.Find(folder / "bad.part"));
  }
  std::string malformed = good.Utf8();
  // Puts a lead byte without its continuation byte in front of the name, which is not valid UTF-8.
  // It is inserted into the encoded bytes, after the conversion.
  malformed.insert(malformed.find("Width"), "\xC3");
  EXPECT_THAT(ErrorOfOpening(folder.Write("bad.part", malformed)), HasSubstr("bad.part, line 4: it is cut short"));
}

// A file may leave identifiers unused: a feature far beyond the others, and those made after it, are found.
TEST_F(Documents, FeaturesWhoseIdentifiersLieFarApartAreFound) {
  part.AddLength("Width", "10mm");
  part.SaveAs(folder / "good.part");
  const YORUnicodeString good = folder.Read("good.part");
  part.Close();

  // The first gap is small; the second is so wide that storage with a place for each identifier
  // would need a billion of them.
  for (const int far : {100, 1'000'000'000}) {
    const std::string file = "far" + std::to_string(far) + ".part";
    const TestPart loaded =
        TestPart::Open(folder.Write(file, good.ReplacedAll("\"id\":4", "\"id\":" + std::to_string(far)).Utf8()));
    const standin::Container& content = loaded.Document().Content();
    const std::size_t read = content.FeatureCount();
    std::vector<TestParameter> parameters = {loaded.Parameter("Width")};
    for (int number = 0; number < 20; ++number) parameters.push_back(loaded.AddLength("", "5mm"));

    EXPECT_EQ(parameters.front()->Identifier(), far);
    // The count goes by features, not by the highest identifier, so it grows by exactly the twenty
    // that were added.
    EXPECT_EQ(content.FeatureCount(), read + 20);
    for (const TestParameter& parameter : parameters) {
      EXPECT_EQ(content.Find(parameter->Identifier()), parameter.get()) << parameter.Name();
    }
    loaded.Close();
  }
}

TEST_F(Documents, AFileInAnyValidSpellingOfJsonLoads) {
  part.AddLength("Width", "10mm");
  part.SaveAs(folder / "good.part");
  const YORUnicodeString good = folder.Read("good.part");
  // Escapes with small and capital hex digits, a surrogate pair for U+1F600, an escaped slash,
  // extra blanks and CRLF are all valid JSON. 1.0E-2 is the same 0.01, in metres, as before, hence
  // 10mm. The added "Other" comes first and does not become the name.
  const YORUnicodeString respelled = good.ReplacedAll("\"Width\"", "\"W\\u00efdth \\ud83d\\ude00\\/\\t\\\"\\u20AC\"")
                                         .ReplacedAll("0.01", "1.0E-2")
                                         .ReplacedAll("{\"id\":4,", "{ \"id\" : 4 ,\t\"name\":\"Other\",")
                                         .ReplacedAll("\"version\":1", "\"version\":1.0")
                                         .ReplacedAll("\n", "\r\n");
  part.Close();

  const TestPart loaded = TestPart::Open(folder.Write("respelled.part", "\xEF\xBB\xBF" + respelled.Utf8()));

  EXPECT_EQ(loaded.Parameter("W\u00efdth \U0001F600/\t\"\u20AC").Text(), "10mm");
}

// Short ones are read digit by digit, the others by the library; both give what was written.
TEST_F(Documents, WholeNumbersOfEveryWidthReadBackAsWritten) {
  using Limits = std::numeric_limits<YORUpdateStamp>;
  // The values sit on both sides of the step from 18 to 19 digits. The minimum is one further from
  // zero than the maximum, so it cannot be read as a positive number and then negated.
  const YORUpdateStamp stamps[] = {0,
                                   -1,
                                   999'999'999'999'999'999,
                                   -999'999'999'999'999'999,
                                   1'000'000'000'000'000'000,
                                   Limits::max(),
                                   Limits::min()};
  const TestFeature set = part.AddOrderedGeometricalSet("Set");
  // Each stamp gets a file of its own, so that all can be saved from one part before any is
  // loaded.
  const auto fileOf = [&](YORUpdateStamp stamp) { return folder / ("stamp " + std::to_string(stamp) + ".part"); };
  for (const YORUpdateStamp stamp : stamps) {
    set->SetStamp("Seen", stamp);
    part.SaveAs(fileOf(stamp));
  }
  part.Close();

  for (const YORUpdateStamp stamp : stamps) {
    const TestPart loaded = TestPart::Open(fileOf(stamp));
    EXPECT_EQ(loaded.Find("Set")->GetStamp("Seen"), stamp);
    loaded.Close();
  }
}

TEST_F(Documents, OnlyWhatWouldBeSavedModifiesADocument) {
  const TestParameter width = part.AddLength("Width", "10mm");
  part.SaveAs(folder / "bracket.part");

  // A parameter made directly through the factory is not part of what would be saved, and setting
  // Width to the value it has changes nothing, so neither marks the document.
  YORIRymParmFactory_var(part->GetFeatContainer())->CreateString("Loose", "text");
  width.Set("10mm");
  EXPECT_FALSE(part.Document().IsModified());
  width.Set("11mm");
  EXPECT_TRUE(part.Document().IsModified());
  // The file belongs to a document that is still open, so another part may not be saved over it.
  EXPECT_THROW(TestPart("Other").SaveAs(folder / "bracket.part"), YORError);
}

TEST_F(Documents, AClosingDocumentIsAnnouncedOnceAndStillComplete) {
  int announcements = 0;
  const auto listener = YORMake<YOREventSubscriber>();
  AddCallback(listener.get(), session.Events(), Session::kDocumentClosing, [&](const YOREvent& event) {
    // Closing again from within the announcement must neither announce a second time nor recurse.
    // The root is compared after that call, which shows that the document is still whole.
    part.Close();
    announcements += static_cast<YORDocument*>(event.data)->Root() == part;
  });
  part.Close();
  // Closing a document that is already closed does nothing, so the count stays at 1.
  part.Close();
  EXPECT_EQ(announcements, 1);
  EXPECT_THAT(session.Documents(), IsEmpty());
}

}  // namespace
