#pragma once
#include <string>
#include <vector>

namespace tarvix {

// File → "Import SEG-Y...": asks for SEG-Y files and the import's options, then makes each file
// a profile, asking before a profile of the same name is replaced and telling why a file was
// refused. The profiles of the open project (base paths) are never replaced: the project holds
// them and would write its own header over the new one. Returns the headers of the profiles written.
std::vector<std::string> RunSegyImport(const std::vector<std::string>& profilesInUse = {});

}  // namespace tarvix
