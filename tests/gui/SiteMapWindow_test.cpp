#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "FileDialogAnswer.h"
#include "DemoProgramTest.h"
#include "ModalScript.h"
#include "document/CConvertDlg.h"
#include "document/Commands.h"
#include "geodesy/Geodesy.h"
#include "gui/CChildFrame.h"
#include "gui/CConvertDlgDialog.h"
#include "gui/CTarvixViewWidget.h"
#include "model/KGPSProfile.h"
#include "model/KRadarProfile.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {
namespace {

using testing::As;
using testing::ModalScript;

// Types the three parts of an angle into the conversion dialog's row `name`.
void Type(QDialog* dialog, const char* name, const CConvertDlg::Angle& angle) {
  const QString row = QString::fromLatin1(name);
  dialog->findChild<QLineEdit*>(row + QStringLiteral("Degrees"))->setText(QString::number(angle.degrees));
  dialog->findChild<QLineEdit*>(row + QStringLiteral("Minutes"))->setText(QString::number(angle.minutes));
  dialog->findChild<QLineEdit*>(row + QStringLiteral("Seconds"))
      ->setText(QString::number(angle.seconds, 'f', 6));
}

// The program with one of the demo projects open, and the site map's UTM button.
class SiteMapWindowTest : public testing::DemoProgramTest {
 protected:
  // The tool bar's UTM button, as the surveyor presses it; the map paints at once.
  void PressUtm(CMapViewWidget* map) {
    QAction* utm = nullptr;
    for (QAction* action : map->parentWidget()->findChild<QToolBar*>(QStringLiteral("mapToolBar"))->actions())
      if (action->toolTip() == QStringLiteral("UTM coord/Lat:Long")) utm = action;
    ASSERT_NE(utm, nullptr);
    utm->trigger();
    map->grab();
  }
};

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

TEST_F(SiteMapWindowTest, ClickingAMarkerOnTheMapBringsItIntoTheProfileViewHighlighted) {
  CTarvixDoc& doc = Open(demo::kDemoBaselineProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  // The marker farthest along a profile of the first baseline, far out of the view's first page.
  const KRadarProfile* profile = nullptr;
  const KMarker* marker = nullptr;
  int global = -1;
  ForEachMarker(doc.project, [&](const KRadarProfile& p, const KMarker& m, int g) {
    if (&p == doc.project.sets[0]->profiles[1].get() && (!marker || m.trace > marker->trace)) {
      profile = &p;
      marker = &m;
      global = g;
    }
  });
  ASSERT_NE(marker, nullptr);
  ASSERT_GT(marker->trace, 1000);
  const Point at = map->View().WorldToScreen(profile->GetTracePosition(marker->trace));
  ASSERT_TRUE(map->rect().contains(at.x, at.y));
  QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(at.x, at.y));
  ASSERT_EQ(doc.state.selectedMarker, global);

  CTarvixViewWidget& view = Frame().ProfileFrame()->ViewWidget();
  const BandLayout layout = view.View().Layout();
  const int band = layout.BandOf(profile);
  ASSERT_GE(band, 0);
  const auto shown = layout.MarkerPoint(band, *marker, doc.state.firstColumn, doc.state.firstSample);
  ASSERT_TRUE(shown) << "the marker's trace and sample are in the view";
  EXPECT_NEAR(shown->x, layout.image.left + layout.image.Width() / 2, 2);
  // Ringed in orange for a moment.
  EXPECT_EQ(view.View().HighlightedMarker(), global);
  const QImage ringed = view.grab().toImage();
  EXPECT_EQ(ringed.pixel(shown->x + 18, shown->y) & 0xFFFFFF, 0xFF8000u);
  QTRY_COMPARE_WITH_TIMEOUT(view.View().HighlightedMarker(), -1, 3000);
  EXPECT_NE(view.grab().toImage().pixel(shown->x + 18, shown->y) & 0xFFFFFF, 0xFF8000u);
}

TEST_F(SiteMapWindowTest, GpsTracksAreScaledInDegreesAndSwitchToUtm) {
  Open(demo::kDemoGpsProject);
  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  map->grab();  // paints now, shown or not
  EXPECT_EQ(map->View().axes.mode, AxisMode::Geographic);
  EXPECT_NE(map->View().axes.yLabels.front().find("55\u00B0"), std::string::npos)
      << map->View().axes.yLabels.front();

  PressUtm(map);
  EXPECT_TRUE(map->View().utmDisplay);
  EXPECT_EQ(map->View().axes.mode, AxisMode::Utm);
  EXPECT_EQ(map->View().axes.xTitle, "UTM Zone: 33U   Easting");
  EXPECT_EQ(map->View().axes.yTitle, "Northing");
}

// The surveyor names the new project, types the baseline's end points (first with a minute too
// many, which the dialog refuses), and the site map then shows the survey in degrees and in UTM.
TEST_F(SiteMapWindowTest, AConvertedBaselineSurveyShowsInDegreesAndInUtm) {
  Open(demo::kDemoBaselineProject);
  // The demo's first baseline runs 30 m east from the demo point.
  double northing = demo::kDemoGpsLatitude;
  double easting = demo::kDemoGpsLongitude;
  const std::string zone = ToUtmRegularWgs84(northing, easting);
  easting += 30;
  FromUtmWgs84(northing, easting, zone);
  using Angle = CConvertDlg::Angle;
  const std::string newProject = folder_ + "georeferenced.tvx";

  QString proposed;
  QString refusal;
  QString startDecimal;
  ModalScript script({
      [&](QWidget* modal) {
        auto* dialog = As<QFileDialog>(modal);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        testing::TypeIntoFileDialog(*dialog, QString::fromStdString(newProject));
      },
      [&](QWidget* modal) {
        auto* dialog = As<CConvertDlgDialog>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Convert baseline project to GPS project"));
        Type(dialog, "startLatitude", {55, 60, 12.6});
        Type(dialog, "startLongitude", {13, 11, 27.6});
        Type(dialog, "endLatitude", Angle::FromDecimal(northing));
        Type(dialog, "endLongitude", Angle::FromDecimal(easting));
        // OK once the script is ready for the refusal's message box.
        QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
      },
      [&](QWidget* modal) {
        auto* box = As<QMessageBox>(modal);
        ASSERT_NE(box, nullptr);
        refusal = box->text();
        box->button(QMessageBox::Ok)->click();
      },
      [&](QWidget* modal) {
        auto* dialog = As<CConvertDlgDialog>(modal);  // still open, with what was typed
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("startLatitudeMinutes"))->text(),
                  QStringLiteral("60"));
        Type(dialog, "startLatitude", {55, 42, 12.6});
        startDecimal = dialog->findChild<QLabel*>(QStringLiteral("startLatitudeDecimal"))->text();
        dialog->accept();
      },
  });
  EXPECT_TRUE(program_->MainFrame().RunCommand(command::kConvertToGps));
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(proposed, QStringLiteral("Project1"));
  EXPECT_EQ(refusal, QStringLiteral("Minutes and seconds can't have value more than 60!"));
  EXPECT_EQ(startDecimal, QStringLiteral("= 55.70350000\u00B0"));

  CTarvixDoc* doc = program_->Application().Document();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPathName(), newProject);
  ASSERT_EQ(doc->project.version, 2);
  ASSERT_EQ(doc->project.sets.at(0)->profiles.size(), 5u);
  EXPECT_EQ(dynamic_cast<const KGPSProfile&>(*doc->project.sets[0]->profiles[4]).coords.size(), 2u);
  EXPECT_NE(program_->MainFrame().windowTitle().indexOf(QStringLiteral("georeferenced")), -1)
      << program_->MainFrame().windowTitle().toStdString();

  CMapViewWidget* map = Map();
  ASSERT_NE(map, nullptr);
  map->grab();  // paints now, shown or not
  EXPECT_EQ(map->View().axes.mode, AxisMode::Geographic);
  EXPECT_NE(map->View().axes.yLabels.front().find("55\u00B0"), std::string::npos)
      << map->View().axes.yLabels.front();
  PressUtm(map);
  EXPECT_EQ(map->View().axes.mode, AxisMode::Utm);
  EXPECT_EQ(map->View().axes.xTitle, "UTM Zone: 33U   Easting");
}

}  // namespace
}  // namespace tarvix
