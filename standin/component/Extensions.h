#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Quillbook/host/component/BaseUnknown.h"

namespace standin {

// The extensions of one object, in the order of their making. The first two lie in place, as most objects have no
// more, so that extending an object costs no memory beside the extension itself.
class Extensions {
 public:
  struct Extension {
    const YORMetaClass* implementation = nullptr;
    std::unique_ptr<YORBaseUnknown> object;
  };

  Extensions() = default;
  Extensions(Extensions&& other) noexcept
      : inPlace_(std::move(other.inPlace_)),
        spilled_(std::move(other.spilled_)),
        size_(std::exchange(other.size_, 0)) {}
  Extensions& operator=(Extensions&&) = delete;
  ~Extensions() {
    for (std::size_t at = 0; at < size_; ++at) Data()[at].object.reset();  // in their order, as a vector would
  }

  std::size_t size() const { return size_; }
  const Extension& operator[](std::size_t at) const { return Data()[at]; }
  const Extension* begin() const { return Data(); }
  const Extension* end() const { return Data() + size_; }

  const Extension& push_back(Extension extension) {
    if (spilled_.empty() && size_ < kInPlace) return inPlace_[size_++] = std::move(extension);
    if (spilled_.empty()) {
      spilled_.reserve(2 * kInPlace);
      for (Extension& each : inPlace_) spilled_.push_back(std::move(each));
    }
    ++size_;
    return spilled_.emplace_back(std::move(extension));
  }

 private:
  static constexpr std::size_t kInPlace = 2;

  Extension* Data() { return spilled_.empty() ? inPlace_.data() : spilled_.data(); }
  const Extension* Data() const { return spilled_.empty() ? inPlace_.data() : spilled_.data(); }

  std::array<Extension, kInPlace> inPlace_;
  std::vector<Extension> spilled_;  // all of them, once there are more than fit in place
  std::size_t size_ = 0;
};

}  // namespace standin
