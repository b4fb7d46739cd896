// "General" and "Advanced properties": how they lay out a baseline and place one profile.
#include <cmath>

#include "document/CAdvDlg.h"
#include "document/CAdvWarning.h"
#include "document/CPropDlg.h"
#include "document/DocumentFixture.h"

namespace tarvix {
namespace {

using testing::DocumentFixture;
using Items = std::vector<std::string>;

// Compared word for word with the messages shown, so the prompt's text, including the space before
// its line break, must match exactly.
constexpr const char* kShiftQuestion =
    "Distance to baseline start point was changed. \nDo you want to change it for all following profiles?";

// One baseline (0, 0) to (10, 0) of four profiles 0.3 m long, the first 1.5 m along it.
struct GeometryFixture : DocumentFixture {
  // Registers four survey profiles with 4 samples and 6 traces each, as the properties dialog
  // later reports, then opens a project placing them at 1.5, 2.5, 3.5 and 4.5 m at angle 270. A
  // failed open is only an EXPECT, so the test goes on and fails further down.
  GeometryFixture() {
    for (const char* name : {"p1", "p2", "p3", "p4"}) survey.Profile(name, 4, 6, true);
    EXPECT_TRUE(doc->OnOpenDocument(projects.BaselineProject(
        "row", {{{"p1", 1.5, 270}, {"p2", 2.5, 270}, {"p3", 3.5, 270}, {"p4", 4.5, 270}}})));
  }
  // The cast is unchecked, so it relies on the opened project holding baseline profiles. at()
  // throws rather than reading past the end when set 0 or profile i is absent.
  const KBaseLineProfile& Profile(std::size_t i) const {
    return static_cast<const KBaseLineProfile&>(*doc->project.sets.at(0)->profiles.at(i));
  }
  // Reads the member through a pointer from each of the four profiles and rounds it to
  // thousandths, so values built from floats compare exactly with literals: 3.4999996 becomes 3.5.
  std::vector<double> Of(double KBaseLineProfile::*field) const {
    std::vector<double> values;
    for (std::size_t i = 0; i < 4; ++i) values.push_back(std::round(Profile(i).*field * 1000) / 1000);
    return values;
  }
};

// A profile turned to the opposite side is expected to take this full length as its xLength, as
// the alternating cases below show.
constexpr double kLength = 0.3;  // 6 traces at 5 cm

TEST(GeneralLayoutTest, TwoMetresOnFourProfilesToEitherSideWithAndWithoutAlternation) {
  struct Case {
    const char* name;
    bool left;
    bool alternate;
    std::vector<double> angles;
    std::vector<double> lengths;
    double stopX;
    int state;
  };
  // Right gives angle 270 and left gives 90. Alternation turns every second profile to the other
  // side with length kLength. The stored AdvState is 1, plus 2 for right or 4 for left, plus 8 for
  // alternation: right alternating is 1 + 2 + 8 = 11.
  const Case cases[] = {
      {"right", false, false, {270, 270, 270, 270}, {0, 0, 0, 0}, 6, 3},
      {"right, alternating", false, true, {270, 90, 270, 90}, {0, kLength, 0, kLength}, 6, 11},
      {"left", true, false, {90, 90, 90, 90}, {0, 0, 0, 0}, -6, 5},
      {"left, alternating", true, true, {90, 270, 90, 270}, {0, kLength, 0, kLength}, -6, 13},
  };
  for (const auto& c : cases) {
    GeometryFixture f;
    // Runs in place of the dialog. It checks the first-run defaults, then sets a 2 m interval with
    // the case's side and alternation. Returning true accepts.
    f.app.ui.Dialog("CAdvDlg", [&](DialogModel& model) {
      auto& dialog = static_cast<CAdvDlg&>(model);
      // What was kept from the last time, or the first run's choices.
      EXPECT_EQ(dialog.interval, 1.0);
      EXPECT_EQ(dialog.State(), 3);
      EXPECT_EQ(dialog.unitLabel, "m");
      EXPECT_FALSE(dialog.directionsEnabled);
      dialog.interval = 2;
      if (c.left) dialog.ChooseLeft();
      dialog.everySecondOpposite = c.alternate;
      return true;
    });
    // An ASSERT inside the loop leaves the whole test, so a refused layout skips every remaining
    // case.
    ASSERT_TRUE(f.doc->EditBaselineLayout(false)) << c.name;
    // A 2 m interval counted from the first profile's 1.5 m gives 1.5, 3.5, 5.5 and 7.5.
    EXPECT_EQ(f.Of(&KBaseLineProfile::xDist2Base), (std::vector<double>{1.5, 3.5, 5.5, 7.5})) << c.name;
    EXPECT_EQ(f.Of(&KBaseLineProfile::xAngle), c.angles) << c.name;
    EXPECT_EQ(f.Of(&KBaseLineProfile::xLength), c.lengths) << c.name;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(f.Profile(i).baselineStart.x, 0.0) << c.name;
      EXPECT_EQ(f.Profile(i).baselineStop.x, c.stopX) << c.name;
      EXPECT_EQ(f.Profile(i).baselineStop.y, 0.0) << c.name;
    }
    EXPECT_EQ(f.app.store.ReadInt("AdvState"), c.state) << c.name;
    EXPECT_EQ(f.app.store.ReadString("AdvDist"), "2") << c.name;
    EXPECT_TRUE(f.doc->IsModified()) << c.name;
  }
}

// Each side choice clears the other side's bit: left is 1 + 4 and right is 1 + 2. A document with
// no project then refuses the layout before any dialog runs.
TEST(GeneralLayoutTest, TheSidesArePairedAndAnEmptyBaselineHasNothingToLayOut) {
  CAdvDlg dialog;
  dialog.ChooseLeft();
  EXPECT_EQ(dialog.State(), 1 + 4);
  dialog.ChooseRight();
  EXPECT_EQ(dialog.State(), 1 + 2);

  DocumentFixture f;
  f.doc->state.currentSet = 0;
  EXPECT_FALSE(f.doc->EditBaselineLayout(true));  // no set at all
  EXPECT_TRUE(f.app.ui.dialogsRun.empty());
}

// In feet every length is shown to a thousandth of a foot and goes back in metres.
TEST(ProfilePropertiesTest, FeetAreShownRoundedAndStoredInMetres) {
  GeometryFixture f;
  // Units 1 shows feet, as the ft label confirms, and firstProfile 3 picks p4. 4.5 m / 0.3048 =
  // 14.7637 is shown as 14.764, and 10 m is shown as 32.808.
  f.app.settings().Units = 1;
  f.doc->state.firstProfile = 3;
  f.app.ui.Dialog("CPropDlg", [&](DialogModel& model) {
    auto& dialog = static_cast<CPropDlg&>(model);
    EXPECT_EQ(dialog.distanceToStart, 14.764f);  // 4.5 m
    EXPECT_EQ(dialog.endX, 32.808);              // 10 m
    EXPECT_EQ(dialog.angle, 270.0f);
    EXPECT_EQ(dialog.unitLabel, "ft");
    EXPECT_EQ(dialog.profileLabel, "PROFILE: p4.rd7");
    EXPECT_EQ(dialog.samplesText, "Samples: 4");
    EXPECT_EQ(dialog.tracesText, "Traces: 6");
    // 20 ft goes back as 20 × 0.3048 = 6.096 m. The float 0.5 ft crossing distance goes back as
    // 0.5 × 0.3048 m.
    dialog.distanceToStart = 20;
    dialog.crossingDistance = 0.5;
    return dialog.OnOK();
  });
  EXPECT_EQ(f.doc->EditProfileProperties(), 1);
  EXPECT_TRUE(f.app.ui.messages.empty());  // the last profile: nothing follows it
  EXPECT_DOUBLE_EQ(f.Profile(3).xDist2Base, 6.096);
  EXPECT_DOUBLE_EQ(f.Profile(3).xLength, static_cast<double>(0.5f) * 0.3048);
  // The stop point went through the rounded 32.808 ft and back: 32.808 × 0.3048 = 9.99988 m, which
  // is within 0.0002 of 10.
  EXPECT_NEAR(f.Profile(0).baselineStop.x, 10, 0.0002);
  EXPECT_EQ(f.Profile(0).xDist2Base, 1.5);
  EXPECT_TRUE(f.doc->IsModified());
}

// A changed distance may carry the following profiles along; the last profile has none.
TEST(ProfilePropertiesTest, AChangedDistanceMovesTheFollowingProfilesWhenTheUserSaysSo) {
  struct Case {
    int profile;
    float distance;
    std::optional<MessageAnswer> answer;
    std::vector<double> distances;
  };
  // Moving p2 from 2.5 to 3 m and answering Yes shifts each following profile by the same 0.5 m,
  // so 3.5 becomes 4 and 4.5 becomes 5. Answering No moves only p2.
  const Case cases[] = {
      {1, 3, MessageAnswer::Yes, {1.5, 3, 4, 5}},
      {1, 3, MessageAnswer::No, {1.5, 3, 3.5, 4.5}},
      {1, 2.5, std::nullopt, {1.5, 2.5, 3.5, 4.5}},  // unchanged: no question
      {3, 9, std::nullopt, {1.5, 2.5, 3.5, 9}},
  };
  for (const auto& c : cases) {
    GeometryFixture f;
    f.doc->state.firstProfile = c.profile;
    f.app.ui.Dialog("CPropDlg", [&](DialogModel& model) {
      static_cast<CPropDlg&>(model).distanceToStart = c.distance;
      return true;
    });
    if (c.answer) f.app.ui.Answer(*c.answer);
    EXPECT_EQ(f.doc->EditProfileProperties(), 1);
    EXPECT_EQ(f.app.ui.MessageTexts(), c.answer ? Items{kShiftQuestion} : Items{}) << c.profile;
    EXPECT_EQ(f.Of(&KBaseLineProfile::xDist2Base), c.distances) << c.profile << " " << c.distance;
  }
}

// Alternation becomes available only once recalculation is checked. Angle 300 gives the opposite
// 300 − 180 = 120, and an opposite profile's length is 0.3 − 0.1 = 0.2.
TEST(ProfilePropertiesTest, RecalculatedDirectionsFollowTheFirstProfile) {
  for (const bool alternate : {true, false}) {
    GeometryFixture f;
    f.doc->state.firstProfile = 0;
    f.app.ui.Dialog("CPropDlg", [&](DialogModel& model) {
      auto& dialog = static_cast<CPropDlg&>(model);
      EXPECT_FALSE(dialog.AlternationEnabled());
      dialog.angle = 300;
      dialog.crossingDistance = 0.1f;
      dialog.recalculateDirections = true;
      dialog.everySecondOpposite = alternate;
      EXPECT_TRUE(dialog.AlternationEnabled());
      return true;
    });
    EXPECT_EQ(f.doc->EditProfileProperties(), 1);
    const std::vector<double> angles =
        alternate ? std::vector<double>{300, 120, 300, 120} : std::vector<double>{300, 300, 300, 300};
    // Every second profile crosses the baseline 0.1 m from its far end.
    const std::vector<double> lengths =
        alternate ? std::vector<double>{0.1, 0.2, 0.1, 0.2} : std::vector<double>{0.1, 0.1, 0.1, 0.1};
    EXPECT_EQ(f.Of(&KBaseLineProfile::xAngle), angles) << alternate;
    EXPECT_EQ(f.Of(&KBaseLineProfile::xLength), lengths) << alternate;
    // Recalculating from the properties dialog also stores the layout state, adding 8 for
    // alternation.
    EXPECT_EQ(f.app.store.ReadInt("AdvState"), alternate ? 3 + 8 : 3) << alternate;
  }
}

// For endY the bound is on the magnitude: values just under 1e9 and −5 pass, while 1e9 and −1e9
// are refused with one ERROR message. A bare TestApp collects the messages of a dialog used
// outside any document.
TEST(ProfilePropertiesTest, CoordinatesOfABillionOrMoreAreRefused) {
  struct Case {
    double x;
    bool accepted;
  };
  for (const auto& c : {Case{999999999.999, true}, Case{1e9, false}, Case{-1e9, false}, Case{-5, true}}) {
    testing::TestApp app;
    CPropDlg dialog;
    dialog.endY = c.x;
    EXPECT_EQ(dialog.OnOK(), c.accepted) << c.x;
    EXPECT_EQ(app.ui.MessageTexts(),
              c.accepted ? Items{} : Items{"Coordinates value has to be less than 1,000,000,000!"});
    if (!c.accepted) {
      EXPECT_EQ(app.ui.messages[0].caption, "ERROR");
    }
  }
}

// The warning comes while the user keeps it on; Cancel stops the edit.
TEST(GeometryWarningTest, ShowsUntilTheUserTurnsItOff) {
  // A handler returning false stands for Cancel. The second run turns the warning off, which is
  // stored as AdvWarnFlag 0, so the third call returns true without a dialog.
  DocumentFixture f;
  f.app.ui.Dialog("CAdvWarning", [](DialogModel&) { return false; });
  EXPECT_FALSE(f.doc->ConfirmGeometryChange());
  f.app.ui.Dialog("CAdvWarning", [](DialogModel& model) {
    static_cast<CAdvWarning&>(model).showEveryTime = false;
    return true;
  });
  EXPECT_TRUE(f.doc->ConfirmGeometryChange());
  EXPECT_EQ(f.app.store.ReadInt("AdvWarnFlag"), 0);
  EXPECT_TRUE(f.doc->ConfirmGeometryChange());
  EXPECT_EQ(f.app.ui.dialogsRun, (Items{"CAdvWarning", "CAdvWarning"}));
}

}  // namespace
}  // namespace tarvix
