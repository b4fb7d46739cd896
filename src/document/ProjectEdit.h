#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/KMarker.h"

namespace tarvix {

class KRadarProfile;
class KTarvixProject;

// One marker inserted at, removed from or replaced at `index` of a profile's markers.
struct MarkerEdit {
  enum class Kind { Insert, Remove, Replace };
  Kind kind = Kind::Replace;
  KRadarProfile* profile = nullptr;
  std::size_t index = 0;
  KMarker before;  // what Remove and Replace take away
  KMarker after;   // what Insert and Replace put there
};

// The first arrival ("ZeroLevel") moved.
struct LevelChange {
  int before = 0;
  int after = 0;
};

// An edit of the interpretation: markers inserted, removed or replaced, in order, and the first
// arrival moved. It applies either way, so that it can be undone and redone, and it names
// itself for the Edit menu ("Move Marker").
struct ProjectEdit {
  std::string name;
  std::vector<MarkerEdit> markers;
  std::optional<LevelChange> firstArrival;

  bool Empty() const { return markers.empty() && !firstArrival; }
  // Drops the parts that leave everything as it was.
  void DropNoChanges();
  // Markers came or went, so every global index after them moved.
  bool InsertsOrRemoves() const;
  // The project's files differ by it: a marker's visibility and the first arrival are not
  // stored in them.
  bool ChangesProject() const;
  // Whether it can be applied to the project as it stands: its profiles are the project's and
  // each index lies within their markers when its turn comes.
  bool Fits(const KTarvixProject& project, bool forward) const;
  // Forward applies the edit, backward takes it back.
  void Apply(bool forward) const;
  // A later edit joins this one (a run of markers inserted by one drag).
  void Append(const ProjectEdit& later);
};

}  // namespace tarvix
