// Pictures of dialogs, drawn by the desk's views; see docs/desk.md.
#pragma once

#include <filesystem>

#include "Quillbook/host/toolkit.h"

// Throws when the dialog is hidden, the desk is not built or the file cannot be written.
void SavePng(YORDlgDialog& dialog, const std::filesystem::path& file);

// With QUILLBOOK_SCREENSHOTS=<folder>, saves a shown dialog there as <Test>-<Dialog>[-n].png, unless it looks as it
// did the last time. Anything else, and null, is passed over.
void TakeScreenshot(YORDialog* dialog);
