#pragma once
#include <gtest/gtest.h>

#include <string>

namespace tarvix::testing {

// Compares bytes with a golden file, byte for byte, and names the first line that differs. With
// TARVIX_UPDATE_GOLDEN set in the environment the golden file is written instead; review its
// diff before committing it.
::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& goldenPath);

}  // namespace tarvix::testing
