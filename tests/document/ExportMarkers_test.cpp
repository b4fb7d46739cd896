/*
 * Tests the document's marker export for each kind: ASCII table, Trelwin list, DXF and GIS. Before
 * ExportMarkers runs, each test queues message answers, dialog callbacks and save-file names on
 * the test app's UI. Afterwards it checks the recorded messages, the dialog requests and the files
 * written. ExportFixture opens the baseline or the GPS export survey in a document whose host
 * holds a real marker list, so selection goes through host.list. MapShowing is attached as a site
 * map view only to set the coordinate mode the export sees.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/CMarkExport.h"
#include "document/CTarvixDoc.h"
#include "document/RecordingViews.h"
#include "dxf/CDXFWriterState.h"
#include "dxf/CExportDlg.h"
#include "gis/CGisExportDlg.h"
#include "support/ExportSurvey.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using Kind = CTarvixDoc::ExportKind;

// The question asked when markers exist but none is selected; answering Yes selects every row and
// goes on to the file dialog.
constexpr const char* kSelectAll =
    "There are no selected markers for export! Do you want to select all and continue?";
// The question asked when the project holds no marker at all; Yes still writes a file, holding
// only the header.
constexpr const char* kNoMarkers = "There are no markers in this project! Do you want to continue anyway?";

// A site map whose coordinate mode the test sets.
class MapShowing : public MapDocumentView {
 public:
  explicit MapShowing(bool utm) : utm_(utm) {}
  void OnUpdate(ViewHint) override {}
  void OnInitialUpdate() override {}
  void RepaintNow() override {}
  // The only override with an effect; the others do nothing, so attaching this view records
  // nothing. Test 187 shows it picks Easting over Longitude columns in a GPS table.
  bool ShowsUtm() const override { return utm_; }

 private:
  bool utm_;
};

// The export surveys opened in a document over a real marker list.
struct ExportFixture {
  // Setting the path name gives the save dialog its proposed name and folder; the tests expect
  // site.txt or track.txt in the survey's folder.
  explicit ExportFixture(bool gps) {
    const std::string& path = gps ? survey.gpsProject : survey.baselineProject;
    EXPECT_TRUE(doc.OnOpenDocument(path));
    doc.SetPathName(path, false);
  }
  // Rows are the marker list's global indices, counted across all sets and profiles.
  void Select(std::initializer_list<int> rows) {
    for (int row : rows) host.list.SelectMarker(row, true);
  }
  // Reads the selection back from the list over all RowCount rows, in ascending order.
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < host.list.RowCount(); ++row)
      if (host.list.IsMarkerSelected(row)) rows.push_back(row);
    return rows;
  }
  std::string Out(const std::string& name) const { return dir.File(name); }
  // The data lines of a table written, without its header and empty line.
  std::vector<std::string> TableRows(const std::string& path) const {
    std::vector<std::string> rows;
    const std::string text = ReadFileBytes(path);
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      rows.push_back(text.substr(start, end - start));
    return rows.size() >= 2 ? std::vector<std::string>(rows.begin() + 2, rows.end()) : rows;
  }

  // Members are built in declaration order: the app and writer state exist before the document,
  // dir before survey (which uses its path), and host before the document that takes it.
  testing::TestApp app;
  ScopedDxfWriterState dxf;
  testing::TempDir dir;
  testing::ExportSurvey survey{dir.Path().string()};
  testing::RecordingHost host;
  CTarvixDoc doc{host};
};

// With Yes, all five markers end up selected, one save dialog opens and five rows are written.
// With No, nothing is selected, no dialog opens and no file appears. In both cases the document
// stays unmodified, although Yes changed the selection.
TEST(ExportMarkersTest, NothingSelectedAsksToSelectAll) {
  struct Case {
    MessageAnswer answer;
    std::size_t rowsWritten;
  };
  for (const auto& c : {Case{MessageAnswer::Yes, 5}, Case{MessageAnswer::No, 0}}) {
    ExportFixture f(false);
    f.app.ui.Answer(c.answer);
    // A file name is queued only for Yes, because No must not reach the file dialog.
    if (c.answer == MessageAnswer::Yes) f.app.ui.SaveFile(f.Out("site.txt"));
    f.doc.ExportMarkers(Kind::Ascii);

    ASSERT_EQ(f.app.ui.messages.size(), 1u);
    const Message& question = f.app.ui.messages[0];
    EXPECT_EQ(question.text, kSelectAll);
    EXPECT_EQ(question.caption, "Warning");
    EXPECT_EQ(question.icon, MessageIcon::Warning);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    const bool yes = c.answer == MessageAnswer::Yes;
    EXPECT_EQ(f.SelectedRows(), (yes ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{}));
    EXPECT_EQ(f.app.ui.fileDialogs.size(), yes ? 1u : 0u);
    EXPECT_EQ(fs::exists(f.Out("site.txt")), yes);
    if (yes) {
      EXPECT_EQ(f.TableRows(f.Out("site.txt")).size(), c.rowsWritten);
    }
    EXPECT_FALSE(f.doc.IsModified());
  }
}

TEST(ExportMarkersTest, AProjectWithoutMarkersAsksWhetherToGoOn) {
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    ExportFixture f(false);
    // Markers are removed from the model directly, so the export sees a project with no markers at
    // all, not just an empty selection.
    for (auto& set : f.doc.project.sets)
      for (auto& profile : set->profiles) profile->markers.items.clear();
    f.app.ui.Answer(answer);
    if (answer == MessageAnswer::Yes) f.app.ui.SaveFile(f.Out("empty.txt"));
    f.doc.ExportMarkers(Kind::Ascii);
    EXPECT_EQ(f.app.ui.MessageTexts(), std::vector<std::string>{kNoMarkers});
    if (answer == MessageAnswer::No) {
      EXPECT_TRUE(f.app.ui.fileDialogs.empty());
      continue;
    }
    // The whole file is the header line followed by an empty line. Fields are separated by two
    // tabs and right-aligned in fixed widths, and lines end in CRLF.
    EXPECT_EQ(ReadFileBytes(f.Out("empty.txt")),
              "Profile\t\t                      Type\t\tTrace\t\tSample\t\t    X [m]\t\t     Y [m]\t\t     Z "
              "[m]\r\n\r\n");
  }
}

// The header's position columns depend on the project and the map. A baseline project gives X [m].
// A GPS project gives Longitude unless an attached map shows UTM, in which case it gives Easting.
TEST(ExportMarkersTest, TheTableDialogAndTheGpsCoordinatesOfTheSiteMap) {
  struct Case {
    bool gps;
    std::optional<bool> mapUtm;  // none: no site map open
    const char* title;           // the start of the header's position columns
  };
  const Case cases[] = {{false, std::nullopt, "    X [m]"},
                        {true, std::nullopt, " Longitude"},
                        {true, false, " Longitude"},
                        {true, true, "  Easting"}};
  for (const auto& c : cases) {
    ExportFixture f(c.gps);
    std::optional<MapShowing> map;
    // The map is declared after the fixture, so it is destroyed first; it is detached at the end
    // of the loop body before it goes out of scope.
    if (c.mapUtm) f.doc.AttachView(map.emplace(*c.mapUtm));
    f.Select({1});
    f.app.ui.SaveFile(f.Out("table.txt"));
    f.doc.ExportMarkers(Kind::Ascii);
    ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
    const FileDialogRequest& request = f.app.ui.fileDialogs[0];
    EXPECT_EQ(request.filter, "ASCII textfile (*.txt)|*.txt|All files (*.*)|*.*||");
    EXPECT_EQ(request.defaultExtension, "txt");
    EXPECT_EQ(request.initialName, c.gps ? "track.txt" : "site.txt");
    EXPECT_EQ(request.initialDirectory, f.survey.folder);
    EXPECT_TRUE(request.overwritePrompt);
    const std::string table = ReadFileBytes(f.Out("table.txt"));
    // The title must directly follow the Sample column, which pins where the position columns
    // start.
    EXPECT_NE(table.find(std::string("Sample\t\t") + c.title), std::string::npos) << table;
    EXPECT_EQ(f.TableRows(f.Out("table.txt")).size(), 1u);
    if (map) f.doc.DetachView(*map);
  }
}

// The dialog's selected index is zero-based, so index 2 proposes "Type3". A type name from the
// settings replaces that text, with "/" written as "_". Only markers 0 and 2 are selected, and
// both are of type index 2. An index with no marker at all gets a message and no save dialog.
TEST(ExportMarkersTest, TheTrelwinListAsksForATypeAndNamesTheFileAfterIt) {
  struct Case {
    int type;
    std::string name;  // of that type in the settings
    const char* message;
    const char* proposed;
    std::size_t points;
  };
  const Case cases[] = {
      {2, "", nullptr, "track_Type3.txp", 2},
      // Only markers 0 and 2 (of type 3) are selected: type 1's list is empty.
      {0, "", nullptr, "track_Type1.txp", 0},
      {0, "Pipe/Cable", nullptr, "track_Pipe_Cable.txp", 0},
      {5, "", "There are no markers of such type!", nullptr, 0},
  };
  for (const auto& c : cases) {
    ExportFixture f(true);
    f.app.settings().markerTypeNames[static_cast<std::size_t>(c.type)] = c.name;
    f.Select({0, 2});
    // Returning true accepts the dialog with the type index just set.
    f.app.ui.Dialog(CMarkExport::kName, [&c](DialogModel& model) {
      static_cast<CMarkExport&>(model).selected = c.type;
      return true;
    });
    if (c.proposed) f.app.ui.SaveFile(f.Out("points.txp"));
    f.doc.ExportMarkers(Kind::Trelwin);
    // ScriptDone confirms that every queued dialog and file answer was used.
    EXPECT_TRUE(f.app.ui.ScriptDone());
    EXPECT_EQ(f.app.ui.MessageTexts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    if (!c.proposed) continue;
    ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(f.app.ui.fileDialogs[0].initialName, c.proposed);
    EXPECT_EQ(f.app.ui.fileDialogs[0].filter, "Trelwin file (*.txp)|*.txp|All files (*.*)|*.*||");
    EXPECT_EQ(f.app.ui.fileDialogs[0].defaultExtension, "txp");
    const std::string points = ReadFileBytes(f.Out("points.txp"));
    // Each point is one line, so counting newlines counts the points written.
    EXPECT_EQ(static_cast<std::size_t>(std::count(points.begin(), points.end(), '\n')), c.points);
  }

  // Not for a baseline project: its command is disabled, and the export does nothing.
  ExportFixture baseline(false);
  EXPECT_FALSE(baseline.doc.Commands().State(command::kExportTrelwin)->enabled);
  baseline.doc.ExportMarkers(Kind::Trelwin);
  EXPECT_TRUE(baseline.app.ui.messages.empty());
  EXPECT_TRUE(baseline.app.ui.dialogsRun.empty());
}

// CountText shows selected over total markers, 2 of 5. Cancelling writes nothing. Accepting with
// every box cleared also writes nothing and shows no message. Accepting with the boxes checked
// writes the drawing. A radius of 10 is in tenths, giving a circle of 1 m.
TEST(ExportMarkersTest, TheDxfDialogShowsTheCountsAndDecidesTheContent) {
  struct Case {
    bool ok;
    bool anything;  // some box left checked
    bool saved;
  };
  for (const auto& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    ExportFixture f(false);
    f.Select({0, 3});
    f.app.ui.Dialog(CExportDlg::kName, [&c](DialogModel& model) {
      auto& dialog = static_cast<CExportDlg&>(model);
      EXPECT_EQ(dialog.CountText(), "(2 / 5)");
      EXPECT_TRUE(dialog.BaseLineShown());
      // The chained assignment checks or clears all three content boxes at once.
      dialog.baseLine = dialog.profiles = dialog.markers = c.anything;
      dialog.radius = 10;
      return c.ok;
    });
    if (c.ok && c.anything) f.app.ui.SaveFile(f.Out("site.dxf"));
    f.doc.ExportMarkers(Kind::Dxf);
    EXPECT_TRUE(f.app.ui.ScriptDone());
    EXPECT_TRUE(f.app.ui.messages.empty());
    EXPECT_EQ(fs::exists(f.Out("site.dxf")), c.saved);
    if (!c.saved) continue;
    const FileDialogRequest& request = f.app.ui.fileDialogs.at(0);
    EXPECT_EQ(request.initialName, "site.dxf");
    EXPECT_EQ(request.filter, "AutoCAD file (*.dxf)|*.dxf|All files (*.*)|*.*||");
    // Two circles for each of the two selected markers, of radius one metre.
    const std::string dxf = ReadFileBytes(f.Out("site.dxf"));
    // Counts CIRCLE entities: two circles per selected marker gives four.
    std::size_t circles = 0;
    for (std::size_t at = dxf.find("\r\nCIRCLE\r\n"); at != std::string::npos;
         at = dxf.find("\r\nCIRCLE\r\n", at + 1))
      ++circles;
    EXPECT_EQ(circles, 4u);
    // Group 40 is a circle's radius; 1.0 confirms the tenths-to-metres scaling.
    EXPECT_NE(dxf.find(" 40\r\n1.000000000000e+000\r\n"), std::string::npos);
  }
}

TEST(ExportMarkersTest, GisLayersAfterTheirDialogAndAFailureSaysSo) {
  ExportFixture f(true);
  MapShowing map(true);
  f.doc.AttachView(map);
  f.Select({0});
  f.app.ui.Dialog(CGisExportDlg::kName, [](DialogModel& model) {
    auto& dialog = static_cast<CGisExportDlg&>(model);
    EXPECT_TRUE(dialog.utm);  // as the site map shows the project
    EXPECT_EQ(dialog.format, GisFormat::GeoPackage);
    dialog.format = GisFormat::Shapefile;
    return true;
  });
  f.app.ui.SaveFile(f.Out("track.shp"));
  f.doc.ExportMarkers(Kind::Gis);
  ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
  EXPECT_EQ(f.app.ui.fileDialogs[0].initialName, "track.shp");
  EXPECT_EQ(f.app.ui.fileDialogs[0].filter, "ESRI Shapefile (*.shp)|*.shp|All files (*.*)|*.*||");
  EXPECT_TRUE(fs::exists(f.Out("track/markers.shp")));
  EXPECT_TRUE(fs::exists(f.Out("track/profiles.prj")));
  EXPECT_TRUE(f.app.ui.messages.empty());

  // Nowhere to write it: the user is told, with the reason.
  f.app.ui.Dialog(CGisExportDlg::kName, [](DialogModel&) { return true; });
  f.app.ui.SaveFile(f.Out("no/such/folder/track.gpkg"));
  f.doc.ExportMarkers(Kind::Gis);
  ASSERT_EQ(f.app.ui.messages.size(), 1u);
  EXPECT_EQ(f.app.ui.messages[0].caption, "Warning");
  // rfind with a position of 0 is a prefix test. The text starts with the path and a newline, and
  // the reason follows, so only the start is fixed.
  EXPECT_EQ(f.app.ui.messages[0].text.rfind(
                "Cannot write the file:\n" + f.Out("no/such/folder/track.gpkg") + "\n", 0),
            0u)
      << f.app.ui.messages[0].text;
  f.doc.DetachView(map);
}

}  // namespace
}  // namespace tarvix
