/*
 * Writes the collected content through GDAL in the chosen format. WriteGisLayers refuses
 * degree-only formats for baseline projects, registers GDAL's drivers once and collects the
 * content. WriteDataset then writes it into a fresh hidden sibling, which is moved onto the target
 * only after success. While it works, GdalErrors catches GDAL's messages, and one LayerWriter
 * creates the "markers" and "profiles" layers with their fields in the content's coordinate
 * system. Formats of one layer a file get a folder of two files instead of a single file.
 */
#include "gis/GisLayers.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "gis/GisContent.h"
#include "model/KTarvixProject.h"

namespace tarvix {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLocalMetresNote = "Local survey coordinates in metres; no coordinate reference system";

// Collects GDAL's failures while it works, instead of printing them.
class GdalErrors {
 public:
  // The handler is pushed with this object as user data so that the static Handle can find it; the
  // destructor pops it, so instances must nest like GDAL's handler stack.
  GdalErrors() { CPLPushErrorHandlerEx(&GdalErrors::Handle, this); }
  ~GdalErrors() { CPLPopErrorHandler(); }
  GdalErrors(const GdalErrors&) = delete;
  GdalErrors& operator=(const GdalErrors&) = delete;

  bool Failed() const { return !first_.empty(); }
  const std::string& First() const { return first_; }

 private:
  static void CPL_STDCALL Handle(CPLErr level, CPLErrorNum, const char* message) {
    auto* self = static_cast<GdalErrors*>(CPLGetErrorHandlerUserData());
    // Only failures and worse are kept, and only the first of them, which is the message the user
    // is shown.
    if (level >= CE_Failure && self->first_.empty()) self->first_ = message ? message : "GDAL failed";
  }
  std::string first_;
};

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// Comments are 8-bit text; the formats want UTF-8, so anything else is read as Latin-1.
std::string Utf8(const std::string& text) {
  // The length -1 lets GDAL measure the string itself; valid UTF-8 comes back unchanged.
  if (CPLIsUTF8(text.c_str(), -1)) return text;
  // CPLRecode allocates the result, which is copied and then released with CPLFree.
  char* recoded = CPLRecode(text.c_str(), CPL_ENC_ISO8859_1, CPL_ENC_UTF8);
  std::string result = recoded;
  CPLFree(recoded);
  return result;
}

// A name beside `target` that nothing uses yet.
fs::path FreshSibling(const fs::path& target, const std::string& extension) {
  std::random_device random;
  fs::path candidate;
  do {
    // E.g. target "site.gpkg" with extension "gpkg" gives ".site.tmp123456.gpkg" in the same
    // folder; with an empty extension the name is a folder's.
    candidate =
        target.parent_path() / ("." + target.stem().string() + ".tmp" + std::to_string(random() % 1000000) +
                                (extension.empty() ? "" : "." + extension));
  } while (fs::exists(candidate));
  return candidate;
}

class LayerWriter {
 public:
  LayerWriter(const GisFormatInfo& format, const GisContent& content) : format_(format), content_(content) {
    if (content.epsg) {
      srs_.importFromEPSG(*content.epsg);
      // Without this, EPSG:4326 would take latitude first, while every position here is written x
      // first.
      srs_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);  // x is the longitude or easting
    }
  }

  bool WriteMarkers(GDALDataset& dataset) {
    OGRLayer* layer = Create(dataset, "markers", wkbPoint);
    return layer && WriteMarkers(*layer);
  }
  bool WriteProfiles(GDALDataset& dataset) {
    OGRLayer* layer = Create(dataset, "profiles", wkbLineString);
    return layer && WriteProfiles(*layer);
  }

 private:
  OGRLayer* Create(GDALDataset& dataset, const char* name, OGRwkbGeometryType type) {
    CPLStringList options;
    // The shapefile's text is declared UTF-8, which is what Utf8 produces for the comments and
    // type names.
    if (format_.format == GisFormat::Shapefile) options.SetNameValue("ENCODING", "UTF-8");
    // Layers without a coordinate system say why, where the format has room for it.
    if (!content_.epsg && format_.format != GisFormat::Shapefile)
      options.SetNameValue("DESCRIPTION", kLocalMetresNote);
    // Local metres get no spatial reference at all.
    return dataset.CreateLayer(name, content_.epsg ? &srs_ : nullptr, type, options.List());
  }

  static bool AddField(OGRLayer& layer, const char* name, OGRFieldType type) {
    OGRFieldDefn field(name, type);
    return layer.CreateField(&field) == OGRERR_NONE;
  }

  bool WriteMarkers(OGRLayer& layer) {
    // Only a GPS project's content has an EPSG code, so only then the degree and UTM fields are
    // added.
    const bool gps = content_.epsg.has_value();
    // The fields are created in this order and stop at the first failure; ok is then false, and
    // the loop ends before any feature is written.
    bool ok = AddField(layer, "profile", OFTString) && AddField(layer, "type", OFTInteger) &&
              AddField(layer, "type_name", OFTString) && AddField(layer, "trace", OFTInteger) &&
              AddField(layer, "sample", OFTInteger) && AddField(layer, "depth_m", OFTReal) &&
              AddField(layer, "comment", OFTString);
    if (gps)
      ok = ok && AddField(layer, "longitude", OFTReal) && AddField(layer, "latitude", OFTReal) &&
           AddField(layer, "altitude", OFTReal) && AddField(layer, "easting", OFTReal) &&
           AddField(layer, "northing", OFTReal) && AddField(layer, "zone", OFTString);
    for (const auto& marker : content_.markers) {
      if (!ok) break;
      OGRFeature feature(layer.GetLayerDefn());
      feature.SetField("profile", marker.profile.c_str());
      feature.SetField("type", marker.type);
      feature.SetField("type_name", Utf8(marker.typeName).c_str());
      feature.SetField("trace", marker.trace);
      feature.SetField("sample", marker.sample);
      feature.SetField("depth_m", marker.depth);
      feature.SetField("comment", Utf8(marker.comment).c_str());
      // gps is set only for GPS projects, the same case in which those fields were created above.
      if (marker.gps) {
        feature.SetField("longitude", marker.gps->longitude);
        feature.SetField("latitude", marker.gps->latitude);
        feature.SetField("altitude", marker.gps->altitude);
        feature.SetField("easting", marker.gps->easting);
        feature.SetField("northing", marker.gps->northing);
        feature.SetField("zone", marker.gps->zone.c_str());
      }
      // SetGeometryDirectly gives the new point to the feature, which deletes it.
      feature.SetGeometryDirectly(new OGRPoint(marker.at.x, marker.at.y));
      // A failed feature ends the loop; the features written before it stay in the layer.
      ok = layer.CreateFeature(&feature) == OGRERR_NONE;
    }
    return ok;
  }

  bool WriteProfiles(OGRLayer& layer) {
    bool ok = AddField(layer, "profile", OFTString) && AddField(layer, "set", OFTInteger) &&
              AddField(layer, "traces", OFTInteger);
    for (const auto& profile : content_.profiles) {
      if (!ok) break;
      OGRFeature feature(layer.GetLayerDefn());
      feature.SetField("profile", profile.name.c_str());
      feature.SetField("set", profile.set);
      feature.SetField("traces", profile.traces);
      auto* line = new OGRLineString;
      // Each line has at least two points, since CollectGisContent leaves out shorter ones.
      for (const auto& point : profile.line) line->addPoint(point.x, point.y);
      feature.SetGeometryDirectly(line);
      ok = layer.CreateFeature(&feature) == OGRERR_NONE;
    }
    return ok;
  }

  const GisFormatInfo& format_;
  const GisContent& content_;
  OGRSpatialReference srs_;
};

GDALDataset* CreateDataset(GDALDriver& driver, const fs::path& path) {
  // A vector dataset takes a zero size, no bands and no raster type.
  return driver.Create(path.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr);
}

// Writes the layers into `place`: a new file, or for formats of one layer a file a new folder of
// markers.<ext> and profiles.<ext>.
bool WriteDataset(const fs::path& place, const GisFormatInfo& format, const GisContent& content,
                  std::string& error) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(format.driver);
  if (!driver) {
    error = std::string("GDAL has no ") + format.driver + " driver";
    return false;
  }
  GdalErrors errors;
  LayerWriter writer(format, content);
  bool written = false;
  if (!format.layerPerFile) {
    const Dataset dataset(CreateDataset(*driver, place));
    // The profiles are written only if the markers were.
    written = dataset && writer.WriteMarkers(*dataset) && writer.WriteProfiles(*dataset);
    // Without a coordinate system GDAL registers the layers as "undefined geographic"; local
    // metres are the standard's undefined Cartesian system.
    if (written && !content.epsg && format.format == GisFormat::GeoPackage)
      for (const char* table : {"gpkg_geometry_columns", "gpkg_contents"})
        dataset->ExecuteSQL((std::string("UPDATE ") + table + " SET srs_id = -1").c_str(), nullptr, nullptr);
  } else {
    std::error_code failure;
    fs::create_directory(place, failure);
    const std::string extension = std::string(".") + format.extension;
    const Dataset markers(CreateDataset(*driver, place / ("markers" + extension)));
    const Dataset profiles(CreateDataset(*driver, place / ("profiles" + extension)));
    // Both files are created before either layer is written.
    written = markers && profiles && writer.WriteMarkers(*markers) && writer.WriteProfiles(*profiles);
  }
  // The datasets are closed here, which writes what they still hold.
  if (written && !errors.Failed()) return true;
  // GDAL's own first failure is preferred to the general message, even when the writers themselves
  // reported success.
  error = errors.Failed() ? errors.First() : "GDAL could not write the layers";
  return false;
}

}  // namespace

std::string GisOutputPath(const std::string& chosen, GisFormat format) {
  const GisFormatInfo& info = InfoOf(format);
  // E.g. for Shapefile, "out/site.shp" becomes the folder "out/site"; a path with another
  // extension or with none is kept as it stands.
  if (!info.layerPerFile) return chosen;
  fs::path path(chosen);
  if (path.extension() == std::string(".") + info.extension) path.replace_extension();
  return path.string();
}

bool WriteGisLayers(const std::string& path, const KTarvixProject& project, const MarkerSelection& selected,
                    const GisExportOptions& options, std::string& error) {
  const GisFormatInfo& format = InfoOf(options.format);
  // KML and GeoJSON are read as degrees, so a baseline project's local metres are refused before
  // anything is written.
  if (!format.holdsLocalMetres && !project.IsGPSProject()) {
    error = std::string(format.label) +
            " is read as longitude and latitude; a baseline project's local metres go to GeoPackage or ESRI "
            "Shapefile";
    return false;
  }
  // A function-local static registers GDAL's drivers once per process, and C++11 makes its first
  // initialisation thread-safe.
  static const bool registered = [] {
    GDALAllRegister();
    return true;
  }();
  (void)registered;
  // UTM is used only when both the option and the format allow it, so KML always gets degrees.
  const GisContent content = CollectGisContent(project, selected, options.utm && format.holdsUtm);

  const fs::path target(GisOutputPath(path, options.format));
  std::error_code failure;
  // A single-file format gets a hidden file with its extension, and a folder format a hidden
  // folder.
  const fs::path fresh = FreshSibling(target, format.layerPerFile ? "" : format.extension);
  if (!WriteDataset(fresh, format, content, error)) {
    // Whatever part of the fresh file or folder exists is removed; the target itself is left
    // untouched.
    fs::remove_all(fresh, failure);
    return false;
  }
  if (!format.layerPerFile) {
    // The rename replaces an existing target, and its error is checked below.
    fs::rename(fresh, target, failure);
  } else {
    // The folder may hold other files: only the layers' own files are replaced.
    fs::create_directory(target, failure);
    std::vector<fs::path> files;
    if (!failure)
      for (const auto& file : fs::directory_iterator(fresh, failure)) files.push_back(file.path());
    for (const auto& file : files)
      if (!failure) fs::rename(file, target / file.filename(), failure);
    std::error_code ignored;
    // The fresh folder is removed in any case, with its own error kept apart so that it cannot
    // clear failure.
    fs::remove_all(fresh, ignored);
  }
  if (failure) {
    // remove_all reuses failure, but false is returned whatever it reports.
    fs::remove_all(fresh, failure);
    error = "cannot write " + target.string();
    return false;
  }
  return true;
}

}  // namespace tarvix
