// What the specification tree asks an object. The host has plain answers for a feature without extensions of its own.
#pragma once

#include <optional>

#include "Quillbook/host/text/UnicodeString.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORINavigateObject);
YOR_HANDLE(YORINavigateFilter);
YOR_HANDLE(YORINavigateObjectModify);
YOR_HANDLE(YORIIcon);
YOR_HANDLE(YORIVisuGraph);

class YORINavigateObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORINavigateObject)
  // The first one is shown.
  virtual YORListValYORUnicodeString GetNodeLabels() = 0;

  // The tree shows them all: it is for the object to ask their filters.
  virtual YORListValYORBaseUnknown_var GetChildren() = 0;

  // Whether GetChildren lists a feature now, for an object that chooses its children by what each one's own state
  // (a name, a flag, a mode) and place say of it alone, in an order that places alone decide. The tree then keeps its
  // list of them after a change of a few features' own state, unless one of those would come or go, or is this
  // object. None for any other object, whose children the tree lists again after every change.
  virtual std::optional<bool> Lists([[maybe_unused]] const YORBaseUnknown_var& feature) { return std::nullopt; }
};

class YORINavigateFilter : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORINavigateFilter)
  virtual bool IsShownUnder(const YORINavigateObject_var& parent) = 0;
};

class YORINavigateObjectModify : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORINavigateObjectModify)
  // What stands for the object in a node's path; `continuesAbove` says whether the fathers' steps precede it.
  virtual YORPathElement GetObjectPath(bool& continuesAbove) = 0;
};

class YORIIcon : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIIcon)
  virtual YORString GetIconName() const = 0;

  // Refused, unless the object lets its icon be chosen.
  virtual HRESULT SetIconName(const YORString&) { return E_FAIL; }
};

// How a parameter looks wherever it is drawn as a node.
class YORIVisuGraph : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVisuGraph)
  virtual std::optional<YORString> GetIconName() const = 0;
  virtual std::optional<YORString> GetMaskName() const = 0;
  virtual bool IsUpToDate() const = 0;
};
