/*
 * Scaffolding for the map tests. MapFixture owns a TestApp, a stub host, a document, a counting
 * profile view and a map view, builds a project in memory, then shows and paints the map into a
 * RecordingCanvas. The host answers only with its marker list and turns window requests into
 * no-ops. The profile view records repaint requests and the last place shown. The expected order
 * is: add sets, profiles and markers, then call Show, then Paint.
 */
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/CTarvixDoc.h"
#include "document/DocumentHost.h"
#include "document/DocumentWindows.h"
#include "document/ProfileDocumentView.h"
#include "model/KBaseLineProfile.h"
#include "model/KGPSProfile.h"
#include "sitemap/CMapView.h"
#include "sitemap/MapCommands.h"
#include "support/RecordingCanvas.h"
#include "support/TestApp.h"
#include "viewstate/MarkerListModel.h"

namespace tarvix::testing {

// The program around a document, as far as the map needs it: the marker list, no windows.
class MapTestHost : public DocumentHost, public DocumentWindows {
 public:
  MarkerListModel markerList;
  MarkerListModel& MarkerList() override { return markerList; }
  DocumentWindows& Windows() override { return *this; }
  void AddToRecentFiles(const std::string&) override {}
  // No frame is ever created, so the document gets null whenever it asks for a map frame.
  MapFrame* CreateMapFrame(CTarvixDoc&) override { return nullptr; }
  void TileWindows() override {}
  void RefreshTitle() override {}
};

// Counts how often the document refreshed the profile views.
class CountingProfileView : public ProfileDocumentView {
 public:
  int refreshes = 0;
  void OnUpdate(ViewHint) override {}
  void OnInitialUpdate() override {}
  // Only RepaintNow is counted; OnUpdate and the other calls do nothing.
  void RepaintNow() override { ++refreshes; }
  bool ReloadTraceWindow() override { return true; }
  void SetupScrollBars() override {}
  void ToggleFilters() override {}
  // Keeps the last place the document asked to show, for tests to inspect.
  void ShowPlace(const ProfilePlace& place) override { shown = place; }
  std::optional<ProfilePlace> shown;
};

// A document with a project built in memory (no files) and a map over it.
struct MapFixture {
  explicit MapFixture(int version = 1) {
    // The version is set before the view is attached. The destructor detaches the same view before
    // any member is destroyed.
    doc.project.version = version;
    doc.AttachView(profileView);
  }
  ~MapFixture() { doc.DetachView(profileView); }

  KRadarProfileSet& Set(std::size_t index) {
    while (doc.project.sets.size() <= index) doc.project.sets.push_back(std::make_unique<KRadarProfileSet>());
    return *doc.project.sets[index];
  }

  // A baseline profile of `traces` traces `spacing` apart, crossing the baseline at xDist2Base.
  KBaseLineProfile& AddBaseline(std::size_t set, point3D start, point3D stop, double xDist2Base,
                                double xAngle, double xLength, int traces, double spacing = 0.1,
                                const std::string& name = "") {
    auto profile = std::make_unique<KBaseLineProfile>();
    profile->baselineStart = start;
    profile->baselineStop = stop;
    profile->xDist2Base = xDist2Base;
    profile->xAngle = xAngle;
    profile->xLength = xLength;
    // lastTrace holds the trace count, and every baseline profile here has 256 samples.
    profile->header.lastTrace = traces;
    profile->header.samples = 256;
    profile->header.distanceInterval = spacing;
    // Without a name, the path uses the number of profiles already in the project, across all sets
    // and kinds: the first profile added is line0, and a baseline added after one track is line1.
    profile->dataPath = "/survey/" + (name.empty() ? "line" + std::to_string(Count()) : name) + ".rd3";
    // The reference is taken before the move, since the unique_ptr is empty afterwards while the
    // set owns the profile.
    auto& added = *profile;
    Set(set).profiles.push_back(std::move(profile));
    return added;
  }

  struct Fix {
    int trace;
    double latitude;
    double longitude;
  };
  KGPSProfile& AddGps(int traces, const std::vector<Fix>& fixes, const std::string& name = "") {
    auto profile = std::make_unique<KGPSProfile>();
    profile->header.lastTrace = traces;
    profile->header.samples = 128;
    profile->dataPath = "/survey/" + (name.empty() ? "track" + std::to_string(Count()) : name) + ".rd3";
    for (const auto& fix : fixes)
      profile->coords.push_back(std::make_unique<CCoord>(CCoord{fix.trace, fix.latitude, fix.longitude, 0}));
    auto& added = *profile;
    // GPS tracks always go into set 0.
    Set(0).profiles.push_back(std::move(profile));
    return added;
  }

  static KMarker& AddMarker(KRadarProfile& profile, int trace, const std::string& comment = "", int type = 1,
                            bool visible = true) {
    KMarker marker;
    marker.trace = trace;
    marker.type = static_cast<std::int16_t>(type);
    marker.comment = comment;
    marker.visible = visible ? 1 : 0;
    profile.markers.items.push_back(marker);
    // Returns a reference into the items vector, which a later push_back on the same profile can
    // invalidate.
    return profile.markers.items.back();
  }

  // Aligns the profiles, fills the marker list and shows the map fitted in a window of this size.
  void Show(int width = 600, int height = 400) {
    // Alignment runs first, then the marker list is filled. OnSize runs before OnInitialUpdate, so
    // the first fit sees the given size.
    doc.ComputeAlignment(0);
    host.markerList.MarkersChanged(0, &doc);
    view.OnSize(width, height);
    view.OnInitialUpdate();
  }

  // Records one OnDraw with the view's current zoom and scroll.
  RecordingCanvas Paint() {
    RecordingCanvas canvas;
    view.OnDraw(canvas);
    return canvas;
  }

  int Count() const {
    int n = 0;
    // Sums the profiles over every set.
    for (const auto& set : doc.project.sets) n += static_cast<int>(set->profiles.size());
    return n;
  }

  TestApp app;
  MapTestHost host;
  // Members are built in declaration order, so the host exists before the document, and the
  // document and marker list exist before the view that takes them.
  CTarvixDoc doc{host};
  CountingProfileView profileView;
  CMapView view{doc, host.markerList};
};

}  // namespace tarvix::testing
