#pragma once

#include <cstdint>
#include <string_view>

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORISpecObject);
YOR_HANDLE(YORIAlias);
YOR_HANDLE(YORIContainer);
YOR_HANDLE(YORIRedrawEvent);

using YORListValYORISpecObject_var = YORListVal<YORISpecObject_var>;

// Grows at every change, and is never the same for two features, whatever their documents.
using YORUpdateStamp = std::int64_t;

// A feature. One that was removed, or whose document was closed, stays safe to hold and to ask.
class YORISpecObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISpecObject)
  // Published by the feature as its removal begins, while it is still in its place.
  static constexpr const char* DeletionEvent() { return "FeatureDeleted"; }

  // The late type.
  const YORString& GetType() const { return IsA(); }

  // The two differ only for a parameter or a set that was renamed.
  virtual YORUnicodeString GetName() const = 0;
  virtual YORUnicodeString GetDisplayName() const = 0;

  // GetName without a copy, for a caller that only reads it while the feature keeps that name.
  virtual const YORUnicodeString& ViewName() const = 0;

  virtual YORISpecObject_var GetFather() const = 0;

  // The topmost father, or the feature itself when it has none.
  virtual YORISpecObject_var GetRootFather() const = 0;

  // Null for a volatile feature, and once the document is closed.
  virtual YORIContainer_var GetFeatContainer() const = 0;

  // Makes it the last child of another feature of its container. False when that is itself or lies below it.
  virtual bool MoveUnder(const YORISpecObject_var& father) = 0;

  virtual YORUpdateStamp GetUpdateStamp() const = 0;
  virtual bool IsUpToDate() const = 0;
  virtual void SetUpToDate(bool upToDate) = 0;

  // Brings the feature up to date; a relation evaluates. False on failure, which goes to the error manager.
  virtual bool Update() = 0;

  // Deletes the feature with its children; whatever used them lets go. A second call does nothing.
  virtual void Remove() = 0;
  virtual bool IsRemoved() const = 0;
};

namespace YORSpecObjServices {
// Grows whenever a feature of any document changes, moves or goes, and when the units in which values show change, so
// that what is worked out from features, their shown values included, holds while it stays the same.
std::int64_t ChangeCount();

// Grows whenever a feature is named, renamed, placed, moved or taken away, so that the names of features, and the paths
// by which one is known from another, hold while it stays the same. An object reference is known by the feature that
// its value stands for, which is a change of its own state: its name holds only while ChangeCount() stays the same.
std::int64_t NamingCount();

// Grows whenever a feature is placed, moved or taken away, or a parameter's access mode changes, so that a list of the
// visible parameters below a feature holds while it stays the same.
std::int64_t StructureCount();
}  // namespace YORSpecObjServices

// The name that the user sees and changes.
class YORIAlias : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIAlias)
  virtual YORUnicodeString GetAlias() const = 0;
  virtual void SetAlias(const YORUnicodeString& alias) = 0;
};

// Holds the features of one document, with or without a father. It also answers their factories.
class YORIContainer : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIContainer)
  // "Formula.3" for the base "Formula", when the highest in use is "Formula.2". Nothing is reserved.
  virtual YORUnicodeString GetNextName(const YORUnicodeString& base) const = 0;
};

// Asks the specification tree to show a feature afresh.
class YORIRedrawEvent : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRedrawEvent)
  // The node with all that is below it.
  virtual void Redraw() = 0;

  // Only the node's own label and icon.
  virtual void RedrawNode() = 0;
};

// These take any object, and give null or do nothing for one that is no feature.
YORISpecObject_var YORRym_GetFather(const YORBaseUnknown_var& object);
YORIContainer_var YORRym_GetFeatContainer(const YORBaseUnknown_var& object);
void YORRedraw(const YORBaseUnknown_var& object);

// The name that the factories of the root's container would give next to a feature of that base name.
YORUnicodeString YOROsmGetNextName(const YORUnicodeString& base, const YORBaseUnknown_var& root);

// Gives the feature that name, renumbered when a sibling has it. The empty name stands for the present one.
void UpdatePastedObjectName(const YORISpecObject_var& feature, const YORUnicodeString& name);

namespace YORVudServices {
bool Update(const YORISpecObject_var& feature);
}

namespace YORRymParmServices {
// `ancestor` when `object` is that feature or lies below it, otherwise null.
YORISpecObject_var IsUnder(const YORISpecObject_var& ancestor, const YORISpecObject_var& object);
}  // namespace YORRymParmServices

namespace YORRymServices {
// Whether the object is a user-defined feature or lies below one.
bool IsSpecUnderUdF(const YORBaseUnknown_var& object);
}  // namespace YORRymServices
