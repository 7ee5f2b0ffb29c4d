#include "standin/paste/PasteServices.h"

#include <algorithm>
#include <initializer_list>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "standin/component/Dictionary.h"
#include "standin/documents/Container.h"
#include "standin/documents/ExternalReference.h"
#include "standin/host/Answers.h"
#include "standin/knowledge/RelationExp.h"

using standin::Container;
using standin::Feature;
using standin::Parameter;
using standin::TheAnswers;

namespace {

// The details come in pieces, which are written one after the other.
void Record(std::string_view call, const YORBaseUnknown_var& object,
            std::initializer_list<std::string_view> details = {}) {
  standin::RecordCall([&] {
    const Feature* feature = Feature::Of(object);
    const std::string name =
        feature ? feature->DisplayName().Utf8() : YORISpecObject_var(object)->GetDisplayName().Utf8();
    std::size_t detailsSize = 0;
    for (const std::string_view piece : details) detailsSize += piece.size();
    std::string line;
    line.reserve(call.size() + name.size() + detailsSize + 2);
    line.append(call).append(" ").append(name);
    if (detailsSize > 0) line.append(" ");
    for (const std::string_view piece : details) line.append(piece);
    return line;
  });
}

class RelationReplacement : public YORIReplace {
 public:
  bool AcceptsReplacement(const YORIRymParm_var& former, const YORIRymParm_var& candidate) const override {
    const Parameter* parameter = Parameter::Of(candidate);
    return parameter && !parameter->IsRemoved() && parameter->Type() == former->Type();
  }

  // An external parameter can be read in place of its source, but not driven.
  YORIRymParm_var ProposeReplacement(const YORIRymParm_var& former) const override {
    const standin::Relation& relation = *YORQuery<standin::Relation>(this);
    if (std::ranges::count(relation.OutputList(), standin::Parameter_var(former))) return nullptr;
    for (const YORIExternalLink_var link :
         YORDocumentServices::GetPointingCandidates(relation.GetFeatContainer(), former)) {
      if (link && link->PointedElement() == former && AcceptsReplacement(former, link)) return link;
    }
    return nullptr;
  }
};

class ManagedObjectFinder : public YORIRymHaldenObjectFinder {
 public:
  void FindManagedObject(const YORBaseUnknown_var& object, int flags, const YORUnicodeString& reason) override {
    Record("FindManagedObject", object, {std::to_string(flags), " ", reason.Utf8()});
  }
};

int HasObjectFinder(YORBaseUnknown*, const IID&) { return TheAnswers().paste.hasObjectFinder; }

class DrawingContainer : public YORIDftDrawingContainer {};

int IsDrawing(YORBaseUnknown*, const IID&) { return TheAnswers().paste.partsAreDrawings; }

}  // namespace

YOR_REGISTER_CLASS(RelationReplacement, CodeExtension, YORBaseUnknown, "Relation");
YOR_REGISTER_TIE(RelationReplacement, YORIReplace);

YOR_REGISTER_CLASS(ManagedObjectFinder, CodeExtension, YORBaseUnknown, Container::kLateType);
YOR_REGISTER_TIE(ManagedObjectFinder, YORIRymHaldenObjectFinder);
YOR_REGISTER_CONDITION(Container::kLateType, YORIRymHaldenObjectFinder, HasObjectFinder);

YOR_REGISTER_CLASS(DrawingContainer, CodeExtension, YORBaseUnknown, Container::kPartLateType);
YOR_REGISTER_TIE(DrawingContainer, YORIDftDrawingContainer);
YOR_REGISTER_CONDITION(Container::kPartLateType, YORIDftDrawingContainer, IsDrawing);

YORISpecObject_var YORSpecObjServices::GetPrototype(const YORISpecObject_var& feature) {
  return feature ? Feature::Of(feature)->GetSpecObject(standin::kPrototypeAttribute) : nullptr;
}

YORISpecObject_var YORSpecObjServices::GetFirstPrototype(const YORISpecObject_var& feature) {
  return feature ? Feature::Of(feature)->GetSpecObject(standin::kFirstPrototypeAttribute) : nullptr;
}

YORUnicodeString YORSpecObjServices::GetRawName(const YORISpecObject_var& feature) {
  return feature ? feature->GetName() : YORUnicodeString();
}

bool YORRym_IsNewLitt(const YORBaseUnknown_var& parameter) {
  static const YORMetaClass& newLiteral = fct_FindMetaObject("YORSpecNewLitt");
  return parameter && standin::IsAKindOf(parameter->GetImpl()->GetMetaObject(), newLiteral);
}

YORUnicodeString YORRym_GetObjKey(const YORIRymParm_var& parameter) { return parameter->LocalName(); }

YORIRymParm_var YORRym_GetParm(const YORISpecAttrAccess_var& father, const YORUnicodeString& key) {
  if (!father) return nullptr;
  for (const YORIRymParm_var& child : Feature::Of(father)->DirectChildren<YORIRymParm>()) {
    if (YORRym_IsNewLitt(child) && YORRym_GetObjKey(child) == key) return child;
  }
  return nullptr;
}

YORISpecObject_var YORRymRelation::UnderlyingSpec(const YORBaseUnknown_var& member) {
  const Parameter* parameter = Parameter::Of(member);
  if (!parameter) return nullptr;
  if (parameter->IsVolatile()) return parameter->OwningObject();
  const YORIProxyObject_var proxy = member;
  return parameter->OwningObject() || (proxy && !proxy->GetRepresentedObject()) ? nullptr : member;
}

void YORRymRelation::EmptyLists(const YORIRymRelation_var& relation) { Record("EmptyLists", relation); }

YORRymBody YORRymRelation::GetExpression(const YORIRymRelationExp_var& relation) {
  const standin::RelationExp_var own = relation;
  if (!own->GetProgram()) return {.text = own->Body()};
  YORRymBody body{.text = own->PositionalBody(), .isPositional = true};
  body.parameters.AppendAll(own->SlotParameters());
  return body;
}

void YORRymRelationFeat::ClearIntermediates(const YORIRymRelationExp_var& relation) {
  Record("ClearIntermediates", relation);
}

void YORRymProxiesServices::AddRefProxy(const YORBaseUnknown_var& object, std::string_view kind,
                                        std::string_view reason) {
  Record("AddRefProxy", object, {kind, ": ", reason});
}

void YORRymParmServices::AddToPublisher(const YORBaseUnknown_var& object, const YORIParmPublisher_var& publisher) {
  const bool isRoot = publisher.Answers<YORILiteralsRoot>();
  if (isRoot && object.Answers<YORIRymParm>()) return AddToCurrentParameterSet(object, publisher);
  if (isRoot && object.Answers<YORIRymRelation>()) return AddToCurrentRelationSet(object, publisher);
  publisher->Append(object);
}

YORIPrdPublication_var YORVudServices::IsParameterPublished(const YORIRymParm_var& parameter) {
  const auto publications = standin::PublicationsOf(*Parameter::Of(parameter));
  return publications.IsEmpty() ? nullptr : publications.First();
}

int YORVudServices::IsTemplateInstantiating() { return TheAnswers().paste.templateInstantiation; }
