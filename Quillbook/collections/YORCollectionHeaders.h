// The headers of the sub-menus of equivalent dimensions and of loops.
#pragma once

#include "Quillbook/host/frame/Header.h"

// A header whose titles are in the catalog that is named after its class, `Derived`.
template <class Derived>
class YORCollectionHeader : public YORCommandHeader {
 public:
  using YORCommandHeader::YORCommandHeader;

  // Makes sure that a header of that name exists and is available. A new one cannot be put on a toolbar.
  static void Offer(const YORString& name, const YORString& commandClass) {
    YORCommandHeader* header = GetHeaderFromList(name);
    if (!header) {
      header = new Derived(name, Derived::kLibrary, commandClass);
      header->SetVisibility(false);
    }
    if (!header->IsAvailable()) header->SetLockUnavailable(false);
  }

  YORCommandHeader* Clone() const override {
    const YORBaseUnknown_var keptAlive = this;  // the frame may let go of this header as it adopts the copy
    return new Derived(this);
  }

  YORString GetResourceFile(int level) const override {
    return level <= 0 ? Derived::ClassName() : YORCommandHeader::GetResourceFile(level - 1);
  }

  explicit YORCollectionHeader(const YORCollectionHeader* original) : YORCommandHeader(original) {}
};

class YOREquivalentDimensionsHeader : public YORCollectionHeader<YOREquivalentDimensionsHeader> {
  YOR_CLASS(YOREquivalentDimensionsHeader, YORCommandHeader)
  static constexpr const char* kLibrary = "YORPuxEquivalentDimensions";
  using YORCollectionHeader::YORCollectionHeader;
};

class YORLoopHeader : public YORCollectionHeader<YORLoopHeader> {
  YOR_CLASS(YORLoopHeader, YORCommandHeader)
  static constexpr const char* kLibrary = "YORLoopUI";
  using YORCollectionHeader::YORCollectionHeader;
};
