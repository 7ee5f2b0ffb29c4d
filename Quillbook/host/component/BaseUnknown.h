#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Quillbook/host/component/Diagnostics.h"

class YORBaseUnknown;

// Names and keys, in UTF-8. Text that the user sees is a YORUnicodeString.
using YORString = std::string;

enum class YORComponentKind {
  Component = 1,
  DataExtension = 2,
  CodeExtension = 3,
  InterfaceExtension = 4,  // an extension whose base metaobject is the interface that it implements
};

// Describes a class or a late type. There is one for each name, and it lasts as long as the process.
struct YORMetaClass {
  YORString name;
  YORComponentKind kind = YORComponentKind::Component;
  const YORMetaClass* base = nullptr;
  YORString framework;
  std::size_t instanceSize = 0;
  std::vector<const YORMetaClass*> extensionOf;  // late types, the main one first

  bool IsAKindOf(std::string_view typeName) const;
  void SetExtensionOf(const YORMetaClass& lateType);
};

// The late type of a class that extends nothing.
inline constexpr std::string_view YORNoLateType = "YORnull";

// The metaobject of that name, made bare when nobody has described it yet.
YORMetaClass& fct_FindMetaObject(std::string_view name);

// The metaobject of that name, described by the first call.
YORMetaClass& fct_RetrieveMetaObject(std::string_view name, YORComponentKind kind, const YORMetaClass* base,
                                     std::string_view lateType, std::string_view framework, std::size_t instanceSize);

// The framework that a library's classes belong to: CMake defines this symbol while it compiles the module.
#ifdef Quillbook_EXPORTS
#define YOR_FRAMEWORK "Quillbook"
#else
#define YOR_FRAMEWORK "Host"
#endif

// Identifies an interface; see YOR_INTERFACE.
class IID {
 public:
  using Cast = void* (*)(YORBaseUnknown*);

  IID(const char* name, Cast cast);
  IID(const IID&) = delete;
  IID& operator=(const IID&) = delete;

  const char* Name() const { return name_; }
  std::size_t Index() const { return index_; }

  // The interface within `object`, or null when its C++ class does not derive from it.
  void* FindIn(YORBaseUnknown* object) const;

  // Whether a class may refuse it; see YORBaseUnknown::Declines.
  bool MayBeDeclined() const { return mayBeDeclined_; }

 private:
  friend class YORBaseUnknown;

  const char* name_;
  Cast cast_;
  std::size_t index_;
  mutable bool mayBeDeclined_ = false;
};

// The root of every component. Interfaces derive from it virtually, so that one class can implement several.
//
// An object answers the interfaces that its class derives from, and those that the dictionary binds to its late
// type. The latter live in extensions: objects that are made on first use, share the reference count of the object
// that they extend and die with it. An extension must not keep a handle on that object; it calls GetImpl().
class YORBaseUnknown {
 public:
  YORBaseUnknown();
  YORBaseUnknown(const YORBaseUnknown&) = delete;
  YORBaseUnknown& operator=(const YORBaseUnknown&) = delete;
  virtual ~YORBaseUnknown();

  // A new object has one reference. Prefer handles and YORMake to these two.
  void AddRef() const { ++impl_->references_; }
  void Release() const {
    if (--impl_->references_ <= 0) impl_->Destroy();
  }

  // The underlying object: the one that an extension extends, otherwise this one.
  YORBaseUnknown* GetImpl() const { return impl_; }

  // The underlying object's implementation of an interface, or null. No reference is added.
  void* QueryInterface(const IID& id) const;

  static const YORMetaClass& MetaObject();
  virtual const YORMetaClass& GetMetaObject() const { return MetaObject(); }

  // The class or late type of the underlying object.
  const YORString& IsA() const { return impl_->GetMetaObject().name; }
  bool IsAKindOf(std::string_view typeName) const { return impl_->GetMetaObject().IsAKindOf(typeName); }

  // Expires as the object's destruction begins; see YORWeak.
  std::weak_ptr<const void> Lifetime() const;

  // The host's bookkeeping for the object: its extensions, its subscriptions and its lifetime token.
  struct Ties;
  Ties& GetTies() const;
  bool HasTies() const { return ties_ != nullptr; }

  // Names the interfaces that some class's Declines may refuse; for a static initialiser beside that class's
  // override, so it answers true.
  static bool MayDecline(std::initializer_list<const IID*> ids);

 protected:
  // Lets one object refuse an interface that its class or late type would answer. It is asked only about those
  // named with MayDecline: every other query spares the call.
  virtual bool Declines(const IID&) const { return false; }

  // Whether anything but one handle holds the object.
  bool IsShared() const { return impl_->references_ > 1; }

 private:
  friend struct Ties;

  // Ends the object once its last reference is let go.
  void Destroy() const;

  // What QueryInterface asks when the interface's place in objects of this layout is not at hand.
  void* QueryFurther(const IID& id) const;

  YORBaseUnknown* impl_ = this;
  mutable int references_ = 1;
  mutable std::unique_ptr<Ties> ties_;
};

// Opens an interface's declaration, and its public section:
//   class YORIAlias : public virtual YORBaseUnknown {
//     YOR_INTERFACE(YORIAlias)
//     virtual YORUnicodeString GetAlias() const = 0;
//   };
#define YOR_INTERFACE(Name)                                                                          \
 public:                                                                                             \
  using DeclaredInterface = Name;                                                                    \
  static const IID& Id() {                                                                           \
    static const IID id(#Name, [](YORBaseUnknown* at) -> void* { return dynamic_cast<Name*>(at); }); \
    return id;                                                                                       \
  }

// Gives a class a metaobject of its own, and opens its public section.
#define YOR_CLASS(Name, Base)                                                                                         \
 public:                                                                                                              \
  static constexpr const char* ClassName() { return #Name; }                                                          \
  static const YORMetaClass& MetaObject() {                                                                           \
    static const YORMetaClass& meta = fct_RetrieveMetaObject(#Name, YORComponentKind::Component, &Base::MetaObject(), \
                                                             YORNoLateType, YOR_FRAMEWORK, sizeof(Name));             \
    return meta;                                                                                                      \
  }                                                                                                                   \
  const YORMetaClass& GetMetaObject() const override { return MetaObject(); }
