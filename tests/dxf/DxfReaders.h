#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/Point3D.h"

namespace tarvix::testing {

// An entity as a reader saw it. Circles come back from GDAL as line strings around their centre;
// their centre and radius are taken from the points' extent.
struct ReadEntity {
  std::string type;  // "LINE" or "CIRCLE" (ezdxf); GDAL's geometry name otherwise
  std::string layer;
  int colour = 0;  // ezdxf only
  std::vector<point3D> points;
  double radius = 0;
};

struct DxfReading {
  std::string version;
  int measurement = -1;
  std::vector<std::string> errors;
  std::map<std::string, int> layers;  // name and colour
  std::vector<ReadEntity> entities;

  std::map<std::string, int> CountByLayer() const;
};

// The file read by ezdxf under Debian's /usr/bin/python3, audited. A reader that cannot be run or
// rejects the file fails the assertion with its own words.
::testing::AssertionResult ReadWithEzdxf(const std::string& path, DxfReading& reading);
// The file read by GDAL's DXF driver through ogrinfo.
::testing::AssertionResult ReadWithGdal(const std::string& path, DxfReading& reading);

}  // namespace tarvix::testing
