#include "dxf/CDXFObject.h"

#include <algorithm>

#include "dxf/CDXFWriterState.h"
#include "dxf/DxfReal.h"
#include "model/GpsPosition.h"
#include "model/KBaseLineProfile.h"
#include "model/KTarvixProject.h"
#include "model/MarkerDepth.h"
#include "model/SafeFileWriter.h"
#include "model/TextLines.h"
#include "settings/AppContext.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix {

namespace {

constexpr double kRadiusFactor = 0.1;  // metres per unit of the dialog's radius

// Every line of the file ends in CR LF.
void Put(std::string& out, const std::string& line) {
  out += line;
  out += "\r\n";
}

void PutHandle(std::string& out) { Put(out, std::to_string(DxfWriterState().NextHandle())); }

// The colour numbers of the first seven types' layers: layer j of 2..8 goes by j, except
// 4, 5, 6 and 7, which take 5, 7, 4 and 6.
int ClassicColour(int layer) {
  switch (layer) {
    case 4:
      return 5;
    case 5:
      return 7;
    case 6:
      return 4;
    case 7:
      return 6;
    default:
      return layer;
  }
}

// The further types' layers take colours of their own, 30, 50, ... 150.
int SlotColour(int slot) {
  if (slot < CDXFWriterState::kClassicSlots) return ClassicColour(slot + 2);
  return 30 + 20 * (slot - CDXFWriterState::kClassicSlots);
}

// The colour a circle carries: on the first seven types' layers the colour number the files have
// always held, on the further ones their layer's colour.
int CircleColour(int layer) {
  if (layer < 2 + 2 * CDXFWriterState::kClassicSlots) return ClassicColour(layer) - 2;
  return DxfWriterState().layers[static_cast<std::size_t>(layer)].colour;
}

void PutColour(std::string& out, int colour) {
  Put(out, " 62");
  Put(out, Format("%6d", colour));
}

// A point in the display unit, the first two values in the coordinate order; k is 0 for the
// first point or a centre and 1 for a line's second point.
void PutPoint(std::string& out, int k, const point3D& metres) {
  const double x = MetresToDisplay(metres.x);
  const double y = MetresToDisplay(metres.y);
  const bool northingFirst = DxfWriterState().coordOrder == 1;
  Put(out, Format("%12s%d", " 1", k));
  Put(out, FormatDxfReal(northingFirst ? y : x));
  Put(out, Format(" 2%d", k));
  Put(out, FormatDxfReal(northingFirst ? x : y));
  Put(out, Format(" 3%d", k));
  Put(out, FormatDxfReal(MetresToDisplay(metres.z)));
}

void PutEntityStart(std::string& out, const char* type, int layer, int colour) {
  Put(out, "  0");
  Put(out, type);
  Put(out, "  5");
  PutHandle(out);
  Put(out, "  8");
  Put(out, DxfWriterState().layers[static_cast<std::size_t>(layer)].name);
  PutColour(out, colour);
}

void PutLine(std::string& out, int layer, const point3D& from, const point3D& to) {
  PutEntityStart(out, "LINE", layer, layer == CDXFWriterState::kBaseLineLayer ? 1 : 5);
  PutPoint(out, 0, from);
  PutPoint(out, 1, to);
}

void PutCircle(std::string& out, int layer, const point3D& centre, double radius) {
  PutEntityStart(out, "CIRCLE", layer, CircleColour(layer));
  PutPoint(out, 0, centre);
  Put(out, " 40");
  Put(out, FormatDxfReal(MetresToDisplay(radius)));
  // The extrusion direction: circles lie flat.
  for (const char* line : {"210", "0", "220", "0", "230", "1"}) Put(out, line);
}

void PutEmptyTable(std::string& out, const char* name) {
  Put(out, "  0");
  Put(out, "TABLE");
  Put(out, "  2");
  Put(out, name);
  Put(out, "  5");
  PutHandle(out);
  Put(out, " 70");
  Put(out, "     0");
  Put(out, "  0");
  Put(out, "ENDTAB");
}

// GPS positions are drawn in metres: easting and northing in the point's own UTM zone.
point3D InPlanMetres(const KRadarProfile& profile, const point3D& position) {
  if (!profile.IsGPSProfile()) return position;
  const UtmCoordinate utm = UtmOf(position);
  return {utm.easting, utm.northing, position.z};
}

std::string Section(const std::string& content) {
  return "  0\r\nSECTION\r\n" + content + "  0\r\nENDSEC\r\n";
}

}  // namespace

CDXFObject::CDXFObject(const KTarvixProject& project, MarkerSelection selected, std::uint8_t content,
                       int radius, int coordOrder)
    : project_(project), selected_(std::move(selected)), content_(content), radius_(radius) {
  DxfWriterState().coordOrder = coordOrder;
}

bool CDXFObject::Write(const std::string& path) {
  BuildTypeList();
  NameMarkerLayers();
  SafeFileWriter file(path);
  if (!file.IsOpen()) return false;
  // One section after the other: the handles run through the file in order.
  file.Write(Section(Header()));
  file.Write(Section(Tables()));
  file.Write(Section("  2\r\nBLOCKS\r\n"));
  file.Write(Section(Entities()));
  file.Write("  0\r\nEOF\r\n");
  exportedTypes_.clear();
  return file.Commit();
}

void CDXFObject::BuildTypeList() {
  exportedTypes_.clear();
  ForEachMarker(project_, [&](const KRadarProfile&, const KMarker& marker, int global) {
    if (selected_(global) && SlotOf(marker.type) < 0) exportedTypes_.push_back(marker.type);
  });
}

int CDXFObject::SlotOf(int type) const {
  const auto found = std::find(exportedTypes_.begin(), exportedTypes_.end(), type);
  return found == exportedTypes_.end() ? -1 : static_cast<int>(found - exportedTypes_.begin());
}

void CDXFObject::NameMarkerLayers() const {
  auto& layers = DxfWriterState().layers;
  for (int slot = 0; slot < CDXFWriterState::kSlots; ++slot) {
    const bool used = slot < static_cast<int>(exportedTypes_.size());
    const int type = used ? exportedTypes_[static_cast<std::size_t>(slot)] : 0;
    const std::string& name = App().settings.StoredTypeName(type);
    for (const int depth : {1, 2}) {
      auto& layer = layers[static_cast<std::size_t>(CDXFWriterState::MarkerLayer(slot, depth))];
      if (!used) {
        layer = {};
      } else if (name.empty()) {
        layer = {Format("Markers - type #%d depth%d", type + 1, depth), SlotColour(slot)};
      } else {
        layer = {Format("Markers - %s depth%d", name.c_str(), depth), SlotColour(slot)};
      }
    }
  }
}

std::string CDXFObject::Header() const {
  std::string out;
  for (const char* line :
       {"  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$MEASUREMENT", "  70"})
    Put(out, line);
  Put(out, App().settings.Units == 1 ? "  0" : "  1");
  return out;
}

std::string CDXFObject::Tables() const {
  std::string out;
  Put(out, "  2");
  Put(out, "TABLES");
  PutEmptyTable(out, "VPORT");
  // An empty line type table; the readers need its name and end to find the tables after it.
  for (const char* line : {"  0", "TABLE", "  2", "LTYPE", " 70", "     0", "  0", "ENDTAB"}) Put(out, line);

  const auto& layers = DxfWriterState().layers;
  const auto listed =
      std::count_if(layers.begin(), layers.end(), [](const auto& l) { return !l.name.empty(); });
  for (const char* line : {"  0", "TABLE", "  2", "LAYER", " 70"}) Put(out, line);
  Put(out, Format("%6d", static_cast<int>(listed)));
  for (const auto& layer : layers) {
    if (layer.name.empty()) continue;
    Put(out, "  0");
    Put(out, "LAYER");
    Put(out, "  5");
    PutHandle(out);
    Put(out, "  2");
    Put(out, layer.name);
    Put(out, " 70");
    Put(out, "     0");
    Put(out, " 62");
    Put(out, "     " + std::to_string(layer.colour));
  }
  Put(out, "  0");
  Put(out, "ENDTAB");
  for (const char* table : {"STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"}) PutEmptyTable(out, table);
  return out;
}

std::string CDXFObject::Entities() const {
  std::string out;
  Put(out, "  2");
  Put(out, "ENTITIES");
  int global = 0;
  for (const auto& set : project_.sets) {
    // A baseline lives in its profiles: a set without any has none to draw.
    const auto* first =
        set->profiles.empty() ? nullptr : dynamic_cast<const KBaseLineProfile*>(set->profiles[0].get());
    if ((content_ & kBaselines) && !project_.IsGPSProject() && first)
      PutLine(out, CDXFWriterState::kBaseLineLayer, first->baselineStart, first->baselineStop);
    for (const auto& profile : set->profiles) {
      const int traces = profile->header.lastTrace;
      if ((content_ & kProfiles) && profile->IsGPSProfile()) {
        std::vector<point3D> track;
        profile->GetTracePositions(track, 0, traces);
        for (std::size_t i = 1; i < track.size(); ++i)
          PutLine(out, CDXFWriterState::kProfilesLayer, InPlanMetres(*profile, track[i - 1]),
                  InPlanMetres(*profile, track[i]));
      } else if ((content_ & kProfiles) && traces > 0) {
        PutLine(out, CDXFWriterState::kProfilesLayer, profile->GetTracePosition(0),
                profile->GetTracePosition(traces - 1));
      }
      AppendMarkers(out, *profile, global);
    }
  }
  return out;
}

void CDXFObject::AppendMarkers(std::string& out, const KRadarProfile& profile, int& global) const {
  for (const auto& marker : profile.markers.items) {
    const bool selected = selected_(global++);
    if (!selected || !(content_ & kMarkers)) continue;
    const point3D at = InPlanMetres(profile, profile.GetTracePosition(marker.trace));
    const double surface = at.z - profile.header.gpsHeight;
    const double radius = radius_ * kRadiusFactor;
    const int slot = SlotOf(marker.type);
    PutCircle(out, CDXFWriterState::MarkerLayer(slot, 1),
              {at.x, at.y, surface - MarkerDepth(profile, marker)}, radius);
    PutCircle(out, CDXFWriterState::MarkerLayer(slot, 2), {at.x, at.y, surface}, radius);
  }
}

}  // namespace tarvix
