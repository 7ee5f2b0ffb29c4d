#pragma once

#include <utility>
#include <vector>

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIList);

// The attributes in which a list names those of its components that it does not own.
inline constexpr const char* YORRYM_SPECATTR_semlinks = "semlinks";
inline constexpr const char* YORRYM_SPECATTR_VolParmList = "_VolParmList";

// A parameter whose value is a list of features. Positions count from 1. It answers YORIRymNaming too.
class YORIList : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIList)
  static constexpr int kAtEnd = 0;
  using Exchange = std::pair<int, int>;

  virtual int GetSize() const = 0;

  // Null for a position out of range, and for a plain value that a relation has put there.
  virtual YORISpecObject_var GetMember(int position) const = 0;

  // Each of these is one change of the parameter's value, or else a failure with a last error, which changes nothing.
  // A read-only list refuses them once it has a father. Members go before the one at the position.
  virtual HRESULT InsertMembers(int position, const YORListValYORISpecObject_var& members) = 0;
  virtual HRESULT RemoveMembers(const std::vector<int>& positions) = 0;
  virtual HRESULT ExchangeMembers(const std::vector<Exchange>& inTurn) = 0;

  // What inserting that one would answer. A list cannot hold itself, but it can hold a feature twice.
  virtual HRESULT CheckInsertion(const YORISpecObject_var& member) const = 0;

  // Tells those who show it, or listen to it, that its members have changed.
  virtual void Refresh() = 0;
};

namespace YORDovListFactory {
// Empty, the user's, and without a father. The empty name gives "List.1" and so on.
YORIList_var CreateList(const YORIContainer_var& factory, const YORUnicodeString& name = {});
}  // namespace YORDovListFactory

namespace YORVudListServices {
// Appends the members that are features.
void FillCollectionFromList(const YORIList_var& list, YORListValYORBaseUnknown_var& collection);
}  // namespace YORVudListServices
