#pragma once
#include "document/CConvertDlg.h"
#include "geodesy/Geodesy.h"
#include "model/Point3D.h"

namespace tarvix {

// The first baseline put on the UTM grid from the geographic positions of its end points, and the
// project's local plan carried along with it: turned about the baseline's start and moved onto the
// grid, so distances along and across the baseline stay as they were measured.
class UtmBaseline {
 public:
  // `localStart` and `localStop`: the baseline's end points in the project's local metres.
  UtmBaseline(const CConvertDlg& positions, const point3D& localStart, const point3D& localStop);

  UtmCoordinate start;
  UtmCoordinate end;  // in its own zone, which the positions never use

  double GridLength() const;
  double LocalLength() const;
  // The two lengths differ by more than a metre.
  bool LengthsDisagree() const;
  // The end point lies in another zone or hemisphere than the start point.
  bool ZonesDiffer() const;
  // A local plan position on the grid: x easting, y northing, z kept.
  point3D ToGrid(const point3D& local) const;

 private:
  point3D localStart_;
  point3D localStop_;
  double cosine_ = 1;
  double sine_ = 0;
};

}  // namespace tarvix
