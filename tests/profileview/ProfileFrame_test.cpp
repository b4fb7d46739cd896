/*
 * Checks the profile frame's title wording and its gain slider. The slider reads the palette gain
 * from the application settings for its position and label. When moved, it writes a whole gain
 * back to the settings and sends a hint to the document's views, which a counting view records.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ViewFixture.h"
#include "profileview/GainSlider.h"
#include "profileview/ProfileFrameTitle.h"

namespace tarvix {
namespace {

TEST(ProfileFrameTest, TitleIsSingularForExactlyOneProfile) {
  EXPECT_EQ(ProfileFrameTitle(1), "GPR Profile");
  for (int count : {0, 2, 4}) EXPECT_EQ(ProfileFrameTitle(count), "GPR Profiles");
}

struct CountingView : DocumentView {
  void OnUpdate(ViewHint hint) override { updates.push_back(hint); }
  void OnInitialUpdate() override {}
  void RepaintNow() override {}
  std::vector<ViewHint> updates;
};

TEST(ProfileFrameTest, GainSliderShowsTheWholeGainAndSetsWholeGains) {
  // The label beside the slider shows the gain itself, fractions included.
  const struct {
    float gain;
    int position;
    const char* text;
  } shown[] = {{1.0f, 1, "Gain: 1"},      {2.9f, 2, "Gain: 2.9"},
               {80.0f, 80, "Gain: 80"},   {0.5f, 1, "Gain: 0.5"},
               {500.0f, 80, "Gain: 500"}, {std::numeric_limits<float>::quiet_NaN(), 1, nullptr}};
  for (const auto& c : shown) {
    testing::TestApp app;
    app.settings().Palette.gain = c.gain;
    EXPECT_EQ(GainSlider::Position(), c.position) << c.gain;
    if (c.text) EXPECT_EQ(GainSlider::Text(), c.text) << c.gain;
  }

  testing::ViewFixture f;
  CountingView view;
  f.doc.AttachView(view);
  const struct {
    int position;
    float gain;
  } moved[] = {{25, 25.0f}, {0, 1.0f}, {81, 80.0f}, {1, 1.0f}};
  for (const auto& c : moved) {
    GainSlider::Moved(c.position, f.doc);
    EXPECT_EQ(f.app.settings().Palette.gain, c.gain) << c.position;
  }
  // Each of the four moves sends exactly one Repaint hint to the attached view.
  EXPECT_EQ(view.updates, std::vector<ViewHint>(4, ViewHint::Repaint));
  f.doc.DetachView(view);
}

}  // namespace
}  // namespace tarvix
