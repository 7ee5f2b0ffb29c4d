// The bits of a parameter frame's style that the host defines. The module's own lie between and above them.
#pragma once

using YORRymStyle = unsigned long;

inline constexpr YORRymStyle YORRymLabel = 0;
inline constexpr YORRymStyle YORRymNoLabel = 0x1;
inline constexpr YORRymStyle YORRymNoBitmap = 0x2;  // no lock icon
inline constexpr YORRymStyle YORRymNoCxtMenu = 0x4;
inline constexpr YORRymStyle YORRymNoCxtMenuEdit = 0x8;
inline constexpr YORRymStyle YORRymNoCxtMenuMultipleValues = 0x40;
inline constexpr YORRymStyle YORRymKeepCxtMenuWhenDisable = 0x80;
inline constexpr YORRymStyle YORRymNoRange = 0x100;
inline constexpr YORRymStyle YORRymNoTolerance = 0x200;
inline constexpr YORRymStyle YORRymNoMeasure = 0x400;
inline constexpr YORRymStyle YORRymNoFormula = 0x800;
inline constexpr YORRymStyle YORRymNoRename = 0x1000;
inline constexpr YORRymStyle YORRymWithSpinner = 0x2000;
inline constexpr YORRymStyle YORRymWithUnsetMenu = 0x4000;
inline constexpr YORRymStyle YORRymNoJournaling = 0x8000;
inline constexpr YORRymStyle YORRymLiteralShared = 0x10000;    // a user parameter is shown as a reference, by its name
inline constexpr YORRymStyle YORRymRightAttachment = 0x20000;  // the field takes all the width there is
inline constexpr YORRymStyle YORRymEditMultipleForVolatile = 0x40000;
inline constexpr YORRymStyle YORRymRelationButtonDisabled = 0x80000;
inline constexpr YORRymStyle YORRymDTConfigFirstOutParameter =
    0x100000;  // a table's first output for its configuration
