#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Quillbook/host/component/BaseUnknown.h"

template <class T>
concept YORInterface = std::is_same_v<typename T::DeclaredInterface, T>;

// Where a class lies within objects, found by a dynamic_cast once for each layout and then remembered, as an
// interface's place is.
template <class T>
const IID& YORClassId() {
  static const IID id(typeid(T).name(), [](YORBaseUnknown* at) -> void* { return dynamic_cast<T*>(at); });
  return id;
}

// `object` seen as a T, or null: by QueryInterface for an interface, by the underlying object's class otherwise.
template <class T>
T* YORQuery(const YORBaseUnknown* object) {
  if (!object) return nullptr;
  if constexpr (YORInterface<T>) {
    return static_cast<T*>(object->QueryInterface(T::Id()));
  } else if constexpr (std::is_same_v<std::remove_const_t<T>, YORBaseUnknown>) {
    return object->GetImpl();
  } else {
    return static_cast<T*>(YORClassId<T>().FindIn(object->GetImpl()));
  }
}

// What all handles share: one reference on an underlying object, by which they compare and hash.
class YORAnyHandle {
 public:
  explicit operator bool() const { return object_ != nullptr; }
  YORBaseUnknown* Object() const { return object_; }

  template <YORInterface I>
  bool Answers() const {
    return YORQuery<I>(object_) != nullptr;
  }

  friend bool operator==(const YORAnyHandle& a, const YORAnyHandle& b) { return a.object_ == b.object_; }
  friend bool operator==(const YORAnyHandle& a, std::nullptr_t) { return !a; }

 protected:
  YORAnyHandle() = default;
  explicit YORAnyHandle(YORBaseUnknown* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  YORAnyHandle(const YORAnyHandle& other) : YORAnyHandle(other.object_) {}
  YORAnyHandle(YORAnyHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~YORAnyHandle() {
    if (object_) object_->Release();
  }

  YORBaseUnknown* object_ = nullptr;
};

// A counted reference to an object seen as a T. Converting a handle to another interface queries the object, and
// gives a null handle when it does not answer. Using a null handle raises YORInternalError.
template <class T>
class YORHandle : public YORAnyHandle {
 public:
  YORHandle() = default;
  YORHandle(std::nullptr_t) {}
  YORHandle(const YORHandle&) = default;
  YORHandle(YORHandle&& other) noexcept : YORAnyHandle(std::move(other)), view_(std::exchange(other.view_, nullptr)) {}

  template <class U>
  YORHandle(const YORHandle<U>& other) : YORHandle(Viewed{YORQuery<T>(other.Object())}) {}

  template <class U>
  requires std::is_base_of_v<YORBaseUnknown, U> YORHandle(U* object) : YORHandle(Viewed{YORQuery<T>(object)}) {}

  YORHandle& operator=(YORHandle other) noexcept {
    std::swap(object_, other.object_);
    std::swap(view_, other.view_);
    return *this;
  }

  T* get() const { return view_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!view_) YORRaiseInternalError("A null handle was used.");
    return view_;
  }

 private:
  struct Viewed {
    T* view;
  };
  explicit YORHandle(Viewed viewed)
      : YORAnyHandle(viewed.view ? viewed.view->GetImpl() : nullptr), view_(viewed.view) {}

  T* view_ = nullptr;
};

inline constexpr std::nullptr_t NULL_var = nullptr;
using YORBaseUnknown_var = YORHandle<YORBaseUnknown>;

// Declares a class and its handle, which can be stored and copied before the class is defined.
#define YOR_HANDLE(Name) \
  class Name;            \
  using Name##_var = YORHandle<Name>

// A new component whose only reference is the handle returned.
template <class T, class... Arguments>
YORHandle<T> YORMake(Arguments&&... arguments) {
  T* object = new T(std::forward<Arguments>(arguments)...);
  YORHandle<T> handle(object);
  object->Release();
  return handle;
}

template <class T>
struct std::hash<YORHandle<T>> {
  std::size_t operator()(const YORAnyHandle& handle) const { return std::hash<const void*>()(handle.Object()); }
};

// A pointer that becomes null when its object dies: the way to remember a command, a dialog or an editor.
template <class T>
class YORWeak {
 public:
  YORWeak() = default;
  YORWeak(std::nullptr_t) {}
  YORWeak(T* object) : object_(object), lifetime_(object ? object->Lifetime() : std::weak_ptr<const void>()) {}

  T* get() const { return lifetime_.expired() ? nullptr : object_; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!get()) YORRaiseInternalError("An object was used after its end.");
    return object_;
  }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

// A set of objects, whatever interface each is seen through.
class YORIdentitySet {
 public:
  YORIdentitySet() = default;

  template <class Handles>
  explicit YORIdentitySet(const Handles& handles) {
    for (const auto& handle : handles) Insert(handle);
  }

  // False when the object was there already.
  bool Insert(const YORBaseUnknown_var& object) { return objects_.try_emplace(object.Object(), object).second; }
  bool Erase(const YORAnyHandle& object) { return objects_.erase(object.Object()) > 0; }
  bool Contains(const YORAnyHandle& object) const { return objects_.contains(object.Object()); }
  bool IsEmpty() const { return objects_.empty(); }
  int Size() const { return static_cast<int>(objects_.size()); }
  void Clear() { objects_.clear(); }

 private:
  std::unordered_map<const YORBaseUnknown*, YORBaseUnknown_var> objects_;
};
