/*
 * Applies and takes back recorded marker edits and first-arrival changes. Each MarkerEdit
 * addresses a position in one profile's marker vector, so each edit depends on the ones before it.
 * Forward runs them in order and backward in reverse. Fits replays the same order against the
 * sizes alone, so that every index can be checked before Apply touches the markers.
 */
#include "document/ProjectEdit.h"

#include <algorithm>
#include <map>

#include "model/KTarvixProject.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

// Only these fields are compared; a marker's visibility is left out.
bool SameStoredMarker(const KMarker& a, const KMarker& b) {
  return a.trace == b.trace && a.sample == b.sample && a.type == b.type && a.comment == b.comment;
}

void ApplyOne(const MarkerEdit& edit, bool forward) {
  auto& items = edit.profile->markers.items;
  const auto at = items.begin() + static_cast<std::ptrdiff_t>(edit.index);
  using Kind = MarkerEdit::Kind;
  if (edit.kind == Kind::Replace) {
    *at = forward ? edit.after : edit.before;
  } else if ((edit.kind == Kind::Insert) == forward) {
    items.insert(at, forward ? edit.after : edit.before);
  } else {
    items.erase(at);
  }
}

}  // namespace

void ProjectEdit::DropNoChanges() {
  std::erase_if(markers, [](const MarkerEdit& edit) {
    return edit.kind == MarkerEdit::Kind::Replace && SameStoredMarker(edit.before, edit.after) &&
           edit.before.visible == edit.after.visible;
  });
  // A first arrival that ends where it started is dropped too.
  if (firstArrival && firstArrival->before == firstArrival->after) firstArrival.reset();
}

bool ProjectEdit::InsertsOrRemoves() const {
  for (const auto& edit : markers)
    if (edit.kind != MarkerEdit::Kind::Replace) return true;
  return false;
}

bool ProjectEdit::ChangesProject() const {
  for (const auto& edit : markers)
    if (edit.kind != MarkerEdit::Kind::Replace || !SameStoredMarker(edit.before, edit.after)) return true;
  return false;
}

bool ProjectEdit::Fits(const KTarvixProject& project, bool forward) const {
  std::map<const KRadarProfile*, std::size_t> sizes;
  for (const auto& set : project.sets)
    for (const auto& profile : set->profiles) sizes[profile.get()] = profile->markers.items.size();
  const auto fits = [&](const MarkerEdit& edit) {
    const auto size = sizes.find(edit.profile);
    if (size == sizes.end()) return false;
    const bool inserts =
        edit.kind == MarkerEdit::Kind::Insert ? forward : edit.kind == MarkerEdit::Kind::Remove && !forward;
    // Example: a profile holding 3 markers takes an insert at index 0 to 3, but a replace or a
    // removal only at 0 to 2; the tracked size then grows or shrinks for the next edit.
    if (edit.index > size->second || (!inserts && edit.index == size->second)) return false;
    if (edit.kind != MarkerEdit::Kind::Replace) size->second = inserts ? size->second + 1 : size->second - 1;
    return true;
  };
  if (forward) return std::all_of(markers.begin(), markers.end(), fits);
  return std::all_of(markers.rbegin(), markers.rend(), fits);
}

void ProjectEdit::Apply(bool forward) const {
  if (forward) {
    for (const auto& edit : markers) ApplyOne(edit, true);
  } else {
    for (auto edit = markers.rbegin(); edit != markers.rend(); ++edit) ApplyOne(*edit, false);
  }
  // The first arrival lives in the global settings, not in the project.
  if (firstArrival) App().settings.ZeroLevel = forward ? firstArrival->after : firstArrival->before;
}

void ProjectEdit::Append(const ProjectEdit& later) {
  markers.insert(markers.end(), later.markers.begin(), later.markers.end());
  if (!later.firstArrival) return;
  // The joined edit keeps the earliest before and the latest after, so a single undo returns to
  // the level before the whole run.
  if (firstArrival)
    firstArrival->after = later.firstArrival->after;
  else
    firstArrival = later.firstArrival;
}

}  // namespace tarvix
