// The dialog toolkit. Widgets are plain objects with state, complete without a display.
#pragma once

#include "Quillbook/host/toolkit/Controls.h"
#include "Quillbook/host/toolkit/Dialog.h"
#include "Quillbook/host/toolkit/Fields.h"
#include "Quillbook/host/toolkit/Lists.h"
#include "Quillbook/host/toolkit/Menus.h"
#include "Quillbook/host/toolkit/Styles.h"
#include "Quillbook/host/toolkit/Windows.h"
