// tarvix-cli new, layout and geometry: projects built and their baselines laid out with the
// Project Manager's and the geometry dialogs' own code, driven by the command line.

#include <cmath>
#include <iostream>
#include <optional>

#include "CliSession.h"
#include "Commands.h"
#include "ModelJson.h"
#include "document/CAdvDlg.h"
#include "document/CProjMngr.h"
#include "document/CPropDlg.h"
#include "document/CTarvixDoc.h"
#include "document/HeadlessDocumentHost.h"
#include "model/FileCopy.h"
#include "settings/TextHelpers.h"

namespace tarvix::cli {

namespace {

using Group = std::vector<std::string>;

// The profile groups of `new`: each "--baseline" or "--gps" takes the words after it up to the
// next option; every other word is left for the command line.
struct ProfileGroups {
  // One group per --baseline, in command-line order; each becomes one baseline of the new project.
  std::vector<Group> baselines;
  // Empty when --gps is absent; present but empty when --gps has no profiles after it.
  std::optional<Group> gps;
  std::vector<std::string> rest;
};

std::optional<ProfileGroups> SplitGroups(const std::vector<std::string>& words, std::string& error) {
  ProfileGroups groups;
  // The group that following plain words join; null after any other option, so a plain word there
  // goes to rest.
  Group* open = nullptr;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--baseline") {
      open = &groups.baselines.emplace_back();
    } else if (word == "--gps") {
      if (groups.gps) {
        error = "--gps is given once";
        return std::nullopt;
      }
      open = &groups.gps.emplace();
    } else if (word.rfind("--", 0) == 0) {
      // Any other option closes the open group, so in "a.tvx --baseline p1 --set X=1 p2" p2 lands
      // in rest and later counts as a second positional.
      open = nullptr;
      groups.rest.push_back(word);
      // --set keeps its value with it, even a value that begins with --.
      if (word == "--set" && i + 1 < words.size()) groups.rest.push_back(words[++i]);
    } else if (open) {
      // Absolute now, as the command line makes its paths, before the project's folder is entered.
      open->push_back(AbsolutePath(ProfileBasePath(word)));
    } else {
      groups.rest.push_back(word);
    }
  }
  // Empty groups pass this check; RunNew refuses them.
  if (groups.gps && !groups.baselines.empty()) {
    error = "a project has baselines or GPS profiles, not both";
    return std::nullopt;
  }
  return groups;
}

// Reports the reason, then prints the session's messages with no project; the printer's result is
// the exit status.
int Refused(const std::string& reason, const SilentUserInterface& ui) {
  std::cerr << "tarvix-cli: " << reason << "\n";
  return PrintProjectResult(nullptr, ui.Messages());
}

// "X,Y" into two numbers; false when it is not that.
bool ParsePair(const std::string& text, double& x, double& y) {
  // For example "3.5,-2" gives 3.5 and -2, while "3.5", "nan,1" and "inf,0" are refused.
  const auto comma = text.find(',');
  return comma != std::string::npos && ParseDouble(text.substr(0, comma), x) &&
         ParseDouble(text.substr(comma + 1), y) && std::isfinite(x) && std::isfinite(y);
}

bool ParseNumber(const std::string& text, double& value) {
  return ParseDouble(text, value) && std::isfinite(value);
}

// A project's baseline chosen by its 1-based number; the reason when there is none such.
std::optional<std::string> ChooseBaseline(CTarvixDoc& document, int number) {
  // Checked first, so a GPS project gets this reason whatever number is given.
  if (document.project.IsGPSProject()) return "a GPS project has no baselines to lay out";
  const int count = static_cast<int>(document.project.sets.size());
  // For example with 3 sets, --baseline 2 selects set index 1 and --baseline 4 is refused naming
  // the count 3.
  if (number < 1 || number > count)
    return "--baseline " + std::to_string(number) + ": the project has " + std::to_string(count) +
           " baseline(s)";
  document.state.currentSet = number - 1;
  return std::nullopt;
}

// The command's project written where it was read from, and printed.
int SaveAndPrint(CTarvixDoc& document, const std::string& path, const SilentUserInterface& ui) {
  // The project is printed only when the save succeeded; otherwise just the messages.
  const bool saved = document.OnSaveDocument(path);
  return PrintProjectResult(saved ? &document.project : nullptr, ui.Messages());
}

}  // namespace

int RunNew(const std::vector<std::string>& words) {
  std::string error;
  // Groups are split off before parsing, so the parser sees only the project path and the other
  // options.
  const auto groups = SplitGroups(words, error);
  if (!groups) return UsageError(error);
  auto line = CommandLine::Parse(groups->rest, {}, {}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1 || !IsProjectPath(line->positional[0]))
    return UsageError("new takes one PROJECT.tvx and its profiles after --baseline or --gps");
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);

  const std::string& path = line->positional[0];
  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  document.project.basePath = WithoutExtension(path);
  CProjMngr manager(document, document.project.basePath, CProjMngr::kNewProject);
  // The dialog code is driven in the order a user would drive it: initialised first, then the
  // type, baselines and profiles, then OK.
  manager.OnInitDialog();
  std::vector<Group> baselines = groups->baselines;
  // For GPS the type is switched and the single --gps group becomes the only group, so the loop
  // below opens no baselines.
  if (groups->gps) {
    manager.OnProjectTypeChosen(true);
    baselines = {*groups->gps};
  }
  if (baselines.empty()) return Refused("new needs the profiles of the project", session.ui());
  for (const auto& group : baselines) {
    if (group.empty()) return Refused("--baseline or --gps without profiles", session.ui());
    // Each --baseline group first opens a new baseline, then its profiles are added to it.
    if (!groups->gps) manager.OnAddBaseline();
    if (!manager.AddProfiles(group)) return Refused("a profile could not be added", session.ui());
  }
  // AcceptNewProject runs only if OnOK succeeded; either failing ends the command before anything
  // is saved.
  if (!manager.OnOK() || !document.AcceptNewProject(manager.projectFolder))
    return Refused("the project could not be made", session.ui());
  return SaveAndPrint(document, path, session.ui());
}

int RunLayout(const std::vector<std::string>& words) {
  std::string error;
  auto line =
      CommandLine::Parse(words, {"baseline", "interval"}, {"left", "alternate", "no-equal-interval"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1) return UsageError("layout takes one PROJECT.tvx");
  const auto baseline = line->IntOption("baseline", error);
  if (!baseline) return UsageError(error);
  // The dialog object is filled from the command line instead of from a window; --interval is
  // parsed straight into it.
  CAdvDlg dialog;
  // A missing, non-numeric or infinite --interval is a usage error, reported before any project is
  // opened.
  if (!line->options.count("interval") || !ParseNumber(line->options.at("interval"), dialog.interval))
    return UsageError("layout needs --interval D, a distance in the display unit");
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);

  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  if (!OpenDocument(document, line->positional[0], session.ui())) return kFailed;
  if (const auto refusal = ChooseBaseline(document, *baseline)) return Refused(*refusal, session.ui());
  dialog.equalInterval = !line->flags.count("no-equal-interval");
  if (line->flags.count("left"))
    dialog.ChooseLeft();
  else
    dialog.ChooseRight();
  dialog.everySecondOpposite = line->flags.count("alternate") != 0;
  if (!document.ApplyBaselineLayout(dialog)) return Refused("the baseline has no profiles", session.ui());
  return SaveAndPrint(document, line->positional[0], session.ui());
}

int RunGeometry(const std::vector<std::string>& words) {
  std::string error;
  auto line =
      CommandLine::Parse(words, {"baseline", "profile", "start", "stop", "distance", "angle", "crossing"},
                         {"shift-following", "recalculate-directions", "alternate"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1) return UsageError("geometry takes one PROJECT.tvx");
  const auto baseline = line->IntOption("baseline", error);
  if (!baseline) return UsageError(error);
  const auto profile = line->IntOption("profile", error);
  if (!profile) return UsageError(error);
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);
  // --shift-following takes effect by answering yes to the questions put to the session.
  if (line->flags.count("shift-following")) session.AnswerYes();

  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  if (!OpenDocument(document, line->positional[0], session.ui())) return kFailed;
  if (const auto refusal = ChooseBaseline(document, *baseline)) return Refused(*refusal, session.ui());
  // Stored 0-based, e.g. --profile 3 gives 2; no dialog comes back when the baseline has no such
  // profile.
  document.state.firstProfile = *profile - 1;
  auto dialog = document.ProfilePropertiesDialog();
  if (!dialog)
    return Refused("--profile " + std::to_string(*profile) + ": the baseline has no such profile",
                   session.ui());
  const auto& options = line->options;
  // Fields whose option is absent keep the values the dialog was made with.
  if (options.count("start") && !ParsePair(options.at("start"), dialog->startX, dialog->startY))
    return UsageError("--start takes X,Y");
  if (options.count("stop") && !ParsePair(options.at("stop"), dialog->endX, dialog->endY))
    return UsageError("--stop takes X,Y");
  // Each number is parsed as a double, refused when not finite, and narrowed to the dialog's float
  // field.
  for (const auto& [name, field] : {std::pair<const char*, float*>{"distance", &dialog->distanceToStart},
                                    {"angle", &dialog->angle},
                                    {"crossing", &dialog->crossingDistance}}) {
    double value = 0;
    if (!options.count(name)) continue;
    if (!ParseNumber(options.at(name), value))
      return UsageError(std::string("--") + name + " takes a number");
    *field = static_cast<float>(value);
  }
  // Always assigned, so an absent flag turns recalculation off; --alternate by contrast can only
  // switch every-second-opposite on.
  dialog->recalculateDirections = line->flags.count("recalculate-directions") != 0;
  if (line->flags.count("alternate")) dialog->everySecondOpposite = true;
  // If the dialog refuses, only the messages are printed and nothing is applied or saved.
  if (!dialog->OnOK()) return PrintProjectResult(nullptr, session.ui().Messages());
  document.ApplyProfileProperties(*dialog);
  return SaveAndPrint(document, line->positional[0], session.ui());
}

}  // namespace tarvix::cli
