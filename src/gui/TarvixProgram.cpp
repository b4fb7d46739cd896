/*
 * Starts and stops the whole program on Qt. Members are built in declaration order, so the
 * settings store and user interface exist before the application context that is given them. The
 * constructor then registers every dialog factory, creates the main frame and makes it the parent
 * of the interface's dialogs, builds and initialises the application, shows the window maximised
 * and opens a project named on the command line last. The destructor closes any open document,
 * then destroys the frame before the application.
 */
#include "gui/TarvixProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include "app/CMyPropertySheet.h"
#include "app/CTarvixApp.h"
#include "document/CConvertDlg.h"
#include "document/CFileWarnDlg.h"
#include "gui/CConvertDlgDialog.h"
#include "gui/CFileWarnDlgDialog.h"
#include "gui/CMainFrame.h"
#include "gui/CMyPropertySheetDialog.h"
#include "gui/CSplashWnd.h"
#include "gui/ExportDialogs.h"
#include "gui/MarkerDialogs.h"
#include "gui/ProjectDialogs.h"

namespace tarvix {

TarvixProgram::TarvixProgram(const Options& options) : context_(store_, ui_), scope_(context_) {
  CSplashWnd::EnableSplashScreen(options.splash);
  RegisterDialogs();
  frame_ = std::make_unique<CMainFrame>();
  // The interface holds the frame in a QPointer, so its dialogs are centred on it while it lives.
  ui_.SetParentWidget(frame_.get());
  app_ = std::make_unique<CTarvixApp>(frame_.get(), &paletteEditor_, &recentFiles_);
  app_->InitInstance();
  frame_->SetApplication(*app_);
  // Without a window manager a maximised window keeps its size: give it the screen first.
  if (const QScreen* screen = frame_->screen()) frame_->setGeometry(screen->availableGeometry());
  frame_->showMaximized();
  if (!options.projectPath.empty()) {
    // Open the way the Open command does, so a file that does not open says so.
    app_->OpenDocumentFile(
        QFileInfo(QString::fromStdString(options.projectPath)).absoluteFilePath().toStdString());
    frame_->UpdateCommandUI();
  }
}

TarvixProgram::~TarvixProgram() {
  // The windows go before the application they show.
  if (app_ && app_->Document()) app_->CloseDocument();
  frame_.reset();
  app_.reset();
}

void TarvixProgram::RegisterDialogs() {
  ui_.RegisterDialog(CMyPropertySheetDialog::kDialogName, [](DialogModel& model, QWidget* parent) {
    // A dynamic_cast to a reference throws std::bad_cast if a model reporting this name is of
    // another type.
    return std::make_unique<CMyPropertySheetDialog>(dynamic_cast<CMyPropertySheet&>(model), parent);
  });
  RegisterProjectDialogs(ui_);
  RegisterMarkerDialogs(ui_);
  RegisterExportDialogs(ui_);
  ui_.RegisterDialog(CFileWarnDlgDialog::kDialogName, [](DialogModel& model, QWidget* parent) {
    return std::make_unique<CFileWarnDlgDialog>(dynamic_cast<CFileWarnDlg&>(model), parent);
  });
  ui_.RegisterDialog(CConvertDlg::kName, [](DialogModel& model, QWidget* parent) {
    return std::make_unique<CConvertDlgDialog>(dynamic_cast<CConvertDlg&>(model), parent);
  });
}

TarvixProgram::Options TarvixProgram::ParseArguments(int argc, char** argv) {
  Options options;
  // Only the first argument not starting with '-' is taken as the project; unknown options and
  // further paths are ignored. Example: "--no-splash a.tpx b.tpx" opens a.tpx without the splash.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--no-splash")
      options.splash = false;
    else if (!argument.starts_with("-") && options.projectPath.empty())
      options.projectPath = QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[i])).toStdString();
  }
  return options;
}

}  // namespace tarvix
