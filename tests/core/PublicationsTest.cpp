#include "Quillbook/host/knowledge/Publications.h"

#include <ranges>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "standin/documents/Container.h"
#include "standin/documents/TechnoLinks.h"
#include "standin/knowledge/Publications.h"
#include "tests/support/UserTest.h"

namespace {

using Services = YORPuxServices;
using Kind = Services::ContextKind;
using testing::FieldsAre;

YORPathElement PathOf(const YORListValYORBaseUnknown_var& objects) {
  YORPathElement path;
  path.Objects() = objects;
  return path;
}

// Assembly holds Bracket.1 and Frame.1, which holds Plate.1. Bracket publishes its Width as W.
class Publications : public UserTest {
 protected:
  YORListValYORBaseUnknown_var Offered() const {
    YORListValYORBaseUnknown_var list;
    Services::AddPublications(assembly, assembly, list);
    return list;
  }

  TestRelation AddFormula(const YORIRymParm_var& output, const YORUnicodeString& body, const YORIRymParm_var& input) {
    const YORIRymRelationFactory_var factory = assembly->GetFeatContainer();
    const TestRelation formula(factory->CreateFormula("", output, {body, {input}}));
    assembly.RelationSet()->Append(formula);
    return formula;
  }

  TestParameter width = part.AddLength("Width", "10mm");
  TestFeature publication = part.Publish("W", width);
  TestPart plate{"Plate"};
  TestProduct frame{"Frame"};
  TestFeature plateInFrame = frame.AddInstance(plate);
  TestProduct assembly;
  TestFeature frame1 = assembly.AddInstance(frame);
  TestFeature plate1 = frame1.Find("Plate.1");
  TestFeature bracket1 = assembly.AddInstance(part);
};

TEST_F(Publications, AreOfferedDepthFirstUnderTheNamesOfTheirInstances) {
  plate.Publish("Face", plate.AddFeature("Block.1"));
  plate.Publish("T", standin::CreateConnector(*plate.AddLength("Thickness", "2mm")));
  assembly.Publish("Own", assembly.AddReal("Ratio"));

  const auto offered = Offered();
  ASSERT_THAT(NamesOf(offered), ElementsAre("Assembly\\Own", "Frame.1\\Plate.1\\T", "Bracket.1\\W"));
  EXPECT_EQ(TestParameter(offered[2]).Text(), "2mm");
  EXPECT_TRUE(YORRym_IsTechno(offered[3]));
  EXPECT_FALSE(YORRym_IsTechno(width));
  EXPECT_EQ(YORVudServices::GetInfosFromParmTechno(offered[3], assembly)->source, width);

  YORListValYORBaseUnknown_var fromThePart;
  Services::AddPublications(part, assembly, fromThePart);
  Services::AddPublications(assembly, part, fromThePart);
  EXPECT_THAT(fromThePart, IsEmpty());
}

TEST_F(Publications, PickThroughAPublicationGivesThatOfItsInstance) {
  const TestFeature bracket2 = assembly.AddInstance(part);
  const TestParameter picked(Services::GetPublication(assembly, PathOf({assembly, bracket2, publication, width})));

  EXPECT_EQ(picked.Name(), "Bracket.2\\W");
  EXPECT_EQ(YORRymParmTechno::GetTechnicalPath(picked), YORRymParmTechno::GetTechnicalPath(Offered()[2]));
  EXPECT_NE(YORRymParmTechno::GetTechnicalPath(picked), YORRymParmTechno::GetTechnicalPath(Offered()[1]));
  EXPECT_FALSE(Services::GetPublication(assembly, PathOf({assembly, bracket2, part, width})));
}

TEST_F(Publications, FormulaFollowsAPublishedParameterAlsoAfterSaving) {
  const auto span = assembly.AddLength("Span");
  AddFormula(span, "2 * Bracket.1\\W", Offered().First());
  width.Set("15mm");
  EXPECT_EQ(span.Text(), "30mm");

  const TestDocument documents[] = {part, plate, frame, assembly};
  for (const TestDocument& document : documents) document.SaveAs(folder / (document.Name() + ".json"));
  for (const TestDocument& document : documents | std::views::reverse) document.Close();
  const auto reopened = TestProduct::Open(folder / "Assembly.json");
  TestPart::Open(folder / "Bracket.json").Parameter("Width").Set("4mm");
  EXPECT_EQ(reopened.Parameter("Span").Text(), "8mm");
}

TEST_F(Publications, FormulaDrivesAPublishedParameterAndMeetsItsLoops) {
  const auto span = assembly.AddLength("Span", "8mm");
  const TestRelation formula = AddFormula(Offered().First(), "Span / 2", span);
  EXPECT_EQ(width.Text(), "4mm");
  EXPECT_EQ(width->DrivingRelation(), formula);

  const YORErrorScope errors(YORErrorDisposal::Drop);
  EXPECT_FALSE(AddFormula(span, "Bracket.1\\W + 1mm", Offered().First())->IsActive());
  EXPECT_FALSE(AddFormula(Offered().First(), "Span", span)->IsActive());
  EXPECT_THAT(errors.Errors<YORVUDDovLoopDetected>(), SizeIs(2));

  formula->Deactivate();
  EXPECT_FALSE(width->IsReadOnly());
}

TEST_F(Publications, ProxyBreaksWithWhatItRepresents) {
  const YORIProxyObject_var proxy = standin::CreateProxy(*plate->GetContainer(), *width);
  EXPECT_FALSE(YORVudServices::IsaProxy(width));
  EXPECT_EQ(proxy->GetRepresentedObject(), width);
  width->Remove();
  EXPECT_EQ(proxy->GetStatus(), YORIProxyObject::Status::Broken);
}

TEST_F(Publications, InstanceIsFoundFromItsReferenceOrFromAnotherInstance) {
  const TestFeature frame2 = assembly.AddInstance(frame);
  EXPECT_EQ(Services::FindInstance(plate.Product(), assembly), plate1);
  EXPECT_EQ(Services::FindInstance(plate1, frame), plateInFrame);
  EXPECT_EQ(Services::FindInstance(plate1, frame2), frame2.Find("Plate.1"));
  EXPECT_EQ(Services::FindInstance(frame, frame1), frame);
  EXPECT_FALSE(Services::FindInstance(part.Product(), frame));
}

TEST_F(Publications, PathOfAPartIsLengthenedToFindWhatItsProductPublishes) {
  YORPathElement path = width->BuildPath();
  EXPECT_TRUE(Services::IsSelectionPublished(path));
  EXPECT_EQ(path.Top(), part.Product());

  const auto height = part.AddLength("Height");
  path = height->BuildPath();
  EXPECT_FALSE(Services::IsSelectionPublished(path));
  part.Publish("H", standin::CreateConnector(*height));
  EXPECT_TRUE(Services::IsSelectionPublished(path));
}

TEST_F(Publications, PickIsInContextWhenItLeavesTheActiveComponent) {
  const auto analysis = YORMake<standin::Document>("YORAnalysis");
  const YORBaseUnknown_var load = analysis->Content().Create(standin::Feature::kLateType, "Load");
  const auto height = part.AddLength("Height");
  const YORPathElement inPlate = PathOf({assembly, frame1, plate1, plate});
  const YORPathElement published = PathOf({assembly, bracket1, part, width});
  const struct {
    YORPathElement picked;
    YORPathElement active;
    bool inOtherContext;
    Kind kind;
  } cases[] = {{published, PathOf({assembly, bracket1, part, part.RelationSet()}), false, Kind::Ordinary},
               {published, PathOf({assembly}), false, Kind::Ordinary},
               {published, {}, false, Kind::Ordinary},
               {published, PathOf({assembly, frame1}), true, Kind::Published},
               {published, inPlate, true, Kind::Published},
               {published, PathOf({plate}), true, Kind::Ordinary},
               {PathOf({assembly, bracket1, part, height}), inPlate, true, Kind::Ordinary},
               {PathOf({load}), inPlate, true, Kind::Other}};
  for (auto [picked, active, inOtherContext, kind] : cases) {
    EXPECT_THAT(Services::DesignInContext(picked, active), FieldsAre(inOtherContext, kind))
        << Services::DumpPathElement(picked) << Services::DumpPathElement(active);
  }
  EXPECT_EQ(Services::IsElementUnderTheRootProduct(published, PathOf({plate})), Services::UnderRootProduct::Unknown);
}

TEST_F(Publications, OnlyARelationAddsItsParameters) {
  const auto height = part.AddLength("Height");
  const auto formula = part.AddFormula(height, "Width");
  YORListValYORBaseUnknown_var list = {height};
  Services::AddRelationInOutParameters(part, list);
  Services::AddRelationInOutParameters(part.AddLaw("Law.1", {"x", "y"}, "y = x"), list);
  EXPECT_THAT(list, SizeIs(1));

  Services::AddRelationInOutParameters(formula, list);
  EXPECT_THAT(NamesOf(list), ElementsAre("Height", "Width"));
}

TEST_F(Publications, EarlierImportCountsOnlyInItsContext) {
  YOREditorContext::current_.SetRoot(plate);
  EXPECT_FALSE(Services::IsAlreadyImported(width));

  const YORIVudInternalFactory_var factory = plate->GetFeatContainer();
  const TestFeature external = plate.AddParameterSet(YORRYM_SPEC_ExternalParameterSet);
  const YORIRymParm_var direct = factory->ImportParameter(width, /*keepLink=*/true);
  EXPECT_FALSE(Services::IsAlreadyImported(width));
  external->Append(direct);
  EXPECT_EQ(Services::IsAlreadyImported(width, PathOf({plate})), direct);
  EXPECT_EQ(Services::IsAlreadyImportedFromYORPathElement(width, external->BuildPath()), direct);
  EXPECT_FALSE(Services::IsAlreadyImported(part.AddLength("Height")));

  const YORIRymParm_var inContext =
      factory->ImportPublished(PathOf({assembly, bracket1, part, width}), PathOf({assembly, plateInFrame, plate}));
  external->InsertAt(1, inContext);
  EXPECT_EQ(Services::IsAlreadyImported(width, PathOf({assembly, bracket1})), inContext);
  EXPECT_FALSE(Services::IsAlreadyImported(width, PathOf({frame, plateInFrame})));
}

}  // namespace
