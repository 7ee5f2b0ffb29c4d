#pragma once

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

  YORSpecialFilter() = default;
  YORSpecialFilter(const Tests& tests, YORISpecObject_var referenceFeature);

  // A technological parameter is driven when its source is, as seen from the publication origin.
  bool Keeps(const YORIRymParm_var& parameter, const YORBaseUnknown_var& publicationOrigin) const;

 private:
  void CollectLocalParameters();
  bool IsLocal(const YORIRymParm_var& parameter) const;

  Tests tests_;
  YORISpecObject_var referenceFeature_;
  YORIdentitySet localParameters_;
  YORIdentitySet publishedSources_;
};
