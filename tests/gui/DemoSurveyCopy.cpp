/*
 * Fills a test folder with the demo survey. It copies the build's survey recursively over any
 * existing files, or writes the survey anew when that copy lacks the baseline project.
 */
#include "DemoSurveyCopy.h"

#include <filesystem>

#include "DemoSurvey.h"

namespace tarvix::testing {

bool CopyDemoSurvey(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path written = TARVIX_GUI_TEST_DEMO_SURVEY;
  std::error_code error;
  if (!fs::exists(written / demo::kDemoBaselineProject, error)) return demo::WriteDemoSurveyOnItsOwn(folder);
  fs::copy(written, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  return !error;
}

}  // namespace tarvix::testing
