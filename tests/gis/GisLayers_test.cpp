/*
 * Exports sample survey projects through WriteGisLayers and reads the results back with GDAL,
 * checking layer names, feature counts, coordinate systems, geometry and attributes. GisFixture
 * holds the application settings, a temporary folder and the sample projects, and writes with a
 * filter that accepts every marker index. ReadLayer finds a layer either in a single file or, for
 * formats of one layer per file, in the file named after the layer inside the folder. GPS
 * positions are compared against PROJ's own conversion, and the ogrinfo tool's summary is searched
 * as text. Other tests cover baseline projects, replacing earlier output, failed writes and
 * Latin-1 comments.
 */
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <proj.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "gis/GisLayers.h"
#include "model/GpsPosition.h"
#include "model/KTarvixProject.h"
#include "support/ExportSurvey.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;
using testing::ExportSurvey;

struct GisFixture {
  // The attribute tests expect marker type 1 to be named after entry 0 here ("Pipe"), and an
  // unnamed type 3 to appear as "Type 3".
  GisFixture() {
    app.settings().ZeroLevel = 20;
    app.settings().markerTypeNames[0] = "Pipe";
  }
  const KTarvixProject& Open(bool gps) {
    EXPECT_TRUE(project.Read(gps ? survey.gpsProject : survey.baselineProject));
    return project;
  }
  // The filter returns true for every index, so every marker is exported.
  bool Write(const std::string& path, GisExportOptions options, std::string& error) {
    return WriteGisLayers(
        path, project, [](int) { return true; }, options, error);
  }

  // Members are built in declaration order, and survey needs dir's path, so dir must stay above
  // survey.
  testing::TestApp app;
  testing::TempDir dir;
  ExportSurvey survey{dir.Path().string()};
  KTarvixProject project;
};

struct DatasetCloser {
  // Lets unique_ptr release a dataset through GDALClose instead of delete.
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset OpenVector(const std::string& path) {
  return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// The layer as read, from the file or, for the formats of one layer a file, from the folder.
struct ReadLayer {
  Dataset dataset;
  OGRLayer* layer = nullptr;
};
ReadLayer Read(const std::string& path, GisFormat format, const char* name) {
  const auto& info = InfoOf(format);
  ReadLayer read;
  // For Shapefile and GeoJSON the layer is at <folder>/<name>.<extension>. Otherwise the single
  // file is opened, the layer is looked up by name, and when the name is not found, the file's
  // only layer is used.
  read.dataset = OpenVector(info.layerPerFile ? path + "/" + name + "." + info.extension : path);
  if (read.dataset) read.layer = read.dataset->GetLayerByName(name);
  if (!read.layer && read.dataset && read.dataset->GetLayerCount() == 1)
    read.layer = read.dataset->GetLayer(0);
  return read;
}

// EPSG:4326 longitude and latitude to a WGS 84 / UTM zone, by PROJ.
class ProjToUtm {
 public:
  explicit ProjToUtm(int epsg) : context_(proj_context_create()) {
    PJ* raw =
        proj_create_crs_to_crs(context_, "EPSG:4326", ("EPSG:" + std::to_string(epsg)).c_str(), nullptr);
    // Normalising puts longitude first on input and easting first on output, since EPSG:4326
    // otherwise orders latitude first. The unnormalised transform is freed once the normalised one
    // exists.
    transform_ = proj_normalize_for_visualization(context_, raw);
    proj_destroy(raw);
  }
  ~ProjToUtm() {
    proj_destroy(transform_);
    proj_context_destroy(context_);
  }
  ProjToUtm(const ProjToUtm&) = delete;
  ProjToUtm& operator=(const ProjToUtm&) = delete;

  std::pair<double, double> operator()(double longitude, double latitude) const {
    // Height and time are passed as 0, and only x and y of the result are used.
    const PJ_COORD out = proj_trans(transform_, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    return {out.xy.x, out.xy.y};
  }

 private:
  PJ_CONTEXT* context_;
  PJ* transform_ = nullptr;
};

// Gives 0 when the layer has no coordinate system and -1 when no authority code can be identified,
// so neither matches a real EPSG code. Identification runs on a copy, leaving the layer's own
// reference untouched.
int EpsgOf(OGRLayer& layer) {
  const OGRSpatialReference* srs = layer.GetSpatialRef();
  if (!srs) return 0;
  OGRSpatialReference copy(*srs);
  copy.AutoIdentifyEPSG();
  const char* code = copy.GetAuthorityCode(nullptr);
  return code ? std::atoi(code) : -1;
}

TEST(GisLayersTest, GpsLayersInEveryFormatWithTheirCoordinateSystem) {
  GDALAllRegister();
  struct Case {
    GisFormat format;
    bool utm;
    int epsg;
  };
  // UTM output is expected in zone 33 of WGS 84 (EPSG:32633), which the sample GPS track falls in;
  // degree output is expected as EPSG:4326.
  const Case cases[] = {
      {GisFormat::GeoPackage, false, 4326},
      {GisFormat::GeoPackage, true, 32633},
      {GisFormat::GeoJson, false, 4326},
      {GisFormat::GeoJson, true, 32633},
      {GisFormat::Shapefile, true, 32633},
      {GisFormat::Shapefile, false, 4326},
      // KML holds degrees only, UTM asked or not.
      {GisFormat::Kml, true, 4326},
  };
  for (const auto& c : cases) {
    const auto& info = InfoOf(c.format);
    SCOPED_TRACE(std::string(info.name) + (c.utm ? " utm" : " degrees"));
    GisFixture f;
    f.Open(true);
    const std::string path = f.dir.File(std::string("track.") + info.extension);
    std::string error;
    ASSERT_TRUE(f.Write(path, {c.format, c.utm}, error)) << error;
    const std::string written = GisOutputPath(path, c.format);

    ReadLayer markers = Read(written, c.format, "markers");
    ReadLayer profiles = Read(written, c.format, "profiles");
    ASSERT_NE(markers.layer, nullptr);
    ASSERT_NE(profiles.layer, nullptr);
    EXPECT_EQ(EpsgOf(*markers.layer), c.epsg);
    EXPECT_EQ(EpsgOf(*profiles.layer), c.epsg);
    EXPECT_EQ(markers.layer->GetFeatureCount(), ExportSurvey::kGpsMarkers);
    EXPECT_EQ(profiles.layer->GetFeatureCount(), 2);

    // Every position against PROJ's conversion of the interpolated longitude and latitude.
    const ProjToUtm proj(c.epsg == 4326 ? 32633 : c.epsg);
    // Degrees must match to 1e-9, and grid metres to 1 cm.
    const auto expectAt = [&](const OGRPoint& point, const point3D& position) {
      const double longitude = LongitudeOf(position), latitude = LatitudeOf(position);
      if (c.epsg == 4326) {
        EXPECT_NEAR(point.getX(), longitude, 1e-9);
        EXPECT_NEAR(point.getY(), latitude, 1e-9);
      } else {
        const auto [easting, northing] = proj(longitude, latitude);
        EXPECT_NEAR(point.getX(), easting, 0.01);
        EXPECT_NEAR(point.getY(), northing, 0.01);
      }
    };
    const KRadarProfile& g1 = *f.project.sets[0]->profiles[0];
    const KRadarProfile& g2 = *f.project.sets[0]->profiles[1];
    // The GPS markers in layer order: g1 at traces 0 and 25, then g2 at trace 75. Features are
    // read in sequence, so the layer must keep this order.
    const std::pair<const KRadarProfile*, int> markerTraces[] = {{&g1, 0}, {&g1, 25}, {&g2, 75}};
    markers.layer->ResetReading();
    for (const auto& [profile, trace] : markerTraces) {
      std::unique_ptr<OGRFeature> feature(markers.layer->GetNextFeature());
      ASSERT_NE(feature, nullptr);
      ASSERT_EQ(wkbFlatten(feature->GetGeometryRef()->getGeometryType()), wkbPoint);
      expectAt(*feature->GetGeometryRef()->toPoint(), profile->GetTracePosition(trace));
    }
    profiles.layer->ResetReading();
    for (const KRadarProfile* profile : {&g1, &g2}) {
      std::unique_ptr<OGRFeature> feature(profiles.layer->GetNextFeature());
      ASSERT_NE(feature, nullptr);
      ASSERT_EQ(wkbFlatten(feature->GetGeometryRef()->getGeometryType()), wkbLineString);
      const OGRLineString& line = *feature->GetGeometryRef()->toLineString();
      // Vertex i is trace i, so the sampled indices must stay below kTraces.
      ASSERT_EQ(line.getNumPoints(), ExportSurvey::kTraces);  // through every trace
      for (int trace : {0, 1, 37, 50, 99, 100}) {
        OGRPoint point;
        line.getPoint(trace, &point);
        expectAt(point, profile->GetTracePosition(trace));
      }
    }
  }
}

// ogrinfo's summary of every layer.
std::string OgrSummary(const std::string& path) {
  std::string out;
  // The path is single-quoted for the shell, and stderr is merged so ogrinfo's errors show in a
  // failing message. If the pipe cannot open, the result is empty and every expected text is
  // reported missing.
  std::FILE* pipe = ::popen(("ogrinfo -so -al '" + path + "' 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  ::pclose(pipe);
  return out;
}

TEST(GisLayersTest, OgrinfoSummarisesTheLayers) {
  struct Case {
    bool gps;
    GisFormat format;
    bool utm;
    const char* file;  // what ogrinfo opens
    std::vector<std::string> expected;
  };
  // file is what ogrinfo opens: the single file, or one layer's file inside folder t for formats
  // of one layer per file. The GPS cases expect EPSG 32633 or 4326, the baseline Shapefile an
  // "(unknown)" SRS, and the baseline GeoPackage an undefined Cartesian SRS.
  const Case cases[] = {
      {true,
       GisFormat::GeoPackage,
       true,
       "t.gpkg",
       {"Layer name: markers", "Geometry: Point", "Feature Count: 3", "Layer name: profiles",
        "Geometry: Line String", "Feature Count: 2", "ID[\"EPSG\",32633]", "zone: String"}},
      {true,
       GisFormat::Kml,
       false,
       "t.kml",
       {"Layer name: markers", "Feature Count: 3", "Layer name: profiles", "Feature Count: 2",
        "ID[\"EPSG\",4326]"}},
      {true,
       GisFormat::GeoJson,
       false,
       "t/markers.geojson",
       {"Layer name: markers", "Geometry: Point", "Feature Count: 3", "ID[\"EPSG\",4326]"}},
      {false,
       GisFormat::Shapefile,
       false,
       "t/profiles.shp",
       {"Layer name: profiles", "Geometry: Line String", "Feature Count: 3", "Layer SRS WKT:\n(unknown)"}},
      {false,
       GisFormat::GeoPackage,
       false,
       "t.gpkg",
       {"Layer name: markers", "Feature Count: 5", "Undefined Cartesian SRS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    GisFixture f;
    f.Open(c.gps);
    std::string error;
    ASSERT_TRUE(f.Write(f.dir.File(std::string("t.") + InfoOf(c.format).extension), {c.format, c.utm}, error))
        << error;
    const std::string summary = OgrSummary(f.dir.File(c.file));
    // Each expected text only has to appear somewhere in the summary, not in a given layer's
    // section.
    for (const auto& text : c.expected)
      EXPECT_NE(summary.find(text), std::string::npos) << text << "\n" << summary;
  }
}

TEST(GisLayersTest, MarkerAttributesOfAGpsProject) {
  GDALAllRegister();
  GisFixture f;
  f.Open(true);
  const std::string path = f.dir.File("track.gpkg");
  std::string error;
  ASSERT_TRUE(f.Write(path, {GisFormat::GeoPackage, true}, error)) << error;
  ReadLayer markers = Read(path, GisFormat::GeoPackage, "markers");
  ASSERT_NE(markers.layer, nullptr);
  markers.layer->ResetReading();
  // The first feature is read and deleted at once, so the next one is g1's trace 25.
  delete markers.layer->GetNextFeature();  // g1's first marker
  std::unique_ptr<OGRFeature> feature(markers.layer->GetNextFeature());
  ASSERT_NE(feature, nullptr);
  const point3D at = f.project.sets[0]->profiles[0]->GetTracePosition(25);
  // The expected grid values come from UtmOf on the same interpolated position the exporter used.
  const UtmCoordinate utm = UtmOf(at);
  EXPECT_STREQ(feature->GetFieldAsString("profile"), "g1.rd3");
  EXPECT_EQ(feature->GetFieldAsInteger("type"), 1);
  EXPECT_STREQ(feature->GetFieldAsString("type_name"), "Pipe");
  EXPECT_EQ(feature->GetFieldAsInteger("trace"), 25);
  EXPECT_EQ(feature->GetFieldAsInteger("sample"), 120);
  EXPECT_DOUBLE_EQ(feature->GetFieldAsDouble("depth_m"), 0.5);
  EXPECT_STREQ(feature->GetFieldAsString("comment"), "void");
  EXPECT_DOUBLE_EQ(feature->GetFieldAsDouble("longitude"), LongitudeOf(at));
  EXPECT_DOUBLE_EQ(feature->GetFieldAsDouble("latitude"), LatitudeOf(at));
  EXPECT_DOUBLE_EQ(feature->GetFieldAsDouble("altitude"), 100.0);  // 100.5 at the antenna, 0.5 above
  EXPECT_NEAR(feature->GetFieldAsDouble("easting"), utm.easting, 1e-6);
  EXPECT_NEAR(feature->GetFieldAsDouble("northing"), utm.northing, 1e-6);
  EXPECT_STREQ(feature->GetFieldAsString("zone"), "33U");
}

TEST(GisLayersTest, ABaselineProjectInLocalMetresWithoutACoordinateSystem) {
  GDALAllRegister();
  for (const GisFormat format : {GisFormat::GeoPackage, GisFormat::Shapefile}) {
    const auto& info = InfoOf(format);
    SCOPED_TRACE(info.name);
    GisFixture f;
    f.Open(false);
    const std::string path = f.dir.File(std::string("site.") + info.extension);
    std::string error;
    ASSERT_TRUE(f.Write(path, {format, true}, error)) << error;
    const std::string written = GisOutputPath(path, format);
    ReadLayer markers = Read(written, format, "markers");
    ReadLayer profiles = Read(written, format, "profiles");
    ASSERT_NE(markers.layer, nullptr);
    ASSERT_NE(profiles.layer, nullptr);
    // No coordinate system, or the format's undefined Cartesian one; the GeoPackage says why.
    for (OGRLayer* layer : {markers.layer, profiles.layer}) {
      const OGRSpatialReference* srs = layer->GetSpatialRef();
      // A coordinate system, when present, must be local and carry no authority code.
      EXPECT_TRUE(srs == nullptr || (srs->IsLocal() && srs->GetAuthorityCode(nullptr) == nullptr));
    }
    if (format == GisFormat::GeoPackage) {
      EXPECT_STREQ(markers.dataset->GetLayerByName("markers")->GetMetadataItem("DESCRIPTION"),
                   "Local survey coordinates in metres; no coordinate reference system");
    }
    EXPECT_EQ(markers.layer->GetFeatureCount(), ExportSurvey::kBaselineMarkers);
    EXPECT_EQ(profiles.layer->GetFeatureCount(), 3);
    // GetFieldIndex returns -1 for a missing field, so the baseline marker layer must have no
    // longitude field.
    EXPECT_LT(markers.layer->GetLayerDefn()->GetFieldIndex("longitude"), 0);

    // p1 crosses the baseline at x = 2 and runs 5 m to one side; its first marker is 0.5 m along.
    profiles.layer->ResetReading();
    std::unique_ptr<OGRFeature> p1(profiles.layer->GetNextFeature());
    const OGRLineString& line = *p1->GetGeometryRef()->toLineString();
    ASSERT_EQ(line.getNumPoints(), 2);
    EXPECT_NEAR(line.getX(0), 2.0, 1e-6);
    EXPECT_NEAR(line.getY(0), 0.0, 1e-6);
    EXPECT_NEAR(line.getY(1), -5.0, 1e-6);
    EXPECT_STREQ(p1->GetFieldAsString("profile"), "p1.rd3");
    EXPECT_EQ(p1->GetFieldAsInteger("set"), 1);
    markers.layer->ResetReading();
    std::unique_ptr<OGRFeature> first(markers.layer->GetNextFeature());
    // Running to one side along negative y, the first marker 0.5 m along sits at y = -0.5.
    EXPECT_NEAR(first->GetGeometryRef()->toPoint()->getY(), -0.5, 1e-6);
    EXPECT_EQ(first->GetFieldAsInteger("type"), 3);
    EXPECT_STREQ(first->GetFieldAsString("type_name"), "Type 3");
    EXPECT_STREQ(first->GetFieldAsString("comment"), "pipe");
  }
  // KML, and GeoJSON without a coordinate system, are read as longitude and latitude.
  for (const GisFormat format : {GisFormat::Kml, GisFormat::GeoJson}) {
    GisFixture f;
    f.Open(false);
    std::string error;
    const auto& info = InfoOf(format);
    const std::string path = f.dir.File(std::string("site.") + info.extension);
    // The write must fail with this reason and create no output file or folder.
    EXPECT_FALSE(f.Write(path, {format, false}, error));
    EXPECT_EQ(error,
              std::string(info.label) +
                  " is read as longitude and latitude; a baseline project's local metres go to GeoPackage "
                  "or ESRI Shapefile");
    EXPECT_FALSE(fs::exists(GisOutputPath(path, format)));
  }
}

TEST(GisLayersTest, ReplacesEarlierLayersAndLeavesNothingBehindOnFailure) {
  GDALAllRegister();
  GisFixture f;
  f.Open(true);
  std::string error;
  // Written twice over: the second export replaces the first.
  const std::string gpkg = f.dir.File("track.gpkg");
  ASSERT_TRUE(f.Write(gpkg, {GisFormat::GeoPackage, false}, error)) << error;
  // Only the marker with global index 2 passes the filter, so a single marker in the rewritten
  // GeoPackage shows that the old layers were replaced rather than added to.
  ASSERT_TRUE(WriteGisLayers(
      gpkg, f.project, [](int global) { return global == 2; }, {GisFormat::GeoPackage, false}, error))
      << error;
  EXPECT_EQ(Read(gpkg, GisFormat::GeoPackage, "markers").layer->GetFeatureCount(), 1);
  // A folder of layers keeps the other files it holds.
  fs::create_directory(f.dir.File("track"));
  testing::WriteFileBytes(f.dir.File("track/notes.txt"), "mine");
  // Two writes into the folder must replace its layer files yet keep notes.txt, leaving three
  // markers, not six.
  for (int round = 0; round < 2; ++round)
    ASSERT_TRUE(f.Write(f.dir.File("track.shp"), {GisFormat::Shapefile, true}, error)) << error;
  EXPECT_EQ(testing::ReadFileBytes(f.dir.File("track/notes.txt")), "mine");
  EXPECT_EQ(Read(f.dir.File("track"), GisFormat::Shapefile, "markers").layer->GetFeatureCount(), 3);

  // Nowhere to write, or a file where the folder of layers would go: a reason, the file as it
  // was, and no temporary left.
  testing::WriteFileBytes(f.dir.File("blocked"), "mine");
  // Counting entries before the failed writes shows afterwards that no temporary file or folder
  // was left.
  const auto before = std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator());
  EXPECT_FALSE(f.Write(f.dir.File("no/such/folder/x.gpkg"), {GisFormat::GeoPackage, false}, error));
  EXPECT_FALSE(error.empty());
  // The layer folder for "blocked.shp" would be "blocked", which is already a file, so the error
  // must name it and its contents must stay as they were.
  EXPECT_FALSE(f.Write(f.dir.File("blocked.shp"), {GisFormat::Shapefile, false}, error));
  EXPECT_EQ(error, "cannot write " + f.dir.File("blocked"));
  EXPECT_EQ(testing::ReadFileBytes(f.dir.File("blocked")), "mine");
  EXPECT_EQ(std::distance(fs::directory_iterator(f.dir.Path()), fs::directory_iterator()), before);
}

TEST(GisLayersTest, LatinOneCommentsBecomeUtf8) {
  GDALAllRegister();
  GisFixture f;
  f.Open(false);
  f.project.sets[0]->profiles[0]->markers.items[0].comment = "r\xf6r";  // "rör" in Latin-1
  std::string error;
  const std::string path = f.dir.File("site.gpkg");
  ASSERT_TRUE(f.Write(path, {GisFormat::GeoPackage, false}, error)) << error;
  ReadLayer markers = Read(path, GisFormat::GeoPackage, "markers");
  std::unique_ptr<OGRFeature> first(markers.layer->GetNextFeature());
  // The Latin-1 byte 0xf6 must come out as the two-byte UTF-8 sequence c3 b6.
  EXPECT_STREQ(first->GetFieldAsString("comment"), "r\xc3\xb6r");
}

}  // namespace
}  // namespace tarvix
