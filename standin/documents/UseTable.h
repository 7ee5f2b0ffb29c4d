#pragma once

#include <map>
#include <memory>
#include <utility>

#include "Quillbook/host/features/SpecObject.h"

namespace standin {

class Feature;

// The features that one feature uses, or that use it, by their creation stamps, oldest first, each with a count.
// Most features have one at most, which is kept in place; only a second one makes a table.
class UseTable {
 public:
  struct Link {
    Feature* feature = nullptr;
    int count = 0;
  };

  UseTable() = default;
  UseTable(UseTable&& other) noexcept
      : one_(std::exchange(other.one_, {})), stamp_(std::exchange(other.stamp_, 0)), more_(std::move(other.more_)) {}
  UseTable& operator=(UseTable&& other) noexcept {
    UseTable moved(std::move(other));
    std::swap(one_, moved.one_);
    std::swap(stamp_, moved.stamp_);
    std::swap(more_, moved.more_);
    return *this;
  }

  bool IsEmpty() const { return more_ ? more_->empty() : !one_.feature; }

  // Null when the stamp is not there.
  Link* Find(YORUpdateStamp stamp) {
    if (more_) {
      const auto found = more_->find(stamp);
      return found == more_->end() ? nullptr : &found->second;
    }
    return one_.feature && stamp_ == stamp ? &one_ : nullptr;
  }

  // The link of that stamp, which is `link` when it is new. It stays where it is until the next Add or Erase.
  Link& Add(YORUpdateStamp stamp, Link link) {
    if (Link* held = Find(stamp)) return *held;
    if (!more_ && !one_.feature) {
      stamp_ = stamp;
      return one_ = link;
    }
    if (!more_) {
      more_ = std::make_unique<std::map<YORUpdateStamp, Link>>();
      more_->emplace(std::exchange(stamp_, 0), std::exchange(one_, {}));
    }
    return more_->emplace(stamp, link).first->second;
  }

  void Erase(YORUpdateStamp stamp) {
    if (more_) {
      more_->erase(stamp);
      if (more_->empty()) more_.reset();
    } else if (stamp_ == stamp) {
      one_ = {};
      stamp_ = 0;
    }
  }

  // The oldest; the table must not be empty.
  const Link& First() const { return more_ ? more_->begin()->second : one_; }

  // Oldest first. `visit` must neither add nor erase.
  template <class Visit>
  void ForEach(Visit visit) const {
    if (!more_) {
      if (one_.feature) visit(one_);
      return;
    }
    for (const auto& [stamp, link] : *more_) visit(link);
  }

 private:
  Link one_;
  YORUpdateStamp stamp_ = 0;
  std::unique_ptr<std::map<YORUpdateStamp, Link>> more_;  // all of them, once there were two
};

}  // namespace standin
