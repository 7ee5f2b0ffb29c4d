// The states of a knowledge object that its node shows with a mask. Each test takes any object, and is false for one to
// which it does not apply.
#pragma once

#include "Quillbook/host/component.h"

namespace YORNodeMasks {
inline constexpr const char* kUnknownStatus = "I_MaskUnknowStatus";
inline constexpr const char* kInactive = "I_MaskInactive";
inline constexpr const char* kUnresolved = "I_MaskUnresolved";
inline constexpr const char* kToUpdate = "I_MaskToUpdate";
}  // namespace YORNodeMasks

namespace YORNodeStatus {

bool IsBroken(const YORBaseUnknown_var& object);
bool IsInactive(const YORBaseUnknown_var& object);
bool IsBrokenAndInactive(const YORBaseUnknown_var& object);
bool IsUnresolved(const YORBaseUnknown_var& object);
bool IsUnresolvedOrInvalid(const YORBaseUnknown_var& object);
bool IsOutOfDate(const YORBaseUnknown_var& object);

// Out of date, and not one that follows its inputs by itself.
bool AwaitsUpdate(const YORBaseUnknown_var& object);

// The same, or left behind while the propagation of changes is switched off.
bool AwaitsUpdateOrPropagation(const YORBaseUnknown_var& object);

// A list of rules gives the mask of the first that holds.
struct Rule {
  bool (*holds)(const YORBaseUnknown_var& object);
  const char* mask;
};

inline constexpr Rule kBroken{IsBroken, YORNodeMasks::kUnknownStatus};
inline constexpr Rule kBrokenAndInactive{IsBrokenAndInactive, YORNodeMasks::kInactive};
inline constexpr Rule kInactive{IsInactive, YORNodeMasks::kInactive};
inline constexpr Rule kUnresolved{IsUnresolved, YORNodeMasks::kUnresolved};
inline constexpr Rule kUnresolvedOrInvalid{IsUnresolvedOrInvalid, YORNodeMasks::kUnresolved};

}  // namespace YORNodeStatus
