#include "Quillbook/host/knowledge/Creation.h"

#include "Quillbook/host/knowledge/Sets.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

YORIRymParm_var YORVudServices::CreateParmFromSelectedFeature(const YORIRymType_var& type,
                                                              const YORIParmPublisher_var& destination) {
  const YORIRymParmFactory_var factory = YORRymParmServices::GetFactory(destination);
  if (!factory || !destination->AllowsUserAppend()) return nullptr;

  const YORIRymParm_var parameter = factory->CreateParameter(type, {});
  if (destination.Answers<YORILiteralsRoot>()) {
    AddToCurrentParameterSet(parameter, destination);
  } else {
    destination->Append(parameter);
    YORRedraw(destination);
  }
  return parameter;
}

// Here an object's root follows from its container.
void YORVudServices::BindToLiteralsRoot(const YORISpecObject_var& object, const YORIParmPublisher_var& root) {
  const standin::Feature* named = standin::Feature::Of(root);
  if (!object || !named) return;
  standin::RecordCall("BindToLiteralsRoot " + object->GetDisplayName().Utf8() + " " + named->DisplayName().Utf8());
}
