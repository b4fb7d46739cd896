/*
 * Turns a click or a hover point on the map into a selection, a place in the profile view, or a
 * marker tool tip. Each walk runs over the sets, profiles and markers in the same order as the
 * painter, so a running count gives the global marker index that the marker list and the display
 * state use. Markers are hit-tested in screen pixels through the transform, and profiles by their
 * distance in world units.
 */
#include "sitemap/MapPicking.h"

#include <cctype>
#include <cmath>

#include "model/KTarvixProject.h"
#include "viewstate/DisplayState.h"
#include "viewstate/DisplayedProfiles.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix {

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// A square reaching `reach` pixels each way from the point.
Rect ReachOf(Point point, int reach) {
  return {point.x - reach, point.y - reach, point.x + reach, point.y + reach};
}

bool SelectAt(KTarvixProject& project, DisplayState& state, MarkerListModel& markers,
              const MapTransform& transform, Point click, bool keepSelection) {
  if (!keepSelection) {
    state.ClearMarkerSelection();
    markers.SelectMarker(-1, false);
  }
  // A marker counts as hit when its pixel lies within 4 pixels of the click.
  const Rect box = ReachOf(click, 4);
  const point3D world = transform.ScreenToWorld(click);
  bool hitMarker = false;
  bool nearestFound = false;
  double nearest = 0;
  int global = 0;
  for (std::size_t s = 0; s < project.sets.size(); ++s) {
    const auto& profiles = project.sets[s]->profiles;
    for (std::size_t p = 0; p < profiles.size(); ++p) {
      KRadarProfile& profile = *profiles[p];
      const int index = static_cast<int>(p);
      bool taken = false;
      for (auto& marker : profile.markers.items) {
        const int g = global++;
        // Only the first visible marker hit in each profile is taken; the count still advances for
        // every marker.
        if (taken || marker.visible == 0 ||
            !box.Contains(transform.WorldToScreen(profile.GetTracePosition(marker.trace))))
          continue;
        markers.SelectMarker(g, false);
        state.selectedMarker = g;
        state.selectedMarkerRef = &marker;
        state.selectedProfile = index;
        taken = hitMarker = true;
      }
      // Every profile is measured, whether or not a marker was hit; on equal distances the earlier
      // profile stays. Since this runs after the marker loop, it can overwrite the selected
      // profile index that the marker set.
      const double distance = std::fabs(profile.DistanceToPoint(world));
      if (!nearestFound || distance < nearest) {
        nearestFound = true;
        nearest = distance;
        state.currentSet = static_cast<int>(s);
        state.selectedProfile = state.firstProfile = index;
      }
    }
  }
  return hitMarker;
}

std::optional<ProfilePlace> ClickedPlace(KTarvixProject& project, const DisplayState& state,
                                         const MapTransform& transform, Point click, bool hitMarker,
                                         int maxProfile) {
  const auto shown = DisplayedProfiles(project, state, maxProfile);
  // No profile is shown in the profile view, so there is no place to go to.
  if (shown.empty()) return std::nullopt;
  if (hitMarker) {
    const MarkerPlace hit = FindMarker(project, state.selectedMarker);
    // A hit marker is used only when its profile is one of those shown; otherwise the nearest
    // trace is used.
    for (const auto& band : shown)
      if (hit.marker && band.profile == hit.profile)
        return ProfilePlace{hit.profile, hit.marker->trace, hit.marker->sample, hit.global};
  }
  // The trace whose pixel lies nearest the click, as the user sees the track.
  const KRadarProfile* profile = shown.front().profile;
  std::vector<point3D> positions;
  const int count = profile->GetTracePositions(positions, 0, profile->header.lastTrace);
  // No sample and global -1: the place comes from no marker.
  ProfilePlace place{profile, 0, std::nullopt, -1};
  // Squared pixel distances are kept in long long; on a tie the lower trace stays, and with no
  // positions the place stays at trace 0.
  long long nearest = -1;
  for (int trace = 0; trace < count; ++trace) {
    const Point at = transform.WorldToScreen(positions[static_cast<std::size_t>(trace)]);
    const long long dx = at.x - click.x;
    const long long dy = at.y - click.y;
    const long long distance = dx * dx + dy * dy;
    if (nearest < 0 || distance < nearest) {
      nearest = distance;
      place.trace = trace;
    }
  }
  return place;
}

std::optional<MapToolTip> ToolTipIn(const KTarvixProject& project, const MapTransform& transform,
                                    const Rect& box) {
  std::optional<MapToolTip> tip;
  int global = 0;
  // Within a profile the first commented, visible marker in the box is taken; a later profile's
  // match replaces it, so the last profile with a match gives the tip.
  for (const auto& set : project.sets)
    for (const auto& profile : set->profiles) {
      bool taken = false;
      for (const auto& marker : profile->markers.items) {
        const int g = global++;
        if (taken || marker.visible == 0 || marker.comment.empty()) continue;
        const Point at = transform.WorldToScreen(profile->GetTracePosition(marker.trace));
        if (!box.Contains(at)) continue;
        tip = MapToolTip{g, at, UpperCase(marker.comment)};
        taken = true;
      }
    }
  return tip;
}

}  // namespace tarvix
