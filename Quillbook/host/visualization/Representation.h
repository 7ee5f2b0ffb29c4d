// What the 3D view shows of an object, and the model events that change it.
#pragma once

#include <variant>

#include "Quillbook/host/features/SpecObject.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORRep);
YOR_HANDLE(YOR3DRep);
YOR_HANDLE(YOR3DBagRep);
YOR_HANDLE(YORI3DGeoVisu);
YOR_HANDLE(YORIModelEvents);
YOR_HANDLE(YORIRepresentative);

// A node of the scene. Make one with YORMake.
class YORRep : public virtual YORBaseUnknown {
 public:
  const YORListVal<YORRep_var>& GetChildren() const { return children_; }

 protected:
  YORListVal<YORRep_var> children_;
};

class YOR3DRep : public YORRep {
 public:
  // A naming context stands for its object in the paths that picks give.
  void SetNamingContext(bool isContext) { namingContext_ = isContext; }
  bool IsNamingContext() const { return namingContext_; }

 private:
  bool namingContext_ = false;
};

class YOR3DBagRep : public YOR3DRep {
 public:
  void AddChild(const YORRep_var& child) { children_.Append(child); }
};

// Whether the viewer of the current window shows it; false when there is no window.
bool IsRepVisible(const YOR3DRep_var& representation);

// How a representation came to be highlighted.
class YORRepPath {
 public:
  enum class Context { Programmed = 0, Interactive = 1 };

  explicit YORRepPath(Context context) : context_(context) {}
  Context GetInteractiveContext() const { return context_; }

 private:
  Context context_;
};

class YORI3DGeoVisu : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORI3DGeoVisu)
  virtual YOR3DRep_var GiveRep() = 0;

  // What to draw highlighted for the object. The host asks each time that the user selects it.
  virtual YOR3DRep_var BuildHighlightLook(const YORPathElement& path, const YORRepPath& repPath) = 0;
};

// The base of the extensions that implement it.
class YORExtIVisu : public YORI3DGeoVisu {
 public:
  virtual YOR3DRep_var BuildRep() = 0;

  // Built by the first call, and again after each change of the feature.
  YOR3DRep_var GiveRep() override;
  YOR3DRep_var BuildHighlightLook(const YORPathElement&, const YORRepPath&) override { return GiveRep(); }

 private:
  YOR3DRep_var representation_;
  YORUpdateStamp builtAt_ = 0;
};

// Shows the object under a father: the root of its document, or an instance of that.
struct YORCreate {
  YORBaseUnknown_var father;
};

// Hides it, under every father.
struct YORDelete {};

// Redraws it.
struct YORModify {};

using YORModelEvent = std::variant<YORCreate, YORDelete, YORModify>;

// What a dimension constraint answers. It is hidden until an event shows it.
class YORIModelEvents : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIModelEvents)
  virtual void Dispatch(const YORModelEvent& event) = 0;
};

// Geometry that the user picks to mean the feature that made it.
class YORIRepresentative : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRepresentative)
  virtual YORBaseUnknown_var GetRepresented() const = 0;
};

// What the object represents, where that answers I too; otherwise the object itself.
template <YORInterface I>
YORHandle<I> YORRepresentedOrSelf(const YORHandle<I>& object) {
  const YORIRepresentative_var representative = object;
  const YORHandle<I> represented = representative ? representative->GetRepresented() : nullptr;
  return represented ? represented : object;
}
