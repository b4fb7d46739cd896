#include <gtest/gtest.h>

#include <QTest>
#include <QToolBar>

#include "DemoProgramTest.h"
#include "model/KRadarProfile.h"

namespace tarvix {
namespace {

// The program with one of the demo projects open.
using SiteMapWindowTest = testing::DemoProgramTest;

TEST_F(SiteMapWindowTest, ClickingAProfileOnTheMapMakesItTheFirstShownProfile) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr) << "the site map opens beside the profile view";
  ASSERT_EQ(doc.state.firstProfile, 0);

  // A point of the third profile of the first baseline, away from the baseline itself.
  const KRadarProfile& third = *doc.project.sets[0]->profiles[2];
  const Point onProfile = map->View().WorldToScreen(third.GetTracePosition(400));
  ASSERT_TRUE(map->rect().contains(onProfile.x, onProfile.y));
  QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(onProfile.x, onProfile.y));
  EXPECT_EQ(doc.state.currentSet, 0);
  EXPECT_EQ(doc.state.firstProfile, 2);
  EXPECT_EQ(doc.state.selectedProfile, 2);
}

TEST_F(SiteMapWindowTest, GpsTracksAreScaledInDegreesAndSwitchToUtm) {
  Open(demo::kDemoGpsProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  map->grab();  // paints now, shown or not
  EXPECT_EQ(map->View().axes.mode, AxisMode::Geographic);
  EXPECT_NE(map->View().axes.yLabels.front().find("55\u00B0"), std::string::npos) << map->View().axes.yLabels.front();

  // The tool bar's UTM button, as the surveyor presses it.
  QAction* utm = nullptr;
  for (QAction* action : map->parentWidget()->findChild<QToolBar*>(QStringLiteral("mapToolBar"))->actions())
    if (action->toolTip() == QStringLiteral("UTM coord/Lat:Long")) utm = action;
  ASSERT_NE(utm, nullptr);
  utm->trigger();
  map->grab();  // paints now, shown or not
  EXPECT_TRUE(map->View().utmDisplay);
  EXPECT_EQ(map->View().axes.mode, AxisMode::Utm);
  EXPECT_EQ(map->View().axes.xTitle, "UTM Zone: 33U   Easting");
  EXPECT_EQ(map->View().axes.yTitle, "Northing");
}

}  // namespace
}  // namespace tarvix
