// A document's file is JSON: a heading, then a line for each feature, fathers first.
#pragma once

#include <filesystem>
#include <string>

#include "standin/documents/Document.h"

namespace standin {

class Session;

// The one spelling of a file's path: absolute, with its links resolved.
std::filesystem::path FullPath(const std::filesystem::path& file);

// What to write into `file`. Throws a YORError when the document refers to one that has no file yet.
std::string DocumentText(const Document& document, const std::filesystem::path& file);

// The document of that file, then those that it needs and the session lacks. Throws a YORError with file and line.
YORListVal<Document_var> ReadDocuments(const std::filesystem::path& file, const Session& session);

}  // namespace standin
