#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "profileview/ProfileExportTarget.h"

namespace tarvix {
namespace {

using testing::InteractionFixture;

struct RecordingExport : ProfileExportTarget {
  void ExportProfile(const KRadarProfile& profile, const TraceReading& reading) override {
    exported = &profile;
    read = reading;
  }
  const KRadarProfile* exported = nullptr;
  TraceReading read;
};

// The radargram menu offers the export once the program hands a target down, and exports the
// profile clicked, read as the view reads it now.
TEST(ProfileExportMenuTest, ExportsTheProfileUnderTheMouseAsTheViewReadsIt) {
  InteractionFixture f;
  f.AddBaseline(0, "a", 64, 400);
  auto& second = f.AddBaseline(0, "b", 64, 400);
  f.Show(620, 400);
  RecordingExport target;
  f.interaction.SetProfileExport(&target);
  f.view.filtersEnabled = false;
  f.doc.state.migrationOn = true;
  f.app.settings().Velocity = 87;

  const PopupMenu menu = f.ContextMenu(f.At(30, 10, 1));
  ASSERT_EQ(menu.size(), 7u);
  EXPECT_EQ(menu[4].text, "Filters");
  EXPECT_EQ(menu[5].text, "Export profile as SEG-Y...");
  f.interaction.OnMenuCommand(menu[5].id);
  EXPECT_EQ(target.exported, &second);
  EXPECT_FALSE(target.read.filtered);
  EXPECT_TRUE(target.read.migrate);
  EXPECT_EQ(target.read.velocity, 87);
}

}  // namespace
}  // namespace tarvix
