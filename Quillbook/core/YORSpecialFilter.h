#pragma once

#include <memory>

#include "Quillbook/host/knowledge/Parameter.h"

// The tests by which the callers of the two parameter choosers narrow what is offered.
class YORSpecialFilter {
 public:
  struct Tests {
    bool writable = false;
    bool readOnly = false;
    bool real = false;
    bool realButNoInteger = false;
    bool withoutAuthorizedValues = false;
    bool driven = false;
    bool localToReference = false;  // of the reference feature's document or publications, if there is that feature
  };

  // The tests that a chooser's style asks for. Each chooser numbers the bits of its style its own way.
  template <class Chooser>
  static Tests TestsOf(typename Chooser::FilterStyle style) {
    const auto has = [style](typename Chooser::FilterStyle bit) { return (style & bit) != 0; };
    return {.writable = has(Chooser::kWritable),
            .readOnly = has(Chooser::kReadOnly),
            .real = has(Chooser::kReal),
            .realButNoInteger = has(Chooser::kRealButNoInteger),
            .withoutAuthorizedValues = has(Chooser::kWithoutAuthorizedValues),
            .driven = has(Chooser::kDriven),
            .localToReference = has(Chooser::kLocalToReference)};
  }

  YORSpecialFilter() = default;
  YORSpecialFilter(const Tests& tests, YORISpecObject_var referenceFeature);

  // A technological parameter is driven when its source is, as seen from the publication origin.
  bool Keeps(const YORIRymParm_var& parameter, const YORBaseUnknown_var& publicationOrigin) const;

 private:
  void CollectLocalParameters();
  bool IsLocal(const YORIRymParm_var& parameter) const;

  Tests tests_;
  YORISpecObject_var referenceFeature_;
  std::shared_ptr<const YORIdentitySet> localParameters_;
  YORIdentitySet publishedSources_;
};
