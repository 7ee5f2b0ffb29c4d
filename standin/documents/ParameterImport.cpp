#include "Quillbook/host/documents/ParameterImport.h"

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/Part.h"
#include "Quillbook/host/documents/Product.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "standin/documents/DocumentLink.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/ExternalReference.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/Publications.h"

namespace standin {
namespace {

// A volatile parameter is linked through what it stands for. Null when nothing of a document is behind it.
Feature_var LinkTargetOf(Parameter& source) {
  if (source.GetDocument()) return &source;
  const Feature_var behind = SourceOf(source) ? Feature_var(SourceOf(source)) : Feature_var(source.OwningObject());
  return behind && behind->GetDocument() ? behind : nullptr;
}

// The one that was picked, or else the first.
Feature_var PublicationOn(const YORPathElement& path, const Feature& parameter) {
  const YORListVal<Feature_var> publications = PublicationsOf(parameter);
  const Feature_var picked = path.Find<YORIPrdPublication>();
  if (publications.IsEmpty()) return nullptr;
  return publications.Contains(picked) ? picked : publications.First();
}

// The assembly in which one of its parts is being designed while another component is picked; otherwise null.
Feature_var SharedAssemblyOf(const YORPathElement& source, const YORPathElement& target) {
  const bool isShared = source.Top() == target.Top() && source.Top().Answers<OrvelProduct>();
  return isShared && target.Find<YORIPrtPart>() ? source.Top() : nullptr;
}

class ParameterImporter : public YORIVudInternalFactory {
 public:
  YORIRymParm_var ImportParameter(const YORIRymParm_var& source, bool keepLink) override {
    const Parameter_var parameter = source;
    if (!parameter || parameter->IsRemoved()) return nullptr;
    const Parameter_var copy = CopyOf(*parameter);
    const Feature_var target = keepLink && TheAnswers().links.canBeCreated ? LinkTargetOf(*parameter) : nullptr;
    return target ? Linked(copy, YORRYM_SPECATTR_Reference, NameOf(*target), target->GetUpdateStamp()) : copy;
  }

  YORIRymParm_var ImportPublished(const YORPathElement& source, const YORPathElement& target) override {
    const Parameter_var parameter = YORRymResolveLiteralReference(source.Find<YORIParmSelector>());
    const Feature_var publication = parameter ? PublicationOn(source, *parameter) : nullptr;
    if (!publication || !publication->GetDocument() || !TheAnswers().links.canBeCreated) return nullptr;

    const DocumentLink_var link = DocumentLink::Create(*Container::Of(this), *publication);
    link->Update();
    const Feature_var assembly = SharedAssemblyOf(source, target);
    if (assembly) {
      const Feature_var instance = source.Find<OrvelProduct>();
      link->SetAttribute(YORRYM_SPECATTR_LinkContext, NameOf(*assembly));
      link->SetString(YORRYM_SPECATTR_ContainerName, instance->DisplayName() + "!" + publication->DisplayName());
    }
    return Linked(CopyOf(*parameter), assembly ? YORRYM_SPECATTR_ContextualLink : YORRYM_SPECATTR_RefRefLink,
                  YORISpecObject_var(link), link->GetUpdateStamp());
  }

 private:
  Parameter_var CopyOf(Parameter& source) {
    const Parameter_var copy = Parameter::Create(Container::Of(this), source.Type(), source.Name());
    YORVudServices::CopyContentOfParm(&source, copy, /*withValue=*/true);
    return copy;
  }

  static Parameter_var Linked(const Parameter_var& copy, const char* attribute, Property link, YORUpdateStamp stamp) {
    copy->SetAttribute(attribute, std::move(link));
    copy->SetStamp(YORRYM_SPECATTR_ReferenceUpdateStamp, stamp);
    if (copy->GetDocument()) RestoreLink(copy);
    return copy;
  }
};

}  // namespace

YOR_REGISTER_CLASS(ParameterImporter, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(ParameterImporter, YORIVudInternalFactory);

}  // namespace standin
