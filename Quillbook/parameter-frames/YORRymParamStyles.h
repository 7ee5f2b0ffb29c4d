// The style of a parameter frame: the host's bits and the module's.
#pragma once

#include "Quillbook/host/knowledge/FrameStyles.h"

// The frame factory then builds a frame that edits a copy until Apply.
inline constexpr YORRymStyle YORRymWithApply = 0x20;

// Horizontal wins over vertical.
inline constexpr YORRymStyle YORRymWithHorizSlider = 0x200000;
inline constexpr YORRymStyle YORRymWithVertSlider = 0x400000;
inline constexpr YORRymStyle YORRymWithCheckButton = 0x800000;
inline constexpr YORRymStyle YORRymWithHorizRadioButtons = 0x2000000;
inline constexpr YORRymStyle YORRymWithVertRadioButtons = 0x4000000;

inline constexpr YORRymStyle YORRymDisplayWithUserDefinedUnit = 0x8000000;
inline constexpr YORRymStyle YORRymForceQuickFormula = 0x10000000;

// For YORRymParamFrame::ChangeParameter. No combination of bits has this value.
inline constexpr YORRymStyle YORRymKeepStyle = 10000;
