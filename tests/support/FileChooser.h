#pragma once

#include <filesystem>

#include "tests/support/User.h"

// Types the path in the file chooser that is in front and accepts it. Answers the dialog that is then in front.
// A chooser's widgets are "Folder", "ParentFolder", "Files", "FileName" and "Filter".
inline DialogDriver ChooseFile(const std::filesystem::path& file, const Answering& = Answering()) {
  User::TopDialog().Enter("FileName", file).Ok();
  return User::TopDialog();
}
