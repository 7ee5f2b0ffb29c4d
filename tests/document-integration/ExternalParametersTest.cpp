/*
 * Tests parameters that one part imports from another: how an import keeps, loses, regains or
 * changes its link to the source. The ExternalParameters fixture sets up Bracket with a published
 * Height and an empty Cover, and EitherLink runs its tests twice, once for a direct link and once
 * for a link through the publication. A link whose document is closed waits in the shared
 * PseudoOsmLinkListener until that document is loaded. Tests therefore watch subscriber counts and
 * the listener's existence as well as values, and teardown requires that the listener is gone.
 * Commands are started through the user object, while error codes are checked on the link itself.
 */
#include "Quillbook/document-integration/PseudoOsmLinkListener.h"
#include "Quillbook/document-integration/YORRymParmExternalLink.h"
#include "Quillbook/host/component/LastError.h"
#include "Quillbook/host/documents/LinkObjects.h"
#include "Quillbook/host/documents/Session.h"
#include "Quillbook/host/documents/SourceControl.h"
#include "standin/component/Ties.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/FileId.h"
#include "tests/support/TreeDriver.h"
#include "tests/support/UserTest.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;
using Mode = YORISpecImport::Mode;
using State = YORISynchronize::State;
using testing::AllOf;
using testing::FieldsAre;
using testing::Optional;

constexpr YORMsgCatalog kErrors("MechModError");

// The static_cast checks nothing at run time, so the object behind the parameter must already be a
// YORRymParmExternalLink.
YORRymParmExternalLink& LinkOf(const YORIBreak_var& parameter) {
  return static_cast<YORRymParmExternalLink&>(*parameter);
}
YORLinkStatus StatusOf(const TestParameter& parameter) { return YORRymParmServices::GetLinkStatus(parameter); }
// Tests compare this count before and after a change of link: a higher number means that an old
// subscription was left behind.
std::size_t SubscribersOf(const YORBaseUnknown_var& publisher) { return publisher->GetTies().Subscribers().Size(); }
YORIDocId_var IdOf(const TestDocument& document) { return YORDocumentServices::GetDocId(document.Document()); }

// Bracket has Height, which it publishes as Span. Cover imports it.
class ExternalParameters : public UserTest {
 protected:
  static TestParameter Import(const TestParameter& source, const TestFeature& destination, Mode mode) {
    return TestParameter(YORISpecImport_var(source)->Import(source->BuildPath(), destination->BuildPath(), mode));
  }
  TestParameter Import(Mode mode) const { return Import(height, cover, mode); }

  // Both paths run through an instance, which makes the link contextual. Each use of the lambda
  // adds its own instance, so one call leaves two components in the assembly.
  TestParameter ImportInAssembly(const TestProduct& assembly) const {
    const auto pathBelowInstance = [&](const TestPart& component, const TestFeature& object) {
      return object->BuildPath(assembly.AddInstance(component)->BuildPath());
    };
    return TestParameter(YORISpecImport_var(height)->Import(pathBelowInstance(part, TestFeature(height)),
                                                            pathBelowInstance(cover, cover), Mode::Published));
  }

  // The Answering has no name because its lifetime is what counts: a temporary written in the call
  // lives until Choose has returned, and so spans the whole command.
  void Choose(const std::string& header, const TestParameter& parameter, const Answering& = Answering()) {
    user.Select({parameter});
    user.Start(header);
  }

  // With no mask, or with several, the whole list is printed into the result, so that a failed
  // comparison shows what the node really had.
  static std::string MaskOf(const Target& target) {
    const Texts masks = NodeOf(target).Masks();
    return masks.size() == 1 ? masks.front() : testing::PrintToString(masks);
  }

  // Answers Cover's first external parameter.
  TestParameter ReopenCoverAlone() {
    // Bracket has to be saved first: saving Cover while it links to a part without a file throws.
    part.SaveAs(bracketFile);
    cover.SaveAs(coverFile);
    standin::Session::Current().CloseDocuments();
    // From here on cover is the reopened part, but height, span and imports made earlier still
    // belong to closed documents. Tests must look their parameters up again.
    cover = TestPart::Open(coverFile);
    return TestParameter(cover.Find("External parameters")->GetChildAtPosition(1));
  }

  // Whether the change of a source is noticed by Cover.
  bool IsHeard(const TestParameter& source, const YORRymValue& value) const {
    const TestFeature set = cover.Find("External parameters");
    // Without this reset, a set already out of date from an earlier step would count as having
    // heard the change. Callers also pass a value that differs from the current one, so that there
    // is a change to hear.
    set->SetUpToDate(true);
    source.Set(value);
    return !set->IsUpToDate();
  }

  // Tracing is switched on just for the action, and what it writes to stderr is returned.
  // GoogleTest allows one capture of stderr at a time, so calls must not be nested.
  template <class Action>
  static std::string TraceOf(Action action) {
    const ScopedEnvironment tracing("RymParmExtListener");
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  // The check comes after the base class has torn down, and it applies to every test of the
  // fixture: one that leaves a link waiting in the listener beyond that point fails here.
  void TearDown() override {
    UserTest::TearDown();
    EXPECT_FALSE(PseudoOsmLinkListener::Exists());
  }

  const std::filesystem::path bracketFile = folder / "Bracket.part";
  const std::filesystem::path coverFile = folder / "Cover.part";
  // Members are initialised in the order of declaration, and span publishes height, so it must
  // stay below it.
  TestParameter height = part.AddLength("Height", "10mm");
  TestFeature span = part.Publish("Span", height);
  TestPart cover{"Cover"};
};

// What holds whether or not the link goes through a publication.
class EitherLink : public ExternalParameters, public testing::WithParamInterface<Mode> {
 protected:
  static bool IsPublished() { return GetParam() == Mode::Published; }

  // Made while Height is still 10mm and after the base class has published it as Span, so each
  // test starts with a synchronized link in either mode.
  TestParameter imported = Import(GetParam());
};

INSTANTIATE_TEST_SUITE_P(ExternalParameters, EitherLink, testing::Values(Mode::Direct, Mode::Published),
                         [](const auto& test) { return test.param == Mode::Direct ? "Direct" : "Published"; });

// A change of the source marks the import as out of date but leaves its value alone until an
// update is requested. After isolation it is an ordinary parameter that the source can no longer
// reach.
TEST_P(EitherLink, FollowsItsSourceOnRequestUntilItIsIsolated) {
  const TestParameter twice = cover.AddLength("Twice");
  // The formula shows that an update of the link also reaches what depends on the import: 12mm
  // from Height gives 24mm here.
  cover.AddFormula(twice, imported->RelativeName(cover) + " * 2");
  EXPECT_EQ(imported->GetFather(), cover.Find("External parameters"));
  EXPECT_EQ(imported->GetUserAccessMode(), AccessMode::ReadOnly);
  EXPECT_EQ(NodeOf(imported).Label(), IsPublished() ? "Height (Bracket!Span) " : "Height");
  EXPECT_EQ(MaskOf(imported), IsPublished() ? "I_VudMaskPublishedOK" : "I_MaskRefSync");

  height.Set("12mm");
  EXPECT_EQ(imported.Text(), "10mm");
  EXPECT_EQ(MaskOf(imported), IsPublished() ? "I_VudMaskPublishedKO" : "I_MaskRefDesync");
  Choose("UpdateLink", imported);
  EXPECT_EQ(twice.Text(), "24mm");
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::Synchronized);

  // This takes the name Height in Cover's own parameter set, so the isolated import, which moves
  // there, has to become Height.1.
  cover.AddLength("Height");
  Choose("Isolate", imported);
  EXPECT_THAT(cover.ParameterSet().ChildNames(), ElementsAre("Twice", "Height", "Height.1"));
  EXPECT_EQ(imported->GetUserAccessMode(), AccessMode::User);
  EXPECT_THAT(NodeOf(imported).Masks(), IsEmpty());
  EXPECT_FALSE(imported.Answers<YORIExternalLink>());

  // An unchanged stamp shows that the source's new value did not even touch the set, which
  // comparing the text alone would not reveal.
  const YORUpdateStamp stamp = cover.ParameterSet()->GetUpdateStamp();
  height.Set("15mm");
  EXPECT_EQ(cover.ParameterSet()->GetUpdateStamp(), stamp);
  cover->Update();
  EXPECT_EQ(imported.Text(), "12mm");
}

TEST_P(EitherLink, UpdateOfThePartSynchronizesUnlessDeactivated) {
  // A link that is already active refuses to be activated again.
  EXPECT_EQ(LinkOf(imported).Activate(), E_FAIL);
  Choose("Deactivate", imported);
  EXPECT_EQ(MaskOf(imported), "I_MaskInactive");
  // IsHeard has set Height to 12mm, so the 10mm expected below proves that neither the link
  // command nor the part update gets past a deactivated link.
  EXPECT_FALSE(IsHeard(height, "12mm"));
  Choose("UpdateLink", imported);
  user.Start("YORPrtUpdateCom");
  EXPECT_EQ(imported.Text(), "10mm");

  Choose("Activate", imported);
  // A direct link makes the set out of date as soon as the source changes. A link through a
  // publication does not, yet the part update that follows brings in 13mm in both modes.
  EXPECT_EQ(IsHeard(height, "13mm"), !IsPublished());
  user.Start("YORPrtUpdateCom");
  EXPECT_EQ(imported.Text(), "13mm");
  EXPECT_TRUE(imported->GetFather()->IsUpToDate());
}

TEST_P(EitherLink, WaitsInSilenceUntilItsDocumentIsLoaded) {
  // Asking for the label before counting puts any subscription that this takes out into the
  // baseline.
  NodeOf(imported).Label();
  const std::size_t sessionSubscribers = SubscribersOf(YORSession::GetPtrSession());
  imported = ReopenCoverAlone();
  EXPECT_THAT(standin::Session::Current().LoadedDocuments(), SizeIs(1));
  EXPECT_EQ(LinkOf(imported).GetSynchronizationState(), State::Undetermined);
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::NotLoaded);
  EXPECT_THAT(LinkOf(imported).GetPointedDocumentIdentifier(), Optional(bracketFile.string()));
  // Waiting costs three subscriptions on the session, and they must all be given back once the
  // source is loaded.
  EXPECT_EQ(SubscribersOf(YORSession::GetPtrSession()), sessionSubscribers + 3);
  EXPECT_EQ(MaskOf(imported), "I_MaskMMLUnknown");

  // Once more after the source has been closed again.
  for (const char* value : {"12mm", "14mm"}) {
    // The first round sets 12mm and closes Bracket without saving, so the second round opens it
    // with 10mm again. That is why the link counts as synchronized both times, and why 14mm is a
    // change.
    EXPECT_TRUE(LinkOf(imported).IsWaiting());
    const TestPart bracket = TestPart::Open(bracketFile);
    EXPECT_FALSE(PseudoOsmLinkListener::Exists());
    EXPECT_EQ(SubscribersOf(YORSession::GetPtrSession()), sessionSubscribers);
    EXPECT_EQ(StatusOf(imported), YORLinkStatus::Synchronized);
    EXPECT_EQ(IsHeard(bracket.Parameter("Height"), value), !IsPublished());
    // One subscriber in the second round too: reconnecting must not add to what the first round
    // left.
    EXPECT_EQ(SubscribersOf(imported), 1u);
    bracket.Close();
  }
  // Bracket has just been closed, so the link is waiting again. Removing the import must take it
  // out of the listener, which goes with its last link.
  imported->Remove();
  EXPECT_FALSE(PseudoOsmLinkListener::Exists());
}

TEST_P(EitherLink, LoadsItsDocumentOnRequestWhereverBothWereMoved) {
  ReopenCoverAlone();
  cover.Close();
  std::filesystem::create_directory(folder / "moved");
  // Moving Cover alone separates the two files, and the link no longer finds Bracket. A failed
  // load leaves it waiting, so that a later one can still succeed.
  std::filesystem::rename(coverFile, folder / "moved/Cover.part");
  cover = TestPart::Open(folder / "moved/Cover.part");
  imported = TestParameter(cover.Find("Height"));
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::DocumentNotFound);
  Choose("Load", imported, Answering(Told("Bracket.part")));
  EXPECT_TRUE(LinkOf(imported).IsWaiting());

  // Now both files lie side by side again, and the link finds Bracket although neither is where it
  // was saved.
  std::filesystem::rename(bracketFile, folder / "moved/Bracket.part");
  Choose("Load", imported);
  TestPart("Other").Close();
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::Synchronized);
  EXPECT_THAT(standin::Session::Current().Documents(), SizeIs(1));
  EXPECT_FALSE(cover.Document().IsModified());

  Choose("OpenPointedDoc", imported);
  EXPECT_EQ(YORFrmEditor::GetCurrentEditor()->GetDocument()->DisplayName(), "Bracket.part");
}

TEST_P(EitherLink, LostSourceIsAFailureAndIsReported) {
  height->Remove();
  EXPECT_EQ(MaskOf(imported), "I_MaskMMLBroken");
  Choose("UpdateLink", imported, Answering(Told("YORRymParmExternalLink", "NoPointedElement").Saying("Height")));
  EXPECT_EQ(imported.Text(), "10mm");

  const YORErrorScope errors(YORErrorDisposal::Drop);
  // Starting with a non-null element shows that the call clears it. A published link whose source
  // is lost answers S_OK and reports an error, so callers must test the element and not just the
  // code.
  YORBaseUnknown_var element = cover;
  EXPECT_EQ(LinkOf(imported).GetPointedElement(element, /*load=*/false), IsPublished() ? S_OK : E_FAIL);
  EXPECT_FALSE(element);
  EXPECT_THAT(errors.Errors(), SizeIs(IsPublished() ? 1 : 0));
}

TEST_P(EitherLink, RefusedValueLeavesItStale) {
  // The limit is 11, so the 12mm of the source cannot be taken over: synchronizing fails with one
  // error, and the link stays stale instead of passing for up to date.
  imported.SetRange(0, 11);
  height.Set("12mm");
  const YORErrorScope errors(YORErrorDisposal::Drop);
  EXPECT_EQ(LinkOf(imported).Synchronize(), E_FAIL);
  EXPECT_THAT(errors.Errors(), SizeIs(1));
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::Stale);
}

TEST_P(EitherLink, TakesACopyOfItsDocumentAndRefusesAnother) {
  part.SaveAs(bracketFile);
  std::filesystem::copy(bracketFile, folder / "Copy.part");
  const YORIDocId_var copyId = YORMake<standin::FileId>(folder / "Copy.part");
  // Three ways to be unsuitable: a part without the wanted parameter, a file that does not exist,
  // and no identifier at all.
  const YORIDocId_var others[] = {IdOf(TestPart("Empty")), YORMake<standin::FileId>(folder / "Missing.part"), nullptr};
  const std::string before = cover.Snapshot();
  for (const YORIDocId_var& other : others) {
    // For a published link the check still answers S_OK here, and the refusal comes from
    // SetDocument itself. The snapshot below proves that the refusals left Cover unchanged.
    EXPECT_EQ(LinkOf(imported).CheckDocument(other).code, IsPublished() ? S_OK : S_FALSE);
    EXPECT_EQ(LinkOf(imported).SetDocument(other), E_FAIL);
    EXPECT_EQ(YORTakeLastError(), kErrors("MfErrReplaceLinkOnDifferentDocument"));
  }
  EXPECT_EQ(cover.Snapshot(), before);

  EXPECT_TRUE(LinkOf(imported).CheckSetDocumentAllowed().Allows());
  EXPECT_EQ(LinkOf(imported).SetDocument(copyId), S_OK);
  EXPECT_EQ(YORIDocumentProxy_var(imported)->GetSourceDocument()->DisplayName(), "Copy.part");
  // Height in Bracket is no longer the source, so its change must go unheard, and the single
  // subscriber shows that the former subscription was given up.
  EXPECT_FALSE(IsHeard(height, "11mm"));
  EXPECT_EQ(SubscribersOf(imported), 1u);

  EXPECT_EQ(IsHeard(TestPart::Open(folder / "Copy.part").Parameter("Height"), "12mm"), !IsPublished());
  const YORIExternalSourceControl_var control = imported;
  EXPECT_TRUE(control->IsBehind(YORIExternalSourceControl::Version::Latest));
  EXPECT_EQ(control->SynchronizeWith(YORIExternalSourceControl::Version::Latest), S_OK);
  // Bracket holds 11mm and the copy 12mm by now, so this value can only have come from the copy.
  EXPECT_EQ(imported.Text(), "12mm");
}

TEST_F(ExternalParameters, ImportGoesThroughAPublicationAsItsModeSays) {
  const auto isPublished = [&](const TestParameter& source, Mode mode) {
    return Import(source, cover, mode)->HasAttribute(YORRYM_SPECATTR_RefRefLink);
  };
  EXPECT_FALSE(isPublished(height, Mode::AsUserPrefers));
  answers.partInfrastructure.publishedOnly = true;
  EXPECT_TRUE(isPublished(height, Mode::AsUserPrefers));
  // Depth has no publication, so the preference for published elements gives way to a direct link.
  EXPECT_FALSE(isPublished(part.AddLength("Depth"), Mode::AsUserPrefers));
  answers.partInfrastructure = {.hasSettings = false};
  EXPECT_TRUE(isPublished(height, Mode::AsUserPrefers));

  const TestFeature set = cover.Find("External parameters");
  // Importing into the set itself answers the direct import made at the start. Five imports
  // therefore leave four children.
  EXPECT_EQ(Import(height, set, Mode::Direct), set->GetChildAtPosition(1));
  EXPECT_THAT(set.ChildNames(), ElementsAre("Height", "Height.1", "Depth", "Height.2"));
}

TEST_F(ExternalParameters, ImportWithoutALinkIsAnOrdinaryCopyAndWithoutARootIsNothing) {
  const auto clipboard = YORMake<standin::Container>();
  // The clipboard container cannot take an import, and its count stays at 1, the destination
  // itself, so the failed attempt leaves nothing behind.
  EXPECT_FALSE(Import(height, TestFeature(clipboard->Create(standin::Feature::kLateType)), Mode::Direct));
  EXPECT_EQ(clipboard->FeatureCount(), 1);
  EXPECT_FALSE(YORISpecImport_var(height)->Import({}, cover->BuildPath(), Mode::Direct));

  // When no link can be made the import still succeeds, as a writable copy among Cover's own
  // parameters that keeps the comment.
  answers.links.canBeCreated = false;
  height->SetComment("Overall");
  const TestParameter copy = Import(Mode::Published);
  EXPECT_EQ(copy->GetFather(), cover.ParameterSet());
  EXPECT_FALSE(copy->IsReadOnly());
  EXPECT_EQ(copy->GetComment(), "Overall");
}

// The links to a document share its identifier. One that has followed the file to the reopened document is not that
// of a part made later, which may lie where the closed one lay.
TEST_F(ExternalParameters, DocumentHasOneIdentifierWhichFollowsItsFileWhenReopened) {
  const std::filesystem::path sheetFile = folder / "Sheet.part";
  YORIDocId_var identifier;
  {
    const TestPart sheet("Sheet");
    identifier = IdOf(sheet);
    EXPECT_EQ(IdOf(sheet), identifier);
    // The identifier was taken before the part had a file, so it has to learn the file's name from
    // this save to recognise the reopened document.
    sheet.SaveAs(sheetFile);
    sheet.Close();
  }
  const TestPart reopened = TestPart::Open(sheetFile);
  EXPECT_EQ(standin::FileId::Of(identifier).Loaded(), &reopened.Document());

  const TestPart later("Later");
  EXPECT_NE(IdOf(later), identifier);
  EXPECT_EQ(standin::FileId::Of(IdOf(later)).Loaded(), &later.Document());
}

TEST_F(ExternalParameters, InterfacesFollowTheLinkAttributes) {
  EXPECT_FALSE(height.Answers<YORISynchronize>());
  // Dropping this attribute is enough for the parameter to answer YORISynchronize. Restoring and
  // source control depend on more, and Restore on a parameter without a link must leave nothing
  // waiting.
  height->UnsetAttribute(YORRYM_SPECATTR_Reference);
  EXPECT_TRUE(height.Answers<YORISynchronize>());
  EXPECT_FALSE(height.Answers<YORIExternalParmRestore>());
  EXPECT_FALSE(height.Answers<YORIExternalSourceControl>());
  LinkOf(height).Restore();
  EXPECT_FALSE(LinkOf(height).IsWaiting());
}

TEST_F(ExternalParameters, LinkMadeInAnAssemblyCannotBeRepointed) {
  const TestProduct assembly;
  const TestParameter imported = ImportInAssembly(assembly);
  YORRymParmExternalLink& link = LinkOf(imported);
  EXPECT_EQ(link.GetLinkTypeName(), "VUD_CONTEXTUAL");
  EXPECT_EQ(NodeOf(imported).Label(), "Height (Bracket.1!Span) ");
  // The two checks answer with different codes, E_FAIL and S_FALSE, but changing the document and
  // rerouting are both refused.
  EXPECT_THAT(link.CheckSetDocumentAllowed(), FieldsAre(E_FAIL, Not(YORUnicodeString())));
  EXPECT_THAT(link.CheckLinkChange(), FieldsAre(S_FALSE, kErrors("MfErrReplaceLinkOnContextualImport")));
  EXPECT_EQ(link.SetDocument(IdOf(part)), E_FAIL);
  EXPECT_EQ(link.Reroute(height->BuildPath()), E_FAIL);

  height.Set("12mm");
  EXPECT_EQ(MaskOf(imported), "I_VudMaskPublishedKO");
  user.Activate(assembly);
  user.Start("YORAsmCmdUpdate");
  EXPECT_EQ(imported.Text(), "12mm");
}

TEST_F(ExternalParameters, SourceOfAnotherTypeIsRefusedInPartsAndProducts) {
  const TestProduct assembly;
  const TestParameter inPart = Import(Mode::Published);
  const TestParameter inProduct = Import(height, assembly, Mode::Published);
  span->Remove();
  // The publication keeps its name but now leads to an angle, which a length cannot take. The part
  // and the product report this through different messages, and both imports keep 10mm.
  span = part.Publish("Span", part.AddAngle("Sweep", "30deg"));
  Choose("UpdateLink", inPart, Answering(Told("YORRymParmExternalLink", "BadPointedElementType")));
  Choose("UpdateLink", inProduct, Answering(Told("LinkCommands", "NotSynchronized")));
  for (const TestParameter& imported : {inPart, inProduct}) {
    EXPECT_EQ(imported.Text(), "10mm");
    EXPECT_EQ(MaskOf(imported), "I_MaskUnresolved");
  }

  span->Remove();
  // The link finds the new publication by its name. It is stale at first, although both sides hold
  // 10mm, and needs one update to recover.
  part.Publish("Span", height);
  EXPECT_EQ(StatusOf(inPart), YORLinkStatus::Stale);
  Choose("UpdateLink", inPart);
  EXPECT_EQ(MaskOf(inPart), "I_VudMaskPublishedOK");
  EXPECT_FALSE(standin::WhyNotSynchronized(inPart));
}

TEST_F(ExternalParameters, NewDocumentWithTheSameValueOfAnotherTypeIsNotSynchronized) {
  const TestParameter count = part.AddInteger("Count", 3);
  part.Publish("Count", count);
  const TestParameter imported = Import(count, cover, Mode::Published);
  const TestPart other("Other");
  other.Publish("Count", other.AddReal("Count", 3));
  // Other publishes a Count as well, so the document is accepted. The value 3 is equal on both
  // sides, but one is an integer and the other a real, so the link must not pass for synchronized.
  EXPECT_EQ(LinkOf(imported).SetDocument(IdOf(other)), S_OK);
  EXPECT_TRUE(imported->HasAttribute(YORRYM_SPECATTR_PseudoVUD5));
  EXPECT_EQ(LinkOf(imported).GetSynchronizationState(), State::NotSynchronized);

  EXPECT_EQ(LinkOf(imported).Synchronize(), E_FAIL);
  EXPECT_FALSE(imported->HasAttribute(YORRYM_SPECATTR_PseudoVUD5));
}

TEST_F(ExternalParameters, RerouteChangesNothingUnlessItSucceeds) {
  const TestParameter imported = Import(Mode::Published);
  const TestParameter direct = Import(Mode::Direct);
  YORRymParmExternalLink& link = LinkOf(imported);
  const TestPart frame("Frame");
  const auto published = [&](const auto& object) {
    frame.Publish(object->GetName(), object);
    return object->BuildPath();
  };
  const YORPathElement gap = published(frame.AddLength("Gap", "4mm"));
  // Each row is a target with the code and message that CheckTarget gives: an empty path, an
  // unpublished length, a published angle and a published body. Even where the check answers just
  // S_FALSE, Reroute fails.
  const std::tuple<YORPathElement, HRESULT, const char*> refused[] = {
      {{}, E_FAIL, "MfErrNullPointerAccess"},
      {frame.AddLength("Private")->BuildPath(), E_FAIL, "MfErrNullPointerAccess"},
      {published(frame.AddAngle("Sweep")), E_FAIL, "MfErrNullPointerAccess"},
      {published(frame.AddBody("Body")), S_FALSE, "MfErrImportCreation"},
  };
  for (const auto& [target, code, key] : refused) {
    EXPECT_THAT(link.CheckTarget(target), FieldsAre(code, kErrors(key)));
    EXPECT_EQ(link.Reroute(target), E_FAIL);
  }
  EXPECT_THAT(LinkOf(direct).CheckLinkChange(), FieldsAre(E_FAIL, kErrors("MfErrInvalidElement")));
  EXPECT_EQ(LinkOf(direct).Reroute(gap), E_FAIL);
  // The direct link still hears its source after the refusals, so none of them has disconnected
  // it.
  EXPECT_TRUE(IsHeard(height, "11mm"));

  const YORISpecObject_var formerLink = link.GetInnerLink();
  // The target is fine this time, and the failure comes when the new link is to be made. The old
  // link must still point to Height with its one subscription.
  answers.links.canBeCreated = false;
  EXPECT_EQ(link.Reroute(gap), E_FAIL);
  EXPECT_EQ(link.PointedElement(), height);
  EXPECT_EQ(SubscribersOf(imported), 1u);

  answers.links.canBeCreated = true;
  EXPECT_TRUE(link.CheckLinkChange().Allows());
  EXPECT_EQ(link.Reroute(gap), S_OK);
  EXPECT_EQ(imported.Text(), "4mm");
  // The import keeps its own name, Height, while the part in brackets shows the new source.
  EXPECT_EQ(NodeOf(imported).Label(), "Height (Frame!Gap) ");
  EXPECT_EQ(MaskOf(imported), "I_VudMaskPublishedOK");
  EXPECT_TRUE(formerLink->IsRemoved());
  EXPECT_EQ(SubscribersOf(imported), 1u);
}

TEST_F(ExternalParameters, WaitsAsPreciselyAsItsPathAllows) {
  Import(Mode::Published);
  const TestParameter imported = ReopenCoverAlone();
  YORRymParmExternalLink& link = LinkOf(imported);
  const std::string longName(2000, 'n');
  // Each row gives a stored path, the detail traced for it and the way the link is added. A path
  // cut off after the colon yields an empty name, a very long name with a percent sign comes out
  // whole, and a name with a backslash is awaited without the document's identifier.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"(!Parameters:Length)", "nom parm pointe = Length\n", "ajout avec DocId et chemin techno"},
      {"(!Parameters:", "nom parm pointe = \n", "ajout avec DocId et chemin techno"},
      {"(!Parameters:" + longName + "%s)", longName + "%s\n", "ajout avec DocId et chemin techno"},
      {"(Body)", "Document = Bracket.part", "ajout avec DocId et chemin techno"},
      {"(!Parameters:Body\\Length)", "nom parm pointe = Body\\Length\n", "ajout sans DocId"},
  };
  for (const auto& [path, detail, addition] : cases) {
    // The link is waiting already, and adding it twice is merely traced as a duplicate, so it has
    // to be taken out before each new path is tried.
    PseudoOsmLinkListener::removeExternalParameter_prive(link);
    YORISpecAttrAccess_var(link.GetInnerLink())->SetString(YORRYM_SPECATTR_TechnoLink, path);
    EXPECT_THAT(TraceOf([&] { link.Restore(); }), AllOf(HasSubstr(detail), HasSubstr(addition)));
  }
  EXPECT_THAT(TraceOf([&] { PseudoOsmLinkListener::Instance()->addExternalParameter_prive_1(nullptr, link, {}); }),
              HasSubstr("deja present"));

  TestPart::Open(bracketFile);
  EXPECT_FALSE(link.IsWaiting());
}

TEST_F(ExternalParameters, ProductOfAnUnknownStorageIsAwaitedAsAnyDocument) {
  const TestProduct assembly;
  Import(assembly.AddLength("Clearance"), cover, Mode::Direct);
  assembly.SaveAs(folder / "Assembly.product");
  const std::pair<const char*, const char*> cases[] = {{"Vennmark", "ajout avec DocId"}, {"Vault", "ajout sans DocId"}};
  for (const auto& [storage, addition] : cases) {
    answers.links.storageClass = storage;
    // Cover stays open throughout, so closing the product puts its link back on waiting, and the
    // trace shows how it was added for this storage class.
    EXPECT_THAT(TraceOf([&] { TestProduct::Open(folder / "Assembly.product").Close(); }), HasSubstr(addition));
  }
}

// Most of the waiting links go, from the middle and in pairs, and some of the others wait again in another order: those
// left are all restored when their source opens, and the listener goes with the last.
TEST_F(ExternalParameters, WaitingLinksComeAndGoInAnyOrder) {
  constexpr int kCount = 300;
  for (int number = 0; number < kCount; ++number) {
    const TestParameter source = part.AddLength("");
    if (number % 2 == 0) part.Publish(source->Name(), source);
    Import(source, cover, number % 2 == 0 ? Mode::Published : Mode::Direct);
  }
  ReopenCoverAlone();
  const std::vector<standin::Feature*>& imported = cover.Find("External parameters")->Children();
  // The handles are copied out first, because the removals below may change the list of children
  // that the reference shows.
  std::vector<TestParameter> waiting(imported.begin(), imported.end());
  ASSERT_THAT(waiting, SizeIs(kCount));

  for (std::size_t position = waiting.size(); position-- > 0;) {
    // Every sixth position stays, from 0 to 294, so 50 of the 300 links are left and the loop
    // below handles them in 25 pairs.
    if (position % 6 != 0) waiting[position]->Remove();
  }
  std::erase_if(waiting, [](const TestParameter& parameter) { return parameter->IsRemoved(); });
  for (std::size_t position = 0; position + 1 < waiting.size(); position += 2) {
    YORRymParmExternalLink& first = LinkOf(waiting[position]);
    YORRymParmExternalLink& second = LinkOf(waiting[position + 1]);
    // Both links of a pair are out before either goes back, so the listener has to cope with two
    // gaps at once.
    PseudoOsmLinkListener::removeExternalParameter_prive(first);
    PseudoOsmLinkListener::removeExternalParameter_prive(second);
    first.Restore();
    second.Restore();
  }
  for (const TestParameter& parameter : waiting) EXPECT_TRUE(LinkOf(parameter).IsWaiting()) << parameter.Name();

  TestPart::Open(bracketFile);
  for (const TestParameter& parameter : waiting) {
    EXPECT_EQ(StatusOf(parameter), YORLinkStatus::Synchronized) << parameter.Name();
  }
  EXPECT_FALSE(PseudoOsmLinkListener::Exists());
}

TEST_F(ExternalParameters, FirstMissOfAPathEndsItsGroupAndScriptsHandNothingOver) {
  const TestParameter first = Import(Mode::Direct);
  const TestParameter second = Import(part.AddLength("Depth"), cover, Mode::Direct);
  const TestParameter third = Import(part.AddLength("Gap"), cover, Mode::Direct);
  const auto await = [&](const TestParameter& parameter, const char* path) {
    PseudoOsmLinkListener::Instance()->addExternalParameter_prive_1(IdOf(part), LinkOf(parameter), path);
  };
  // The order matters: first and second wait for the same path, and first, whose source is about
  // to be removed, must be tried before second.
  await(first, "Shared");
  await(second, "Shared");
  await(third, "Own");
  height->Remove();

  struct YORMacroScript : virtual YORBaseUnknown {
    YOR_CLASS(YORMacroScript, YORBaseUnknown)
  };
  // The notification carries a script in place of a container, so although the document is the
  // awaited one, no link may be handed over.
  YORLoadContainerNotification script(YORMake<YORMacroScript>(), &part.Document());
  YORSession::GetPtrSession()->DispatchCallbacks(YORSession::ContainerLoadedEvent(), &script);
  EXPECT_TRUE(LinkOf(third).IsWaiting());

  part.SaveAs(bracketFile);
  // Saving the part does hand links over. The miss of first ends the group for Shared, so second
  // stays behind although its own source exists, while third has its own path and is released.
  EXPECT_TRUE(LinkOf(second).IsWaiting());
  EXPECT_FALSE(LinkOf(third).IsWaiting());

  // With first out of the way nothing misses any more, so the next hand-over releases second and
  // the listener can go.
  Choose("Isolate", first);
  PseudoOsmLinkListener::Instance()->transmettre(nullptr);
  EXPECT_FALSE(LinkOf(second).IsWaiting());
}

TEST_F(ExternalParameters, NoLinkIsLostBySavingInTheWrongOrder) {
  Import(Mode::Direct);
  EXPECT_THAT([&] { cover.SaveAs(coverFile); }, testing::ThrowsMessage<YORError>(HasSubstr("Bracket")));

  // The parts now link to each other, so one of them has to be saved while the other has no file.
  // Cover goes first and counts as modified once Bracket is saved, since it needs a second save,
  // which ReopenCoverAlone makes.
  Import(cover.AddLength("Lip"), part, Mode::Direct);
  cover.SaveAs(coverFile);
  part.SaveAs(bracketFile);
  EXPECT_TRUE(cover.Document().IsModified());

  const TestParameter imported = ReopenCoverAlone();
  const TestPart bracket = TestPart::Open(bracketFile);
  EXPECT_EQ(StatusOf(imported), YORLinkStatus::Synchronized);
  EXPECT_EQ(StatusOf(TestParameter(bracket.Find("Lip"))), YORLinkStatus::Synchronized);
}

}  // namespace
