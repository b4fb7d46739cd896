/*
 * Test fixture that runs a CTarvixApp over recording windows, a scripted palette editor and an
 * in-memory recent-file store, in a temporary folder that holds three surveyed profiles and a
 * baseline project. Member order matters: the log is declared before the windows that write to it.
 * The helpers and the test doubles are declared before the application that is given pointers to
 * them, so they are built before it and destroyed after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>

#include "app/AppWindows.h"
#include "app/CTarvixApp.h"
#include "app/PaletteEditor.h"
#include "app/RecentFileStore.h"
#include "document/CTarvixDoc.h"
#include "document/RecordingViews.h"
#include "support/ProjectBuilder.h"
#include "support/ScopedCurrentDirectory.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix::testing {

// The main window: a profile view and a site map view for each document opened.
class RecordingAppWindows : public RecordingWindowsOf<AppWindows> {
 public:
  using RecordingWindowsOf::RecordingWindowsOf;
  // Attaching both recording views lets tests see document updates to either view in the log.
  void OpenDocumentWindows(CTarvixDoc& document) override {
    log_.push_back("open windows");
    document.AttachView(profile);
    document.AttachView(map);
  }
  void CloseDocumentWindows(CTarvixDoc& document) override {
    log_.push_back("close windows");
    document.DetachView(profile);
    document.DetachView(map);
  }

  RecordingProfileView profile{log_};
  RecordingMapView map{log_};
};

class RecordingPaletteEditor : public PaletteEditor {
 public:
  // Shows a palette of gain 7 while open, then takes gain 2.5 on OK.
  void PalEdit(PaletteRecord& record, const std::string& startupDirectory, const Preview& preview) override {
    directory = startupDirectory;
    PaletteRecord tried = record;
    tried.gain = 7.0f;
    preview(tried);
    // This reads the application palette after the preview has run, so tests can check that the
    // preview applied gain 7.
    gainWhileOpen = App().settings.Palette.gain;
    // With accept false the record is left unchanged, as on cancel.
    if (accept) record.gain = 2.5f;
  }
  bool accept = true;
  float gainWhileOpen = 0;
  std::string directory;
};

class MemoryRecentFileStore : public RecentFileStore {
 public:
  std::vector<std::string> LoadRecentFiles() const override { return paths; }
  void SaveRecentFiles(const std::vector<std::string>& saved) override {
    paths = saved;
    // Counting saves lets tests check how often the recent-file list was written.
    ++saves;
  }
  std::vector<std::string> paths;
  int saves = 0;
};

// The application over recorded windows, with the profiles a1, a2, b1 and the project "site" of
// two baselines over them.
struct AppFixture {
  AppFixture() {
    for (const char* name : {"a1", "a2", "b1"}) survey.Profile(name, 4, 6, true);
    sitePath = projects.BaselineProject("site", {{{"a1", 1}, {"a2", 2}}, {{"b1", 5}}});
  }
  CTarvixDoc& OpenSite() {
    EXPECT_TRUE(tarvix.OpenDocumentFile(sitePath));
    // The log is cleared so tests see only the events that follow opening.
    log.clear();
    return *tarvix.Document();
  }

  TestApp app;
  ScopedCurrentDirectory currentDirectory;
  TempDir dir;
  std::string folder = dir.Path().string() + "/";
  SurveyBuilder survey{dir.Path().string()};
  ProjectBuilder projects{dir.Path().string()};
  std::string sitePath;
  EventLog log;
  RecordingAppWindows windows{log};
  RecordingPaletteEditor palette;
  MemoryRecentFileStore recentStore;
  // Declared last, so every member whose address it is given already exists.
  CTarvixApp tarvix{&windows, &palette, &recentStore};
};

}  // namespace tarvix::testing
