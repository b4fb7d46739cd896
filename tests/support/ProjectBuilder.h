#pragma once
#include <string>
#include <vector>

namespace tarvix::testing {

// Writes ".tvx" project files into a folder; the profiles' own files come from SurveyBuilder.
class ProjectBuilder {
 public:
  explicit ProjectBuilder(std::string folder) : folder_(std::move(folder)) {}

  struct Placement {
    std::string name;
    double xDist2Base = 0;
    double xAngle = 270;
    double xLength = 0;
  };
  using Baseline = std::vector<Placement>;
  // A baseline's end points in local metres.
  struct Ends {
    double startX = 0;
    double startY = 0;
    double stopX = 10;
    double stopY = 0;
  };

  // A baseline project of these baselines, baseline i between ends[i] (by default (0, 0) and
  // (10, 0)); returns the project file's path.
  std::string BaselineProject(const std::string& name, const std::vector<Baseline>& baselines,
                              const std::vector<Ends>& ends = {}) const;
  // A GPS project of these profiles (none: the version line alone).
  std::string GpsProject(const std::string& name, const std::vector<std::string>& profiles) const;

 private:
  std::string folder_;
};

}  // namespace tarvix::testing
