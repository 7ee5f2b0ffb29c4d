// Plain files, and the host's own folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both throw a YORError that names the file and says why. A write that fails leaves the former file whole, and a
// symbolic link is replaced, never written through.
std::string YORReadFile(const std::filesystem::path& file);
void YORWriteFile(const std::filesystem::path& file, std::string_view content);

// One that only this user can enter, and that goes when the host ends. Throws a YORError when it cannot be made.
std::filesystem::path YORPrivateTemporaryFolder();

// The folders of images and page scripts, with ";" between them: "YORGraphicPath", or else the installation's.
std::string YORGetGraphicPath();
