#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

// Both throw a YORError that names the file and says why.
std::string ReadFile(const std::filesystem::path& file);

// Writes beside the target and renames over it, so that a failure leaves the former file whole.
void WriteFile(const std::filesystem::path& file, std::string_view content);

}  // namespace standin
