/*
 * Maps each menu command id of the open project to two callbacks: one reports whether the command
 * is enabled or checked and, for Undo and Redo, its menu text, and the other runs it. The
 * constructor registers each command once and captures a pointer to the document, so the table
 * must not outlive that document. State calls the callback every time, so its answer follows the
 * document as it stands. Run checks the same state again and refuses an entry that is disabled or
 * has no run callback.
 */
#include "document/DocumentCommandTable.h"

#include "document/CTarvixDoc.h"

namespace tarvix {

namespace {
CommandState Enabled(bool enabled = true) { return {enabled, false}; }

std::string EditMenuText(const char* verb, const std::string& step, const char* keys) {
  // An empty step adds no space before the tab, so the verb runs straight into the shortcut.
  return std::string("&") + verb + (step.empty() ? "" : " " + step) + "\t" + keys;
}

}  // namespace

std::string UndoMenuText(const std::string& step) { return EditMenuText("Undo", step, "Ctrl+Z"); }

std::string RedoMenuText(const std::string& step) { return EditMenuText("Redo", step, "Ctrl+Y"); }

DocumentCommandTable::DocumentCommandTable(CTarvixDoc& doc) {
  using namespace command;
  CTarvixDoc* d = &doc;
  // Only one project is open at a time: the recent files wait until it is closed.
  for (int entry = 0; entry < kRecentFileCount; ++entry) Add(kRecentFile + entry, [] { return Enabled(false); }, nullptr);
  Add(kSave, [] { return Enabled(); }, [d] { d->DoFileSave(); });
  Add(kSaveAs, [] { return Enabled(); }, [d] { d->OnFileSaveAs(); });
  Add(kAddProject, [] { return Enabled(); }, [d] { d->OnAddProject(); });
  // The text is built fresh on every query, so it names the step Undo would take now; an empty
  // history gives a disabled "&Undo\tCtrl+Z".
  Add(kUndo, [d] { return CommandState{d->History().CanUndo(), false, UndoMenuText(d->History().UndoName())}; },
      [d] { d->OnEditUndo(); });
  Add(kRedo, [d] { return CommandState{d->History().CanRedo(), false, RedoMenuText(d->History().RedoName())}; },
      [d] { d->OnEditRedo(); });
  // Checked only when mapShown is exactly 1; the command stays enabled either way.
  Add(kSiteMap, [d] { return CommandState{true, d->mapShown == 1}; }, [d] { d->OnSiteMap(); });
  Add(kProjectManager, [] { return Enabled(); }, [d] { d->OnProjectManager(); });
  Add(kEditFilterList, [d] { return Enabled(d->CurrentSetHasProfiles()); }, [d] { d->OnEditFilterList(); });
  Add(kToggleFilters, [] { return Enabled(); }, [d] { d->OnToggleFilters(); });
  Add(kMigration, [d] { return CommandState{true, d->state.migrationOn}; }, [d] { d->OnMigration(); });
  Add(kArrangeIcons, [] { return Enabled(); }, [d] { d->OnArrangeIcons(); });
  using Kind = CTarvixDoc::ExportKind;
  Add(kExportDxf, [] { return Enabled(); }, [d] { d->ExportMarkers(Kind::Dxf); });
  Add(kExportAscii, [] { return Enabled(); }, [d] { d->ExportMarkers(Kind::Ascii); });
  // The point list is of GPS positions: a baseline project has none to give.
  Add(kExportTrelwin, [d] { return Enabled(d->project.IsGPSProject()); }, [d] { d->ExportMarkers(Kind::Trelwin); });
  Add(kExportGis, [] { return Enabled(); }, [d] { d->ExportMarkers(Kind::Gis); });
  // Only a project whose version field is 1 can be converted.
  Add(kConvertToGps, [d] { return Enabled(d->project.version == 1); }, [d] { d->ConvertBaselineProjectToGps(); });
}

void DocumentCommandTable::Add(int id, std::function<CommandState()> state, std::function<void()> run) {
  // A second Add for the same id replaces the first, so only the last registration counts.
  entries_[id] = {std::move(state), std::move(run)};
}

std::optional<CommandState> DocumentCommandTable::State(int id) const {
  const auto entry = entries_.find(id);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second.state();
}

bool DocumentCommandTable::Run(int id) {
  const auto entry = entries_.find(id);
  // State is asked again here, so a command that became disabled after its menu was drawn does not
  // run.
  if (entry == entries_.end() || !entry->second.run || !entry->second.state().enabled) return false;
  entry->second.run();
  return true;
}

}  // namespace tarvix
