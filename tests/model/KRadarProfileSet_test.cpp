/*
 * Tests KRadarProfileSet: adding baseline profiles keeps them ordered by distance to the baseline
 * in the order a plain exchange sort gives, a failed add leaves the set as it was, GPS sets keep
 * insertion order, and removal ignores bad indices. Each test creates a TestApp so the application
 * context (for example is32BitData) exists, and builds profile files with SurveyBuilder before
 * adding them.
 */
#include "model/KRadarProfileSet.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/KBaseLineProfile.h"
#include "model/KTarvixProject.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::SurveyBuilder;
using testing::TempDir;
using testing::TestApp;

// Takes the character five places from the end of each data path, which is the one-letter profile
// name before a four-character extension such as ".rd7", and joins them in set order.
std::string Order(const KRadarProfileSet& set) {
  std::string names;
  for (const auto& profile : set.profiles)
    names += profile->GetDataPath().substr(profile->GetDataPath().size() - 5, 1);
  return names;
}

// Distances A5, B3, C5, D3 give "BDCA". After C is added the order is B A C. Adding D(3) swaps
// A(5) with D, giving B D C A, so equal distances do not keep insertion order.
TEST(KRadarProfileSetTest, AddingSortsByDistanceWithTheExchangeSort) {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  KRadarProfileSet set;
  const std::pair<const char*, double> profiles[] = {{"A", 5}, {"B", 3}, {"C", 5}, {"D", 3}};
  for (auto [name, distance] : profiles) {
    survey.Profile(name, 4, 2, true);
    ASSERT_TRUE(set.AddBaseLineProfile(survey.BasePath(name), {0, 0, 0}, {10, 0, 0}, 1, 90, distance));
  }
  EXPECT_EQ(Order(set), "BDCA");
  // Sorting descending puts distance 5 first and 3 last.
  set.SetDescending(true);
  set.SortProfiles();
  EXPECT_EQ(static_cast<KBaseLineProfile&>(*set.profiles.front()).xDist2Base, 5);
  EXPECT_EQ(static_cast<KBaseLineProfile&>(*set.profiles.back()).xDist2Base, 3);
  const auto& first = static_cast<KBaseLineProfile&>(*set.profiles.front());
  // The baseline stop and angle passed to AddBaseLineProfile are stored on the profile.
  EXPECT_EQ(first.baselineStop.x, 10);
  EXPECT_EQ(first.xAngle, 90);
}

// Adding sorts in passes over the last place only when the rest is in order; the order must stay
// the full exchange sort's, ties and distances that are not numbers included.
TEST(KRadarProfileSetTest, AddingKeepsTheFullExchangeSortsOrder) {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  // A comparison with NaN is always false, so a NaN distance never causes a swap; the reference
  // sort below behaves the same way.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> cases[] = {
      {3, 1, 2, 1, 3, 0, 2}, {1, 2, 3, 4, 0}, {2, nan, 1, 3, 0, nan, 2}, {nan, 5, 1, 3}};
  for (const auto& distances : cases) {
    KRadarProfileSet set;
    std::vector<std::pair<std::string, double>> expected;
    for (std::size_t i = 0; i < distances.size(); ++i) {
      const std::string name(1, static_cast<char>('A' + i));
      survey.Profile(name, 4, 2, true);
      ASSERT_TRUE(set.AddBaseLineProfile(survey.BasePath(name), {0, 0, 0}, {10, 0, 0}, 1, 90, distances[i]));
      expected.emplace_back(name, distances[i]);
      // The reference exchange sort is rerun after every add, so the set must match after each
      // single add, not only at the end.
      for (std::size_t a = 0; a + 1 < expected.size(); ++a)
        for (std::size_t b = a + 1; b < expected.size(); ++b)
          if (expected[a].second > expected[b].second) std::swap(expected[a], expected[b]);
      std::string names;
      for (const auto& entry : expected) names += entry.first;
      EXPECT_EQ(Order(set), names) << "after adding " << name;
    }
  }
}

// The missing profile is refused and the set stays empty. The first profile that loads decides the
// data width, so a 16-bit profile turns is32BitData off and its path ends in ".rd3". AddGPSProfile
// signals failure with 1, where success is 0.
TEST(KRadarProfileSetTest, FailedAddLeavesTheSetUnchangedAndFirstProfileDetectsWidth) {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  survey.Profile("narrow", 4, 2, false);
  KRadarProfileSet set;
  EXPECT_FALSE(set.AddBaseLineProfile(survey.BasePath("missing"), {}, {}, 0, 90, 0));
  EXPECT_TRUE(set.profiles.empty());
  ASSERT_TRUE(set.AddBaseLineProfile(survey.BasePath("narrow"), {}, {}, 0, 90, 0));
  EXPECT_FALSE(app.context.is32BitData);
  EXPECT_EQ(set.profiles[0]->GetDataPath(), survey.BasePath("narrow") + ".rd3");
  EXPECT_EQ(set.AddGPSProfile(survey.BasePath("missing")), 1);
}

// SortProfiles keeps Z before Y here, because GPS sets are not reordered.
TEST(KRadarProfileSetTest, GpsSetsAreNeverReordered) {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  KRadarProfileSet set;
  for (const char* name : {"Z", "Y"}) {
    survey.Profile(name, 4, 2, true);
    survey.Coordinates(name, "1\t2026-01-01\t12:00:00\t59.5\tN\t18.0\tE\t12.3\tM\t0.0\r\n");
    ASSERT_EQ(set.AddGPSProfile(survey.BasePath(name)), 0);
  }
  set.SortProfiles();
  EXPECT_EQ(Order(set), "ZY");
}

// Each distance is the character code of the name, so A sorts before B. Indices -1 and 2 for
// profiles, and -1 and 1 for sets, are out of range and change nothing.
TEST(KRadarProfileSetTest, RemovalIgnoresIndicesOutsideTheSet) {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  KTarvixProject project;
  project.sets.push_back(std::make_unique<KRadarProfileSet>());
  auto& set = *project.sets[0];
  for (const char* name : {"A", "B"}) {
    survey.Profile(name, 4, 2, true);
    ASSERT_TRUE(set.AddBaseLineProfile(survey.BasePath(name), {}, {}, 0, 90, name[0]));
  }
  for (int index : {-1, 2}) set.RemoveProfile(index);
  for (int index : {-1, 1}) project.RemoveSet(index);
  EXPECT_EQ(set.profiles.size(), 2u);
  EXPECT_EQ(project.sets.size(), 1u);
  set.RemoveProfile(0);
  EXPECT_EQ(Order(set), "B");
  project.RemoveSet(0);
  EXPECT_TRUE(project.sets.empty());
}

}  // namespace
}  // namespace tarvix
