#pragma once
#include <optional>
#include <vector>

#include "model/CCoord.h"
#include "segy/SegyFile.h"

namespace tarvix {

// Where the traces of a SEG-Y file were recorded, from the coordinates of their headers: either
// longitude and latitude (coordinate units 2, seconds of arc, or 3, degrees) or lengths on a
// plane (units 1, or 0 as older files leave it, in metres or feet). Traces without coordinates,
// or of the other kind than the first trace with some, are left out. Only the first trace of
// every run at one place is kept, and the last trace with coordinates.
class SegyPositions {
 public:
  // `measurementSystem` is the binary header's: 2 for feet.
  explicit SegyPositions(int measurementSystem) : feet_(measurementSystem == 2) {}

  void Add(int trace, const SegyTraceHeader& header);

  bool Geographic() const { return geographic_.value_or(false); }
  // Metres between traces along the places; 0 when the traces have fewer than two.
  double TraceInterval() const;
  // GPS fixes at the places kept, by trace number from 0; none unless the places are geographic.
  std::vector<CCoord> Fixes() const;

 private:
  struct Place {
    int trace;
    double x;  // longitude in degrees, or metres east
    double y;  // latitude in degrees, or metres north
    double altitude;
  };
  // The places kept, ending with the last trace that had one.
  std::vector<Place> Kept() const;

  bool feet_;
  std::optional<bool> geographic_;
  std::vector<Place> places_;
  std::optional<Place> last_;
};

}  // namespace tarvix
