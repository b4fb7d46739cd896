/*
 * Reads and writes the project file: a line-by-line list of baselines with their profiles (version
 * 1), or one list of GPS profiles (version 2). Read walks the file through ProjectValues, which
 * keeps the first damage found and stops at truncation. It adds each profile to a
 * KRadarProfileSet, and a profile that does not load stays there as a KUnloadedProfile with its
 * file position. Write puts loaded and unloaded entries back in file order through ForEachEntry,
 * saves each loaded profile's markers and the filter settings, and collects every file that
 * failed. Merge brings another baseline project's profiles into this project's directory.
 */
#include "model/KTarvixProject.h"

#include <algorithm>
#include <optional>

#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "filters/FiltersFilePath.h"
#include "filters/ScopedFilterList.h"
#include "model/FileCopy.h"
#include "model/KBaseLineProfile.h"
#include "model/ProjectFileReader.h"
#include "model/SafeFileWriter.h"
#include "model/TextLines.h"
#include "platform/UserInterface.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"

namespace tarvix {

namespace {

void ShowWarning(const std::string& text) {
  App().ui.ShowMessage({text, "Warning", MessageIcon::Warning, MessageButtons::Ok});
}

// Uses the same flag KRadarProfile uses to choose its extension, so the coordinates message names
// the data file a GPS profile read.
std::string CurrentDataExtension() { return App().is32BitData ? ".rd7" : ".rd3"; }

// Three decimals, left-aligned and padded to 13 characters: 2.5 gives "2.500" followed by eight
// spaces.
std::string F3(double value) { return Format("%-13.3f", value); }

// The name a profile is listed under: its data file's name without folder and extension.
std::string ProfileName(const KRadarProfile& profile) {
  return FileNameOfPath(WithoutExtension(profile.GetDataPath()));
}

// The values of a project file by position, noting the first place where the file proves damaged.
class ProjectValues {
 public:
  explicit ProjectValues(ProjectFileReader& reader) : in(reader) {}

  // A value that is missing makes `where` the damage: the file ends there, or the value is not a number.
  double Number(std::size_t keyLength, const char* key, const std::string& where) {
    // keyLength is the length of the key as Write writes it, colon included: 8 for "START_X:", 12
    // for "X_DIST2BASE:".
    const auto value = in.KeyedDouble(keyLength);
    if (!value) Missing(key, where);
    // A missing value reads as 0, so the entry is still filled and reading goes on unless the file
    // has ended.
    return value.value_or(0);
  }
  std::optional<int> Count(std::size_t keyLength, const char* key, const std::string& where) {
    auto value = in.KeyedInt(keyLength);
    // A negative count is damage too; nullopt makes the caller's loop read no entries.
    if (!value || *value < 0) {
      Missing(key, where);
      return std::nullopt;
    }
    return value;
  }
  // The file ended before an entry that its counts promised.
  bool EndsBefore(const std::string& text) {
    if (!in.AtEnd()) return false;
    Note(text);
    return true;
  }
  void Note(const std::string& text) {
    // Only the first damage is kept, so the message names where the file first went wrong.
    if (damage.empty()) damage = text;
  }
  bool Truncated() const { return truncated_; }

  ProjectFileReader& in;
  std::string damage;

 private:
  void Missing(const char* key, const std::string& where) {
    // Running out of lines sets truncated_, which makes the readers stop; an unreadable value
    // before the end lets them continue.
    if (in.AtEnd()) {
      truncated_ = true;
      Note("it ends inside " + where);
    } else {
      Note(std::string("the ") + key + " value of " + where + " cannot be read");
    }
  }
  bool truncated_ = false;
};

// Reads baselines and their profiles. A profile that does not load is kept in its set, unloaded.
void ReadBaselineSets(ProjectValues& values, const std::string& directory, KTarvixProject& project) {
  // 20 and 19 are the lengths of "NUMBER_OF_BASELINES:" and "NUMBER_OF_PROFILES:"; a missing count
  // reads no baselines.
  const auto baselines = values.Count(20, "NUMBER_OF_BASELINES", "the project");
  for (int i = 1; baselines && i <= *baselines; ++i) {
    // Example: three listed and the file ending after the second gives "it lists 3 baselines but
    // ends after 2".
    if (values.EndsBefore(Format("it lists %d baselines but ends after %d", *baselines, i - 1))) return;
    values.in.SkipLine();  // "BASELINE:"
    const std::string where = "baseline " + std::to_string(i);
    const point3D start{values.Number(8, "START_X", where), values.Number(8, "START_Y", where), 0};
    const point3D stop{values.Number(7, "STOP_X", where), values.Number(7, "STOP_Y", where), 0};
    const auto profiles = values.Count(19, "NUMBER_OF_PROFILES", where);
    // A baseline whose header was cut off adds no set.
    if (values.Truncated()) return;
    // The set is added before its profiles, so a baseline whose profiles all fail keeps its place.
    project.sets.push_back(std::make_unique<KRadarProfileSet>());
    KRadarProfileSet& set = *project.sets.back();
    for (int j = 0; profiles && j < *profiles; ++j) {
      if (values.EndsBefore("it ends inside " + where)) return;
      KUnloadedProfile entry;
      // Its index within this baseline, which ForEachEntry uses on save to put the entry back
      // among the loaded profiles.
      entry.position = static_cast<std::size_t>(j);
      entry.name = values.in.NameLine();
      entry.baselineStart = start;
      entry.baselineStop = stop;
      entry.xLength = values.Number(9, "X_LENGTH", where);
      entry.xAngle = values.Number(8, "X_ANGLE", where);
      entry.xDist2Base = values.Number(12, "X_DIST2BASE", where);
      // An entry cut off by the end of the file is neither loaded nor kept, as its values are
      // incomplete.
      if (values.Truncated()) return;
      // Passing &entry.problem keeps AddBaseLineProfile silent; the text waits for the single
      // summary message.
      if (!set.AddBaseLineProfile(directory + entry.name, start, stop, entry.xLength, entry.xAngle,
                                  entry.xDist2Base, &entry.problem))
        set.unloaded.push_back(std::move(entry));
    }
  }
}

// Reads the GPS profiles. A profile that does not load, or has no coordinates, is kept unloaded.
void ReadGpsSet(ProjectValues& values, const std::string& directory, KTarvixProject& project) {
  // The one GPS set is added even when empty, so sets[0] exists after reading a version-2 file.
  project.sets.push_back(std::make_unique<KRadarProfileSet>());
  if (values.in.AtEnd()) return;  // an empty GPS project is the version line alone
  const auto profiles = values.Count(19, "NUMBER_OF_PROFILES", "the project");
  KRadarProfileSet& set = *project.sets.back();
  for (int j = 0; profiles && j < *profiles; ++j) {
    if (values.EndsBefore(Format("it lists %d profiles but ends after %d", *profiles, j))) return;
    KUnloadedProfile entry;
    entry.position = static_cast<std::size_t>(j);
    entry.name = values.in.NameLine();
    const std::string basePath = directory + entry.name;
    const int added = set.AddGPSProfile(basePath, &entry.problem);
    // Code 2 means header and data loaded but coordinates did not; Load left problem empty then,
    // so the text is set here.
    if (added == 2)
      entry.problem = "Can not find file with coordinates for " + basePath + CurrentDataExtension();
    if (added != 0) set.unloaded.push_back(std::move(entry));
  }
}

// One message for everything that did not load: where the file is damaged and each profile left out.
void ShowLoadProblems(const KTarvixProject& project, const std::string& fileName) {
  std::string problems;
  std::size_t count = 0;
  for (const auto& set : project.sets)
    for (const auto& entry : set->unloaded) {
      std::string problem = entry.problem;
      // Each problem becomes one line of the list, as a Refusal text puts the system's reason on a
      // line of its own.
      std::replace(problem.begin(), problem.end(), '\n', ' ');
      problems += "\n" + problem;
      ++count;
    }
  if (project.damage.empty() && count == 0) return;
  std::string text;
  if (!project.damage.empty())
    text = fileName + " is damaged: " + project.damage +
           ".\nWhat could be read is open; saving asks before it replaces the file.";
  if (count > 0) {
    if (!text.empty()) text += "\n\n";
    text += Counted(count, "profile") + " of " + fileName + " could not be loaded:" + problems + "\n\n" +
            (count == 1 ? "It stays" : "They stay") + " in the project file and " +
            (count == 1 ? "is" : "are") + " saved back unchanged.";
  }
  ShowWarning(text);
}

// The set's entries in file order: its loaded profiles with the unloaded ones back in their places.
template <typename OnProfile, typename OnUnloaded>
void ForEachEntry(const KRadarProfileSet& set, OnProfile onProfile, OnUnloaded onUnloaded) {
  auto next = set.unloaded.begin();
  std::size_t position = 0;
  for (const auto& profile : set.profiles) {
    // Unloaded entries whose file position has been reached come out before the next loaded
    // profile. Example: loaded A and B with unloaded entries at 1 and 2 give A, 1, 2, B. With <=
    // an entry whose position was already passed still comes out here.
    for (; next != set.unloaded.end() && next->position <= position; ++next, ++position) onUnloaded(*next);
    onProfile(*profile);
    ++position;
  }
  // Entries after every loaded profile, or in a set with none loaded, come out here.
  for (; next != set.unloaded.end(); ++next) onUnloaded(*next);
}

}  // namespace

bool KTarvixProject::Read(const std::string& path) {
  const std::string directory = DirectoryOfPath(path);
  basePath = WithoutExtension(path);
  ProjectFileReader in(path);
  // A file that does not open leaves the current sets and damage untouched.
  if (!in.IsOpen()) return false;
  sets.clear();
  damage.clear();
  ProjectValues values(in);
  // "VERSION:" is 8 characters; a missing or unreadable version reads as 0, and no sets are read.
  version = in.KeyedInt(8).value_or(0);  // "VERSION:"
  if (version == 1)
    ReadBaselineSets(values, directory, *this);
  else if (version == 2)
    ReadGpsSet(values, directory, *this);
  damage = values.damage;
  // Runs before the version check; an unknown version leaves sets empty, so nothing loads then.
  LoadFilters();
  if (version != 1 && version != 2) return false;
  ShowLoadProblems(*this, FileNameOfPath(path));
  return true;
}

std::size_t KTarvixProject::UnloadedCount() const {
  std::size_t count = 0;
  for (const auto& set : sets) count += set->unloaded.size();
  return count;
}

bool KTarvixProject::Write() const {
  std::vector<std::string> failedFiles;
  return Write(failedFiles);
}

bool KTarvixProject::Write(std::vector<std::string>& failedFiles) const {
  // The project file is written through a SafeFileWriter whose Commit at the end decides its
  // success.
  SafeFileWriter out(basePath + ".tvx");
  auto line = [&out](const std::string& text) { out.WriteLine(text); };
  auto failed = [&failedFiles](const std::string& file) {
    // The filter settings are saved once per set; one failure is enough to name.
    if (std::find(failedFiles.begin(), failedFiles.end(), file) == failedFiles.end())
      failedFiles.push_back(file);
  };
  // Markers are written only for loaded profiles; an unloaded entry's marker file is left as it
  // is.
  auto markers = [&failed](const KRadarProfile& profile) {
    if (!profile.markers.Write()) failed(profile.markers.GetPath());
  };
  auto filters = [&](const KRadarProfileSet& set) {
    // The last profile only tells SaveFilters that the set has a loaded profile; for an empty set
    // nothing is saved.
    if (!SaveFilters(set.profiles.empty() ? nullptr : set.profiles.back().get())) failed(FiltersFilePath());
  };
  line("VERSION:" + std::to_string(version));
  if (version == 1) {
    line("NUMBER_OF_BASELINES:" + std::to_string(sets.size()));
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const auto& set = *sets[i];
      // A set without profiles keeps its place in the file with end points (0, 0).
      point3D start;
      point3D stop;
      if (!set.profiles.empty()) {
        const auto& first = static_cast<const KBaseLineProfile&>(*set.profiles.front());
        start = first.baselineStart;
        stop = first.baselineStop;
      } else if (!set.unloaded.empty()) {
        start = set.unloaded.front().baselineStart;
        stop = set.unloaded.front().baselineStop;
      }
      line("BASELINE:" + std::to_string(i + 1));
      line("START_X:" + F3(start.x));
      line("START_Y " + F3(start.y));
      line("STOP_X:" + F3(stop.x));
      line("STOP_Y:" + F3(stop.y));
      // Loaded and unloaded entries are both counted, matching what ForEachEntry writes, so
      // reading finds each of them.
      line("NUMBER_OF_PROFILES:" + std::to_string(set.profiles.size() + set.unloaded.size()));
      auto placement = [&line](const std::string& name, double xLength, double xAngle, double xDist2Base) {
        line(name);
        line("X_LENGTH:" + F3(xLength));
        line("X_ANGLE:" + F3(xAngle));
        line("X_DIST2BASE:" + F3(xDist2Base));
      };
      ForEachEntry(
          set,
          [&](const KRadarProfile& profile) {
            const auto& baseline = static_cast<const KBaseLineProfile&>(profile);
            placement(ProfileName(profile), baseline.xLength, baseline.xAngle, baseline.xDist2Base);
            markers(profile);
          },
          [&](const KUnloadedProfile& entry) {
            placement(entry.name, entry.xLength, entry.xAngle, entry.xDist2Base);
          });
      filters(set);
    }
  } else if (version == 2 && !sets.empty() && (!sets[0]->profiles.empty() || !sets[0]->unloaded.empty())) {
    const auto& set = *sets[0];
    line("NUMBER_OF_PROFILES:" + std::to_string(set.profiles.size() + set.unloaded.size()));
    ForEachEntry(
        set,
        [&](const KRadarProfile& profile) {
          line(ProfileName(profile));
          markers(profile);
        },
        [&](const KUnloadedProfile& entry) { line(entry.name); });
    filters(set);
  }
  // The project file's own failure goes first in the list, before any marker or filter file.
  if (!out.Commit()) failedFiles.insert(failedFiles.begin(), basePath + ".tvx");
  return failedFiles.empty();
}

bool KTarvixProject::WriteTo(const std::string& otherBasePath, std::vector<std::string>& failedFiles) {
  const std::string own = basePath;
  // Only the project file follows otherBasePath; markers still go to each profile's own marker
  // path, and basePath is restored after.
  basePath = otherBasePath;
  const bool ok = Write(failedFiles);
  basePath = own;
  return ok;
}

bool KTarvixProject::WriteTo(const std::string& otherBasePath) {
  std::vector<std::string> failedFiles;
  return WriteTo(otherBasePath, failedFiles);
}

void KTarvixProject::Merge(const KTarvixProject& other) {
  if (other.version != version) {
    ShowWarning("It is not possible to merge project files with different version numbers");
    return;
  }
  // Only baseline projects merge; GPS projects with equal versions leave this one unchanged, with
  // no message.
  if (version != 1) return;
  const std::string directory = DirectoryOfPath(basePath);
  // Each set of the other project becomes a new set here; its unloaded entries are not carried
  // over.
  for (const auto& otherSet : other.sets) {
    sets.push_back(std::make_unique<KRadarProfileSet>());
    KRadarProfileSet& set = *sets.back();
    for (const auto& profile : otherSet->profiles) {
      const auto& baseline = static_cast<const KBaseLineProfile&>(*profile);
      // A profile already in this project's directory, compared as directory strings, is not
      // copied.
      if (DirectoryOfPath(profile->GetDataPath()) != directory && !profile->CopyTo(directory)) {
        ShowWarning("Cannot copy *.RD3 or *.RAD file.");
        continue;
      }
      // The profile loads again from its place in this directory; a failure is shown by
      // AddBaseLineProfile and the profile is left out.
      set.AddBaseLineProfile(directory + ProfileName(*profile), baseline.baselineStart, baseline.baselineStop,
                             baseline.xLength, baseline.xAngle, baseline.xDist2Base);
    }
  }
}

void KTarvixProject::RemoveSet(int index) {
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  sets.erase(sets.begin() + index);
}

void KTarvixProject::LoadFilters() const {
  // Filters load only when the first set holds a loaded profile.
  if (!sets.empty() && !sets.front()->profiles.empty()) FilterList().Load(FiltersFilePath());
}

bool KTarvixProject::SaveFilters(const KRadarProfile* profile) const {
  CFilterList& list = FilterList();
  // Saving needs a profile and a list with filters or edits; otherwise true is returned and no
  // file is touched.
  if (profile && (list.filterCount > 0 || list.edited)) return list.Save(FiltersFilePath());
  return true;
}

}  // namespace tarvix
