#pragma once

#include "Quillbook/host/toolkit/Styles.h"

// The frames that only group widgets of a dialog: laid out on a grid, drawn without a border.
inline constexpr YORDlgStyle YORBorderlessGridFrame = YORDlgFraNoBorder | YORDlgGridLayout;
// The same, without a title either.
inline constexpr YORDlgStyle YORBareGridFrame = YORDlgFraBare | YORDlgGridLayout;
