// The File menu. Each function is called from outside the loop, and shows what goes wrong in a box.
#pragma once

#include <filesystem>
#include <functional>

namespace standin::file_menu {

void NewPart();

// Without a file it lets the user choose one.
void Open();
void Open(const std::filesystem::path& file);

// Not while a command runs, since its half-made changes may yet be cancelled.
bool CanSave();

// These act on the current document, and on those that are loaded without an editor because others need them.
void Save();
void SaveAs();
void Close();

// Asks about every unsaved document, and calls `quit` unless the user cancels or a document cannot be saved.
void Quit(std::function<void()> quit);

}  // namespace standin::file_menu
