/*
 * Checks how the GIS export dialog follows the project kind, and how output paths, file filters
 * and format names are resolved. For a GPS project the dialog offers four formats and a UTM choice
 * that KML turns off. For a baseline project it offers GeoPackage and Shapefile only, hides
 * coordinates, and explains that the layers carry no coordinate system.
 */
#include <gtest/gtest.h>

#include "gis/CGisExportDlg.h"
#include "gis/GisLayers.h"

namespace tarvix {
namespace {

// Collects the format names in the dialog's order, so the expected lists pin that order too.
std::vector<std::string> Names(const std::vector<GisFormatInfo>& formats) {
  std::vector<std::string> names;
  for (const auto& info : formats) names.push_back(info.name);
  return names;
}

TEST(CGisExportDlgTest, FormatsAndCoordinatesFollowTheProjectKind) {
  // The booleans are read only by their effect: the first gives the GPS formats and coordinates,
  // and a false second one, in the last check, leaves utm off even for a GPS project.
  CGisExportDlg baseline(false, true);
  EXPECT_EQ(Names(baseline.Formats()), (std::vector<std::string>{"gpkg", "shp"}));
  EXPECT_FALSE(baseline.CoordinatesShown());
  EXPECT_FALSE(baseline.UtmEnabled());
  EXPECT_EQ(baseline.Note(), "Local coordinates in metres: the layers carry no coordinate system.");
  EXPECT_FALSE(baseline.Options().utm);  // a baseline project has no grid to choose
  EXPECT_EQ(baseline.Options().format, GisFormat::GeoPackage);

  CGisExportDlg gps(true, true);
  EXPECT_EQ(Names(gps.Formats()), (std::vector<std::string>{"gpkg", "geojson", "kml", "shp"}));
  EXPECT_TRUE(gps.CoordinatesShown());
  EXPECT_TRUE(gps.Note().empty());
  EXPECT_TRUE(gps.UtmEnabled());
  EXPECT_TRUE(gps.Options().utm);
  gps.format = GisFormat::Kml;  // longitude and latitude only
  EXPECT_FALSE(gps.UtmEnabled());
  EXPECT_FALSE(CGisExportDlg(true, false).Options().utm);
}

TEST(GisOutputPathTest, FormatsOfOneLayerAFileWriteAFolder) {
  struct Case {
    const char* chosen;
    GisFormat format;
    const char* path;
  };
  // Formats that write one layer per file turn the chosen file into a folder named by dropping its
  // extension, and a chosen name without an extension is kept as the folder.
  for (const auto& c : {Case{"/d/site.gpkg", GisFormat::GeoPackage, "/d/site.gpkg"},
                        Case{"/d/site.kml", GisFormat::Kml, "/d/site.kml"},
                        Case{"/d/site.shp", GisFormat::Shapefile, "/d/site"},
                        Case{"/d/site.geojson", GisFormat::GeoJson, "/d/site"},
                        Case{"/d/layers", GisFormat::Shapefile, "/d/layers"}})
    EXPECT_EQ(GisOutputPath(c.chosen, c.format), c.path) << c.chosen;
  // The filter is pipe-separated label and pattern pairs ending in "||", with an all-files entry
  // after the format's own.
  EXPECT_EQ(InfoOf(GisFormat::Shapefile).Filter(), "ESRI Shapefile (*.shp)|*.shp|All files (*.*)|*.*||");
  EXPECT_EQ(GisFormatNamed("geojson"), GisFormat::GeoJson);
  // A name with no matching format gives an empty optional rather than a default format.
  EXPECT_EQ(GisFormatNamed("dxf"), std::nullopt);
}

}  // namespace
}  // namespace tarvix
