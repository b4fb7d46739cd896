#pragma once
#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "viewstate/DisplayedProfiles.h"

namespace tarvix {

class KMarker;
class KRadarProfile;

// A client point as a place in the profiles: its band, the display trace g (the trace itself in a
// forward band: display column plus the band's shift) and the sample.
struct BandPlace {
  int band = 0;
  int g = 0;
  int sample = 0;
  bool insideProfile = false;  // 0 <= g < the band's traces
};

// Where the displayed profiles stand in the client area: the image rectangle cut into one band
// per profile, top band first, each `bandHeight` rows high, of which the last two rows part it
// from the next. The paint, the hit tests and the tools all place things by it.
struct BandLayout {
  std::vector<DisplayedProfile> bands;
  Rect image;
  int bandHeight = 0;

  // No bands when the image has no room for a row of each.
  static BandLayout Of(std::vector<DisplayedProfile> bands, const Rect& image);

  bool Empty() const { return bands.empty(); }
  int Count() const { return static_cast<int>(bands.size()); }
  const DisplayedProfile& operator[](int k) const { return bands[static_cast<std::size_t>(k)]; }
  int Top(int k) const { return image.top + k * bandHeight; }
  // The rows band k draws: the image's width across and bandHeight − 2 rows down.
  Rect Band(int k) const;
  // The band showing the profile, or -1.
  int BandOf(const KRadarProfile* profile) const;

  // Where the paint draws a marker of band k, in client pixels, or none when it is not drawn:
  // hidden, or its column or row outside the band (the right edge of the image still counts).
  std::optional<Point> MarkerPoint(int k, const KMarker& marker, int firstColumn, int firstSample) const;
  // The place of a client point: the first band whose end lies below it (the last band for
  // points below every band).
  BandPlace PlaceAt(Point point, int firstColumn, int firstSample) const;
};

}  // namespace tarvix
