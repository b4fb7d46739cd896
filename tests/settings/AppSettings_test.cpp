/*
 * Checks that the settings load first-run values from an empty store, save every value under fixed
 * names in a fixed order, and read them back. It also checks that values of the wrong size or type
 * are skipped and that unnamed marker types get a numbered label. Each test builds a TestApp whose
 * context loads or saves through the app's in-memory store. The round trip copies the saved
 * entries into a second TestApp before loading them there.
 */
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/MemorySettingsStore.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

TEST(AppSettingsTest, EmptyStoreGivesFirstRunValues) {
  testing::TestApp app;
  app.context.LoadSettings();
  const AppSettings& s = app.settings();
  EXPECT_EQ(s.Velocity, 100.0);
  EXPECT_EQ(s.MaxProfile, 4);
  EXPECT_EQ(s.Units, 0);
  EXPECT_EQ(s.Orientation, 1);  // absent means right-handed, unlike the constructed 0
  EXPECT_EQ(s.CoordOrder, 0);
  EXPECT_EQ(s.ProfSize, 0);
  // With ProfSize 0 from an empty store, is32BitData is true; the round-trip test shows that
  // ProfSize 1 gives false.
  EXPECT_TRUE(app.context.is32BitData);
  EXPECT_EQ(s.Palette.gain, 1.0f);
  EXPECT_EQ(s.Palette.colours[0], 0u);
  // The first and last entries fix both ends of the default palette: 0, and 252 in each channel.
  EXPECT_EQ(s.Palette.colours[63], Rgb(252, 252, 252));
  EXPECT_EQ(AppSettings{}.Orientation, 0);
}

TEST(AppSettingsTest, SaveWritesEveryValueInOrderAndLoadsBack) {
  testing::TestApp app;
  AppSettings& s = app.settings();
  s.ZeroLevel = 12;
  s.ProfSize = 1;
  s.MaxProfile = 7;
  s.Units = 1;
  s.TitleText = "Site A";
  s.Orientation = 0;
  s.Velocity = 87.5;
  s.Palette.colours[5] = Rgb(1, 2, 3);
  s.Palette.gain = 3.5f;
  s.CurDir = "/data/";
  s.markerTypeNames[2] = "Pipe";
  s.markerTypeNames[13] = "Kept";
  app.context.SaveSettings();

  std::vector<std::string> expected = {"ZeroLevel", "VertScale", "ProfOrder", "ProfSize", "MaxProfile",
                                       "Units", "TitleFlag", "TitleText", "Orientation", "CoordOrder",
                                       "Velocity", "Palette", "CurDir"};
  // All fourteen marker type names are written, "Type #0" to "Type #13", though only entries 2 and
  // 13 were set.
  for (int i = 0; i < 14; ++i) expected.push_back("Type #" + std::to_string(i));
  EXPECT_EQ(app.store.WriteLog(), expected);
  // Velocity takes 8 bytes, the size of a double. The palette takes 260 bytes, which fits 64
  // four-byte colours and a four-byte float gain.
  EXPECT_EQ(app.store.ReadBinary("Velocity")->size(), 8u);
  EXPECT_EQ(app.store.ReadBinary("Palette")->size(), 260u);

  testing::TestApp other;
  // Copies each saved name into a fresh store under whichever of the three types reads back, so
  // the second load sees only what SaveSettings wrote.
  for (const auto& name : expected) {
    if (auto i = app.store.ReadInt(name)) other.store.WriteInt(name, *i);
    if (auto t = app.store.ReadString(name)) other.store.WriteString(name, *t);
    if (auto b = app.store.ReadBinary(name)) other.store.WriteBinary(name, *b);
  }
  other.context.LoadSettings();
  const AppSettings& r = other.settings();
  EXPECT_EQ(r.ZeroLevel, 12);
  EXPECT_EQ(r.MaxProfile, 7);
  EXPECT_EQ(r.TitleText, "Site A");
  EXPECT_EQ(r.Orientation, 0);
  EXPECT_EQ(r.Velocity, 87.5);
  EXPECT_EQ(r.Palette.colours[5], Rgb(1, 2, 3));
  EXPECT_EQ(r.Palette.gain, 3.5f);
  EXPECT_EQ(r.CurDir, "/data/");
  EXPECT_EQ(r.markerTypeNames[2], "Pipe");
  EXPECT_EQ(r.markerTypeNames[13], "Kept");
  EXPECT_FALSE(other.context.is32BitData);  // ProfSize 1 means 16-bit data
}

TEST(AppSettingsTest, WrongSizedOrTypedValuesAreIgnored) {
  testing::TestApp app;
  // Each value is wrong: three bytes is not a double's size, 300 bytes is not the 260-byte
  // palette, and a string sits where an integer is read. Each is skipped and its default kept.
  app.store.WriteBinary("Velocity", {1, 2, 3});
  app.store.WriteBinary("Palette", std::vector<std::uint8_t>(300, 0xAB));
  app.store.WriteString("MaxProfile", "9");
  app.context.LoadSettings();
  EXPECT_EQ(app.settings().Velocity, 100.0);
  EXPECT_EQ(app.settings().Palette.colours[1], 0x040404u);
  EXPECT_EQ(app.settings().MaxProfile, 4);
}

TEST(AppSettingsTest, MarkerTypeNamesShowTheirNumberWhenEmpty) {
  AppSettings s;
  s.markerTypeNames[0] = "Rock";
  EXPECT_EQ(s.MarkerTypeName(0), "Rock");
  // An empty name shows the one-based number (index 2 gives "Type 3"), while the stored value name
  // keeps the zero-based index.
  EXPECT_EQ(s.MarkerTypeName(2), "Type 3");
  EXPECT_EQ(MarkerTypeValueName(2), "Type #2");
}

}  // namespace
}  // namespace tarvix
