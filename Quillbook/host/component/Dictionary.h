// The dictionary, through which the host finds a library's commands and interface implementations.
// It works during static initialisation. Each macro below is one row of a registration table.
#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "Quillbook/host/component/Handle.h"

class YORCommand;

using YORCommandFactory = YORCommand* (*)(void* argument);
using YORInstanceFactory = YORBaseUnknown* (*)();
using YORAdapterCreator = YORBaseUnknown* (*)(YORBaseUnknown* object, YORBaseUnknown* delegate);
using YORCondition = int (*)(YORBaseUnknown* object, const IID& id);

// Constructing one makes an entry.
class YORFillDictionary {
 public:
  YORFillDictionary(std::string_view className, YORCommandFactory factory);

  // Binds an interface for each late type that the implementation extends, or for one more.
  YORFillDictionary(const YORMetaClass& implementation, const IID& id, YORAdapterCreator creator);
  YORFillDictionary(const YORMetaClass& implementation, const IID& id, std::string_view lateType,
                    YORAdapterCreator creator);

  // The binding answers only for the objects that pass the condition, which is asked at every query.
  YORFillDictionary(std::string_view lateType, std::string_view interfaceName, YORCondition condition);
};

// Describes an implementation class and notes how to make one, which YORInstantiateComponent needs.
const YORMetaClass& YORDeclareImplementation(std::string_view name, YORComponentKind kind, std::string_view base,
                                             std::initializer_list<std::string_view> lateTypes,
                                             std::string_view framework, std::size_t size, YORInstanceFactory factory);

// The object's one extension of that class, made at the first call; a component of its own is its own adapter.
YORBaseUnknown* YORAdapterOf(YORBaseUnknown* object, const YORMetaClass& implementation);

// A new component of that class; null when it is not entered or cannot be made without arguments.
YORBaseUnknown_var YORInstantiateComponent(std::string_view className);

template <class Class>
YORBaseUnknown* YORNewInstance() {
  if constexpr (std::is_default_constructible_v<Class>) return new Class;
  return nullptr;
}

// A command whose constructor can take the header's pointer argument gets it.
template <class Command>
YORCommand* YORNewCommand([[maybe_unused]] void* argument) {
  if constexpr (std::is_constructible_v<Command, void*>) {
    return new Command(argument);
  } else {
    return new Command;
  }
}

//   YOR_REGISTER_COMMAND(YORParamEditorCmd);
#define YOR_REGISTER_COMMAND(Class)                                                                  \
  extern "C" YORCommand* fctCreate##Class(void* argument) { return YORNewCommand<Class>(argument); } \
  static const YORFillDictionary entryOf##Class(#Class, fctCreate##Class)

// The class, its kind, the base of its metaobject and its late types; its bindings follow:
//   YOR_REGISTER_CLASS(YORParamEdit, DataExtension, YORExtIEdit, "Literal", "RymObjectRef");
//   YOR_REGISTER_TIE(YORParamEdit, YORIEdit);
#define YOR_REGISTER_CLASS(Class, Kind, Base, ...)                     \
  static const YORMetaClass& metaOf##Class = YORDeclareImplementation( \
      #Class, YORComponentKind::Kind, #Base, {__VA_ARGS__}, YOR_FRAMEWORK, sizeof(Class), YORNewInstance<Class>)

#define YOR_REGISTER_TIE(Class, Interface) YOR_REGISTER_BINDING(CreateTIE##Interface##Class, Class, Interface)
#define YOR_REGISTER_BOA(Class, Interface) YOR_REGISTER_BINDING(CreateBOA##Interface##Class, Class, Interface)

#define YOR_REGISTER_BINDING(Creator, Class, Interface)                         \
  static_assert(std::is_base_of_v<Interface, Class>);                           \
  extern "C" YORBaseUnknown* Creator(YORBaseUnknown* object, YORBaseUnknown*) { \
    return YORAdapterOf(object, metaOf##Class);                                 \
  }                                                                             \
  static const YORFillDictionary entryOf##Creator(metaOf##Class, Interface::Id(), Creator)

//   YOR_REGISTER_CONDITION("DesignTable", YORIBreak, YORSheetNotAModelSheet);
#define YOR_REGISTER_CONDITION(lateType, Interface, Condition) \
  static const YORFillDictionary entryOf##Interface##Condition(lateType, Interface::Id().Name(), Condition)
