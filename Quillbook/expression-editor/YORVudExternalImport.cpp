/*
 * Turns a pick from another document into something the expression can use: a linked parameter, a
 * reference to an imported feature, or the plain text of the value. Run chooses between features
 * and parameters, and the user's options and answers decide the rest. Each import is checked or
 * looked up before the user is asked about links, so that no question is put in vain. An empty
 * result means that nothing could be made, which differs from a cancelled one.
 */
#include "Quillbook/expression-editor/YORVudExternalImport.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/documents/ParameterImport.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Names.h"

namespace {

constexpr YORMsgCatalog kEditorTexts("YORVudEditorDlg");
constexpr YORMsgCatalog kErrorTexts("YORListDialog2Errors");
constexpr YORMsgCatalog kAcquisitionTexts("YORMmuAcquisition");

// Back quotes are taken off the name first, and the bare name is then given both to the parameter
// and to UpdatePastedObjectName, so that the two agree.
void NameAsExternal(const YORIRymParm_var& parameter) {
  const YORUnicodeString name = YORRymValueServices::SuppressBackQuote(parameter->Name());
  parameter->Rename(name);
  UpdatePastedObjectName(parameter, name);
  parameter->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
}

}  // namespace

YORVudExternalImport::YORVudExternalImport(YORDialog& dialog, YORIParmPublisher_var publisher, Pick pick)
    : dialog_(dialog), publisher_(std::move(publisher)), pick_(std::move(pick)) {}

YORVudExternalImport::Result YORVudExternalImport::Run() {
  // A pick counts as a feature if it is one or belongs to one. Only the other kind needs a
  // publisher; without it the result stays empty.
  if (pick_.parameter.Answers<YORIRymFeature>() || pick_.parameter->OwningObject().Answers<YORIRymFeature>()) {
    return ImportFeature();
  }
  return publisher_ ? ImportParameter() : Result();
}

YORVudExternalImport::Result YORVudExternalImport::ImportFeature() {
  const YORISpecImportManager_var manager = pick_.contextPath.Find<YORIPrtPart>();
  YORUnicodeString objection;
  // The test for a manager has to come first, since the other two call it.
  if (!manager || !manager->IsImportable(pick_.path, pick_.contextPath) ||
      FAILED(manager->CheckImport(pick_.path, pick_.contextPath, objection))) {
    return {};
  }
  const YORAnswer answer = AskWhetherToKeepLink();
  if (answer == YORAnswer::Cancel) return {.cancelled = true};

  // Any answer but Yes imports without a link, Cancel having left already. If the imported path
  // does not end in a feature, the parameter in the result is null.
  const YORIRymFeature_var feature = manager->Import(pick_.path, pick_.contextPath, answer == YORAnswer::Yes).Leaf();
  return {.parameter = feature ? YORParmDictionary::GetVolatileFactory()->CreateObjectReference(feature) : nullptr};
}

// The value's text is the way out wherever no link is wanted: the option is off, the user says No,
// or only published objects may be linked and this one is not. An earlier import is reused before
// the question, because its link exists already.
YORVudExternalImport::Result YORVudExternalImport::ImportParameter() {
  if (!options_ || !options_->KeepsLinks()) return ValueText();
  if (const YORIRymParm_var earlier = YORPuxServices::IsAlreadyImported(pick_.parameter)) return {.parameter = earlier};

  const YORAnswer answer = AskWhetherToKeepLink();
  if (answer == YORAnswer::Cancel) return {.cancelled = true};
  if (answer == YORAnswer::No) return ValueText();
  if (options_->LinksOnlyPublished() && !YORPuxServices::IsSelectionPublished(pick_.path)) return ValueText();
  return {.parameter = MakeExternalParameter(/*triesPaths=*/pick_.kind == YORPuxServices::ContextKind::Published)};
}

YORVudExternalImport::Result YORVudExternalImport::ValueText() const {
  // This is the value at the moment of the pick: later changes of the picked parameter do not
  // reach the text.
  return {.valueText = pick_.parameter->Value().AsLiteral(pick_.parameter->Type())};
}

// Yes when the user does not want to be asked.
YORAnswer YORVudExternalImport::AskWhetherToKeepLink() const {
  // Missing options also give Yes, so a feature is then imported with its link and no question.
  if (!options_ || !options_->ConfirmsLinks()) return YORAnswer::Yes;
  const YORString key = "YORMmuAcquisition.YORFeatureAgent.KeepLinkWarning";
  const YORUnicodeString title = kAcquisitionTexts.Find(key + ".Title").value_or("Selection In Context");
  const YORUnicodeString text = kAcquisitionTexts.Find(key + ".Message")
                                    .value_or(
                                        "Keep link with selected object option is active.\n"
                                        "Do you want to keep the link with the selected object?");
  return YORShowBox(&dialog_, dialog_.GetName() + "_LinkWarning", YORDlgNfyWarning | YORDlgNfyYesNoCancel, text, title);
}

YORIRymParm_var YORVudExternalImport::MakeExternalParameter(bool triesPaths) const {
  const YORIVudInternalFactory_var factory = YORRym_GetFeatContainer(publisher_);
  YORIRymParm_var imported;
  if (factory && triesPaths) imported = factory->ImportPublished(pick_.path, pick_.contextPath);
  // Noted now, because the fallback below fills the same variable and Place needs to know which
  // way succeeded.
  const bool throughPublication = static_cast<bool>(imported);
  if (factory && !imported) imported = factory->ImportParameter(pick_.parameter, /*keepLink=*/true);
  // Reached with null when there is no factory or when both ways failed; the message is the same.
  if (!imported) {
    YORShowError(kEditorTexts("ImportFailed", pick_.parameter->Name()), kEditorTexts("ImportFailedTitle"));
    return nullptr;
  }
  YORPuxServices::CopyUserInfo(pick_.parameter, imported);
  Place(imported, throughPublication);
  NameAsExternal(imported);
  return imported;
}

// An import with a restorable link, or through a publication, joins the external set. Anything
// else becomes an ordinary parameter of the editor, and the user is told that no real imported one
// could be made.
void YORVudExternalImport::Place(const YORIRymParm_var& imported, bool throughPublication) const {
  YOREditorContext& context = YOREditorContext::current_;
  const YORIExternalParmRestore_var link = imported;
  if (link || throughPublication) {
    context.AddToCurrentExternalParamSet(imported);
    if (link) link->Restore();
    return;
  }
  context.AddToCurrentParamSet(imported);
  YORShowBox(&dialog_, "notify", YORDlgNfyPlain,
             kErrorTexts("UnableToCreateRealImportedParameter", pick_.parameter->Name()), {});
}
