/*
 * Runs the SEG-Y export of one profile. It proposes a ".sgy" name beside the profile's data file
 * and asks for a path with an overwrite prompt. It then writes the file under a wait cursor and
 * shows any failure message in an error box.
 */
#include "segyexport/SegyExportCommand.h"

#include "model/FileCopy.h"
#include "model/KRadarProfile.h"
#include "platform/UserInterface.h"
#include "segyexport/SegyExport.h"
#include "settings/AppContext.h"
#include "settings/FileTypes.h"
#include "settings/TextHelpers.h"

namespace tarvix {

void SegyExportCommand::ExportProfile(const KRadarProfile& profile, const TraceReading& reading) {
  UserInterface& ui = App().ui;
  const std::string base = WithoutExtension(profile.GetDataPath());
  FileDialogRequest request;
  request.title = "Export profile as SEG-Y";
  request.filter = filetype::SegyExport();
  request.defaultExtension = "sgy";
  request.initialName = FileNameOfPath(base) + ".sgy";
  request.initialDirectory = DirectoryOfPath(base);
  request.overwritePrompt = true;
  // A cancelled dialog gives no path, and the command ends without writing.
  const auto path = ui.AskSaveFile(request);
  if (!path) return;
  std::optional<std::string> failure;
  {
    // The wait cursor lives only for the write, so it is gone before any error box appears.
    WaitCursor wait(ui);
    failure = SegyExport(profile, reading).WriteTo(*path);
  }
  if (failure) ui.ShowMessage({*failure, "Error", MessageIcon::Error, MessageButtons::Ok});
}

}  // namespace tarvix
