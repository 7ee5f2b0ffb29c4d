/*
 * Creates parameters for a publisher through its factory and puts them in place, and records the
 * binding of objects to a root.
 */
#include "Quillbook/host/knowledge/Creation.h"

#include <string>
#include <string_view>

#include "Quillbook/host/knowledge/Sets.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

YORIRymParm_var YORVudServices::CreateParmFromSelectedFeature(const YORIRymType_var& type,
                                                              const YORIParmPublisher_var& destination) {
  const YORIRymParmFactory_var factory = YORRymParmServices::GetFactory(destination);
  // Both refusals come before the creation, so that no parameter is left without a place.
  if (!factory || !destination->AllowsUserAppend()) return nullptr;

  const YORIRymParm_var parameter = factory->CreateParameter(type, {});
  // In a literals root the parameter goes to the current parameter set; any other destination gets
  // it directly and is redrawn.
  if (destination.Answers<YORILiteralsRoot>()) {
    AddToCurrentParameterSet(parameter, destination);
  } else {
    destination->Append(parameter);
    YORRedraw(destination);
  }
  return parameter;
}

// Here an object's root follows from its container.
// The call is written at its full length at once: a paste binds each object that it places.
void YORVudServices::BindToLiteralsRoot(const YORISpecObject_var& object, const YORIParmPublisher_var& root) {
  const standin::Feature* named = standin::Feature::Of(root);
  // Only the root has to be a Feature; an object that is none is recorded by its own display name.
  if (!object || !named) return;
  standin::RecordCall([&] {
    constexpr std::string_view kCall = "BindToLiteralsRoot ";
    const standin::Feature* feature = standin::Feature::Of(object);
    const std::string bound = feature ? feature->DisplayName().Utf8() : object->GetDisplayName().Utf8();
    const std::string into = named->DisplayName().Utf8();
    std::string call;
    // The 1 is for the space between the names: binding Width to Part1 takes 19 + 5 + 1 + 5 = 30
    // characters.
    call.reserve(kCall.size() + bound.size() + 1 + into.size());
    call.append(kCall).append(bound).append(" ").append(into);
    return call;
  });
}
