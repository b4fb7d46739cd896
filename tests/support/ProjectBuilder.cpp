/*
 * Builds each project's text with CRLF line ends and writes it as name.tvx under folder_,
 * returning that path.
 */
#include "support/ProjectBuilder.h"

#include "support/TempDir.h"

namespace tarvix::testing {

std::string ProjectBuilder::BaselineProject(const std::string& name, const std::vector<Baseline>& baselines,
                                            const std::vector<Ends>& ends) const {
  std::string text = "VERSION:1\r\nNUMBER_OF_BASELINES:" + std::to_string(baselines.size()) + "\r\n";
  std::size_t number = 0;
  for (const auto& baseline : baselines) {
    // Baselines with no entry in ends take the default ends.
    const Ends e = number < ends.size() ? ends[number] : Ends{};
    // number indexes ends before the increment; the pre-increment gives 1-based baseline numbers
    // in the file.
    text += "BASELINE:" + std::to_string(++number) + "\r\nSTART_X:" + std::to_string(e.startX) +
            "\r\nSTART_Y " + std::to_string(e.startY) + "\r\nSTOP_X:" + std::to_string(e.stopX) +
            "\r\nSTOP_Y:" + std::to_string(e.stopY) + "\r\n";
    text += "NUMBER_OF_PROFILES:" + std::to_string(baseline.size()) + "\r\n";
    // Each profile is its name line and then length, angle and distance. std::to_string writes six
    // decimals, for example 2 becomes "2.000000".
    for (const auto& p : baseline)
      text += p.name + "\r\nX_LENGTH:" + std::to_string(p.xLength) + "\r\nX_ANGLE:" + std::to_string(p.xAngle) +
              "\r\nX_DIST2BASE:" + std::to_string(p.xDist2Base) + "\r\n";
  }
  const std::string path = folder_ + "/" + name + ".tvx";
  WriteFileBytes(path, text);
  return path;
}

std::string ProjectBuilder::GpsProject(const std::string& name, const std::vector<std::string>& profiles) const {
  std::string text = "VERSION:2\r\n";
  // With no profiles only the version line is written.
  if (!profiles.empty()) {
    text += "NUMBER_OF_PROFILES:" + std::to_string(profiles.size()) + "\r\n";
    for (const auto& profile : profiles) text += profile + "\r\n";
  }
  const std::string path = folder_ + "/" + name + ".tvx";
  WriteFileBytes(path, text);
  return path;
}

}  // namespace tarvix::testing
