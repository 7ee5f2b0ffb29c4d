// Cut, copy, paste and delete. The host runs them through one adapter for each late type.
//
// A copy goes in two stages, into a clipboard container and out of it; a direct one between documents has one. In each
// stage the host calls Create on the sources, gives the copies their content, and then calls Update on every copy,
// parameters first and relations last. References within the copied group lead to the copies, and others stay. A copy
// whose father was not copied has none, and a copied relation does nothing until it is restored (YORIParmRestore).
#pragma once

#include <string_view>
#include <utility>

#include "Quillbook/host/features/SpecObject.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORICutAndPastable);
YOR_HANDLE(YORICutAndPastableAdvanced);

// The way in which objects are copied. There is one of each name.
class YORFormat {
 public:
  // Ordinary copies, after the kind of document that they are for.
  static constexpr std::string_view kPart = "YORPrtCont";
  static constexpr std::string_view kProduct = "YORProdCont";
  static constexpr std::string_view kDrawing = "YORDrwCont";
  static constexpr std::string_view kMaterial = "YORMaterialCont";
  static constexpr std::string_view kBreakLink = "YORSpecBreakLink";

  // Only the outcome. The first stays linked to its source.
  static constexpr std::string_view kResult = "YORPrtResult";
  static constexpr std::string_view kResultWithoutLink = "YORPrtResultWithOutLink";
  static constexpr std::string_view kResultFlat = "YORPrtResultFlat";
  static constexpr std::string_view kResultAllViews = "YORPrtResultAllViews";
  static constexpr std::string_view kResultWithLinkAllViews = "YORPrtResultWithLinkAllViews";

  // Null for any other name.
  static const YORFormat* GetRegisteredFormat(std::string_view name);

  std::string_view Name() const { return name_; }

 private:
  explicit constexpr YORFormat(std::string_view name) : name_(name) {}

  std::string_view name_;
};

using YORFormats = YORListVal<const YORFormat*>;

// Whether it has one of those names; a null format has none.
template <class... Names>
bool YORIsFormat(const YORFormat* format, Names... names) {
  return format && ((format->Name() == names) || ...);
}

// The pairs of a source and its copy in one stage, in the order of their making. The containers are a pair too.
class YORBaseUnknown_Associations : public virtual YORBaseUnknown {
 public:
  // The copy of a source, and the source of a copy; null when there is none.
  virtual YORBaseUnknown_var IsAssociatedTo(const YORBaseUnknown_var& source) const = 0;
  virtual YORBaseUnknown_var WasAssociatedTo(const YORBaseUnknown_var& copy) const = 0;

  virtual const YORListValYORBaseUnknown_var& Copies() const = 0;
  virtual void AddAssociation(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) = 0;
};

// What is pasted onto: the path that the user selected, or a feature that a program names.
class YORPasteTarget {
 public:
  YORPasteTarget(YORPathElement path) : path_(std::move(path)) {}
  explicit YORPasteTarget(YORISpecObject_var feature) : feature_(std::move(feature)) {}

  // One of the two is empty.
  const YORPathElement& Path() const { return path_; }
  const YORISpecObject_var& Feature() const { return feature_; }

  // The feature if it answers the interface, or the first object that does on the path, from its leaf up.
  template <YORInterface I>
  YORHandle<I> Find() const {
    return feature_ ? YORHandle<I>(feature_) : path_.Find<I>();
  }

 private:
  YORPathElement path_;
  YORISpecObject_var feature_;
};

using YORPasteTargets = YORListVal<YORPasteTarget>;

// Copies in a clipboard container of their own, which live as long as it is held.
struct YORExtraction {
  YORIContainer_var container;
  YORListValYORBaseUnknown_var objects;  // those without a father
};

// In the two Boundary operations, `objects` holds the adapter's object. What is appended is taken along, and is asked
// in its turn unless it was already. Taking the object out, or answering false, leaves it out. `others` is all that the
// user selected. The format may be null, and so are the targets of a copy into a clipboard.
class YORICutAndPastable : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORICutAndPastable)
  using Objects = YORListValYORBaseUnknown_var;
  using Associations = YORBaseUnknown_Associations;

  virtual YORFormats ListExtractFormats() const = 0;
  virtual bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) = 0;
  virtual YORExtraction Extract(const Objects& objects, const YORFormat* format) = 0;

  // Copies the objects into the container of the adapter's object, and answers the copies.
  virtual YORFormats ListPasteFormats() const = 0;
  virtual Objects Paste(const Objects& objects, const YORPasteTargets* targets, const YORFormat* format) = 0;

  // Asked of a source whose father is not copied; false when it gets no copy.
  virtual bool Create(Associations& associations, const YORFormat* format) = 0;

  // Asked of each copy.
  virtual bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) = 0;

  // Pastes copies that follow their sources.
  virtual YORFormats ListLinkFormats() const = 0;
  virtual Objects Link(const Objects& objects, const YORPasteTargets* targets, const YORFormat* format) = 0;

  virtual YORFormats ListRemoveFormats() const = 0;
  virtual bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) = 0;
  virtual bool Remove(const Objects& objects, const YORFormat* format) = 0;
};

// The update of a parameter that a feature pastes as a part of itself.
class YORICutAndPastableAdvanced : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORICutAndPastableAdvanced)
  virtual bool UpdateAdvanced(YORBaseUnknown_Associations& associations, const YORFormat* format,
                              const YORPasteTargets* targets) = 0;
};

// The base of the adapters. It copies any feature with all that is below it, and places nothing.
class ObjectCCP_SPEC : public YORICutAndPastable {
 public:
  YORFormats ListExtractFormats() const override;
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override;
  YORExtraction Extract(const Objects& objects, const YORFormat* format) override;

  YORFormats ListPasteFormats() const override;
  Objects Paste(const Objects& objects, const YORPasteTargets* targets, const YORFormat* format) override;
  bool Create(Associations& associations, const YORFormat* format) override;
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;

  YORFormats ListLinkFormats() const override;
  Objects Link(const Objects& objects, const YORPasteTargets* targets, const YORFormat* format) override;

  // A set takes its contents along, and stays for those that do not go.
  YORFormats ListRemoveFormats() const override;
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;
  bool Remove(const Objects& objects, const YORFormat* format) override;
};

namespace YORCCP_Actor {
inline constexpr int kDragAndDrop = 0x10;

// The bits that describe the operation under way.
int GetCCPType();
inline bool IsDragAndDrop() { return (GetCCPType() & kDragAndDrop) != 0; }
}  // namespace YORCCP_Actor

// True for a clipboard's own container only.
bool YORSpecIsClipSource(const YORIContainer_var& container);

// Marks the container of a drawing.
class YORIDftDrawingContainer : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDftDrawingContainer)
};

namespace YORSpecObjServices {
// The feature that it was instantiated from, and the first of that line; null for one that was made from nothing.
YORISpecObject_var GetPrototype(const YORISpecObject_var& feature);
YORISpecObject_var GetFirstPrototype(const YORISpecObject_var& feature);

// The name that it was made with, whatever its alias; empty for a null feature.
YORUnicodeString GetRawName(const YORISpecObject_var& feature);
}  // namespace YORSpecObjServices
