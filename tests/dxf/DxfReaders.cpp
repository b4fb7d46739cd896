/*
 * Runs two outside DXF readers on a written file and fills a DxfReading from what they print.
 * ezdxf runs through a Python script whose output is JSON. GDAL's ogrinfo prints a text listing
 * that is scanned line by line. Both go through RunCommand, which returns the merged stdout and
 * stderr with the exit status. A nonzero status or unparsable output becomes a failed assertion
 * that carries the reader's own output. GDAL line strings are renamed LINE when they have two
 * points and turned into a CIRCLE with centre and radius when they have three or more.
 */
#include "DxfReaders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace tarvix::testing {

namespace {

struct Run {
  // Stays -1 when the pipe cannot be opened, which callers treat as a failed run with no output.
  int status = -1;
  std::string out;
};

Run RunCommand(const std::string& command) {
  Run run;
  // Stderr is merged into the pipe so that a reader's error text ends up in the failure message.
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  // pclose returns the child's wait status, which is 0 only for a normal exit with code 0.
  run.status = ::pclose(pipe);
  return run;
}

// Single quotes keep a path with spaces as one shell word.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

point3D PointOf(const nlohmann::json& values) {
  return {values.at(0).get<double>(), values.at(1).get<double>(), values.at(2).get<double>()};
}

// "LINESTRING Z (x y z,x y z,...)"
std::vector<point3D> PointsOfWkt(const std::string& wkt) {
  std::vector<point3D> points;
  const auto open = wkt.find('(');
  const auto close = wkt.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return points;
  std::stringstream list(wkt.substr(open + 1, close - open - 1));
  std::string item;
  while (std::getline(list, item, ',')) {
    std::istringstream values(item);
    point3D point;
    values >> point.x >> point.y >> point.z;
    points.push_back(point);
  }
  return points;
}

// A closed ring of more than two points is a circle: its centre and radius from its extent.
void TakeCircle(ReadEntity& entity) {
  // Any entity with three or more points is taken as a circle. The radius is half the x extent, so
  // points spanning x from 3 to 7 give a radius of 2 and a centre x of 5.
  if (entity.points.size() < 3) return;
  auto [minX, maxX] = std::minmax_element(entity.points.begin(), entity.points.end(),
                                          [](const point3D& a, const point3D& b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(entity.points.begin(), entity.points.end(),
                                          [](const point3D& a, const point3D& b) { return a.y < b.y; });
  entity.type = "CIRCLE";
  entity.radius = (maxX->x - minX->x) / 2;
  // The centre takes its z from the first point, since the extent only gives x and y.
  entity.points = {{(maxX->x + minX->x) / 2, (maxY->y + minY->y) / 2, entity.points.front().z}};
}

}  // namespace

std::map<std::string, int> DxfReading::CountByLayer() const {
  std::map<std::string, int> counts;
  for (const auto& entity : entities) ++counts[entity.layer];
  return counts;
}

::testing::AssertionResult ReadWithEzdxf(const std::string& path, DxfReading& reading) {
  const Run run = RunCommand("/usr/bin/python3 " + Quoted(TARVIX_DXF_READER_SCRIPT) + " " + Quoted(path));
  if (run.status != 0)
    return ::testing::AssertionFailure() << "ezdxf could not read " << path << ": " << run.out;
  // With exceptions turned off, bad JSON gives a discarded value instead of throwing, so it can be
  // reported with the raw output.
  const auto json = nlohmann::json::parse(run.out, nullptr, false);
  if (json.is_discarded()) return ::testing::AssertionFailure() << "ezdxf's reading is no JSON: " << run.out;
  reading.version = json.at("version");
  reading.measurement = json.at("measurement");
  reading.errors = json.at("errors").get<std::vector<std::string>>();
  reading.layers = json.at("layers").get<std::map<std::string, int>>();
  for (const auto& item : json.at("entities")) {
    // Radius and points are optional in the JSON: a missing radius reads as 0 and missing points
    // as an empty list; type, layer and colour must be present.
    ReadEntity entity{item.at("type"), item.at("layer"), item.at("colour"), {}, item.value("radius", 0.0)};
    for (const auto& point : item.value("points", nlohmann::json::array()))
      entity.points.push_back(PointOf(point));
    reading.entities.push_back(entity);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadWithGdal(const std::string& path, DxfReading& reading) {
  const Run run = RunCommand("ogrinfo -al -q " + Quoted(path));
  // A zero exit is not enough; the listing must also name the layer "entities", or the file counts
  // as unread.
  if (run.status != 0 || run.out.find("Layer name: entities") == std::string::npos)
    return ::testing::AssertionFailure() << "GDAL could not read " << path << ": " << run.out;
  std::istringstream lines(run.out);
  std::string line;
  const std::string layerField = "  Layer (String) = ";
  while (std::getline(lines, line)) {
    if (line.rfind("ERROR", 0) == 0) reading.errors.push_back(line);
    // Each "OGRFeature(" line opens a new entity, and later lines fill the newest one; lines
    // before the first feature only collect errors.
    if (line.rfind("OGRFeature(", 0) == 0) reading.entities.emplace_back();
    if (reading.entities.empty()) continue;
    ReadEntity& entity = reading.entities.back();
    if (line.rfind(layerField, 0) == 0) entity.layer = line.substr(layerField.size());
    if (line.rfind("  LINESTRING", 0) == 0 || line.rfind("  POINT", 0) == 0) {
      // The type is the word after the two-space indent, such as LINESTRING or POINT.
      entity.type = line.substr(2, line.find(' ', 2) - 2);
      entity.points = PointsOfWkt(line);
      // Two points make a LINE; three or more are then turned into a CIRCLE by TakeCircle.
      if (entity.points.size() == 2) entity.type = "LINE";
      TakeCircle(entity);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tarvix::testing
