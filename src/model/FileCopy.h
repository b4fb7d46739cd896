#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tarvix {

// Told the bytes of each piece copied; false stops the copy.
using CopyProgress = std::function<bool(std::uint64_t bytes)>;

// Copies a file to `targetPath`, replacing a file there. The copy goes through a temporary file,
// so a failed or stopped copy leaves the old one in place.
bool CopyFileTo(const std::string& sourcePath, const std::string& targetPath,
                const CopyProgress& progress = {});
// The same into `directory` (ending in a separator) under the file's own name.
bool CopyFileInto(const std::string& sourcePath, const std::string& directory);

// The folder part of a path, ending in its separator ("" when there is none).
std::string DirectoryOfPath(const std::string& path);
// The path without its extension (the last dot after the last separator).
std::string WithoutExtension(const std::string& path);
// The same text for every spelling of one place ("a/./b", "a/c/../b", a link to it), so that
// paths can be compared.
std::string PathKey(const std::string& path);

}  // namespace tarvix
