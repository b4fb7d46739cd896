#pragma once
#include <string>

namespace tarvix::testing {

// Puts the demo survey into `folder` (ending in a separator): a copy of the one the build wrote
// for the GUI tests, or, should that be missing, the survey written anew. False when it could be
// neither copied nor written.
bool CopyDemoSurvey(const std::string& folder);

}  // namespace tarvix::testing
