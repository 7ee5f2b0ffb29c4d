// The toolkit's style bits. Each kind of widget reads its own, so values repeat from one group to the next.
#pragma once

#include <cstdint>

using YORDlgStyle = std::uint64_t;

// Any container. Without it the children follow their attachments, or else the default orientation.
inline constexpr YORDlgStyle YORDlgGridLayout = 0x1;

// Dialogs. One that names no button has OK and Cancel.
inline constexpr YORDlgStyle YORDlgWndModal = 0x200;
inline constexpr YORDlgStyle YORDlgWndOK = 0x400;
inline constexpr YORDlgStyle YORDlgWndCancel = 0x800;
inline constexpr YORDlgStyle YORDlgWndHelp = 0x1000;
inline constexpr YORDlgStyle YORDlgWndApply = 0x2000;
inline constexpr YORDlgStyle YORDlgWndNoButton = 0x4000;
inline constexpr YORDlgStyle YORDlgWndFitContents = 0x40000;
inline constexpr YORDlgStyle YORDlgWndToolWindow = 0x100000;
inline constexpr YORDlgStyle YORDlgWndCompact = 0x200000;
inline constexpr YORDlgStyle YORDlgWndPlainBorder = 0x400000;
inline constexpr YORDlgStyle YORDlgWndButtonsBelow = 0x1000000;
inline constexpr YORDlgStyle YORDlgWndButtonsCentred = 0x2000000;
inline constexpr YORDlgStyle YORDlgWndClose = 0x10000000;  // a Close button, which acts as closing the window
inline constexpr YORDlgStyle YORDlgWndOKCancel = YORDlgWndOK | YORDlgWndCancel;  // 0xC00

// 0x1001C01: the usual editor dialog.
inline constexpr YORDlgStyle YORDlgWndStandard =
    YORDlgWndButtonsBelow | YORDlgWndHelp | YORDlgWndOKCancel | YORDlgGridLayout;

// Message boxes, which may also carry the dialog bits. One that names no button has OK.
inline constexpr YORDlgStyle YORDlgNfyPlain = 0x4000;
inline constexpr YORDlgStyle YORDlgNfyOK = 0x100000;
inline constexpr YORDlgStyle YORDlgNfyOKCancel = 0x200000;
inline constexpr YORDlgStyle YORDlgNfyYesNo = 0x800000;
inline constexpr YORDlgStyle YORDlgNfyYesNoCancel = 0x1000000;
inline constexpr YORDlgStyle YORDlgNfyQuestion = 0x2000000;
inline constexpr YORDlgStyle YORDlgNfyInformation = 0x4000000;
inline constexpr YORDlgStyle YORDlgNfyWarning = 0x8000000;
inline constexpr YORDlgStyle YORDlgNfyError = 0x10000000;

// 0x4104000: a passing tip, which waits for no answer.
inline constexpr YORDlgStyle YORDlgNfyTip = YORDlgNfyInformation | YORDlgNfyOK | YORDlgNfyPlain;

// Frames.
inline constexpr YORDlgStyle YORDlgFraNoTitle = 0x40000;
inline constexpr YORDlgStyle YORDlgFraNoBorder = 0x80000;
inline constexpr YORDlgStyle YORDlgFraNoMargin = 0x400000;
inline constexpr YORDlgStyle YORDlgFraSunken = 0x1000000;
inline constexpr YORDlgStyle YORDlgFraBare = YORDlgFraNoTitle | YORDlgFraNoBorder;  // 0xC0000

// Sliders and splitters.
inline constexpr YORDlgStyle YORDlgHorizontal = 0x40000;
inline constexpr YORDlgStyle YORDlgVertical = 0x80000;
inline constexpr YORDlgStyle YORDlgSplLiveSash = 0x100000;

inline constexpr YORDlgStyle YORDlgLabEmphasis = 0x100000;

// Editors.
inline constexpr YORDlgStyle YORDlgEdtMultiline = 0x80000;
inline constexpr YORDlgStyle YORDlgEdtWrap = 0x100000;
inline constexpr YORDlgStyle YORDlgEdtInteger = 0x200000;
inline constexpr YORDlgStyle YORDlgEdtReal = 0x400000;
inline constexpr YORDlgStyle YORDlgEdtReadOnly = 0x4000000;
inline constexpr YORDlgStyle YORDlgEdtEntry = 0x10000000;

// Spinners.
inline constexpr YORDlgStyle YORDlgSpnEntry = 0x40000;
inline constexpr YORDlgStyle YORDlgSpnReal = 0x80000;

// Combos.
inline constexpr YORDlgStyle YORDlgCmbDropDown = 0x40000;
inline constexpr YORDlgStyle YORDlgCmbEntry = 0x100000;  // the user may type a text of their own

// Selector lists and multi-column lists.
inline constexpr YORDlgStyle YORDlgLstMultiSelect = 0x40000;
inline constexpr YORDlgStyle YORDlgLstEditable = 0x80000;
inline constexpr YORDlgStyle YORDlgLstSortable = 0x400000;

// Contextual menus.
inline constexpr YORDlgStyle YORDlgMenuPopUp = 0x20000;

// The sides of its grid cell to which a widget clings; it is centred between two to which it does not.
using YORGridAttachment = unsigned;
inline constexpr YORGridAttachment YORGridLeft = 0x2;
inline constexpr YORGridAttachment YORGridRight = 0x4;
inline constexpr YORGridAttachment YORGridTop = 0x8;
inline constexpr YORGridAttachment YORGridBottom = 0x10;
inline constexpr YORGridAttachment YORGridConstantWidth = 0x20;
inline constexpr YORGridAttachment YORGridConstantHeight = 0x40;
inline constexpr YORGridAttachment YORGridFill = YORGridLeft | YORGridRight | YORGridTop | YORGridBottom;  // 0x1E
inline constexpr YORGridAttachment YORGridFillWidth = YORGridFill | YORGridConstantHeight;                 // 0x5E
