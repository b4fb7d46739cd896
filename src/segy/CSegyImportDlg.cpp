/*
 * Holds the fields of the SEG-Y import dialog, checks them when OK is pressed and turns them into
 * SegyImportOptions. The typed trace interval is converted from the display unit to metres. The
 * output folder starts as the first chosen file's directory, and the sample size starts from the
 * settings.
 */
#include "segy/CSegyImportDlg.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "model/FileCopy.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

// The interval typed, in metres: 0 when the field is empty, nothing when it is not a positive number.
std::optional<double> Metres(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return 0.0;
  // Trailing blanks are cut off so that from_chars must consume the whole trimmed text; "12.5 m"
  // stops early and is refused.
  const char* end = typed.data() + typed.find_last_not_of(' ') + 1;
  double value = 0.0;
  const auto [stop, error] = std::from_chars(typed.data() + first, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) || value <= 0.0) return std::nullopt;
  return App().settings.DisplayToMetres(value);
}

}  // namespace

CSegyImportDlg::CSegyImportDlg(std::vector<std::string> chosen)
    : files(std::move(chosen)),
      folder(files.empty() ? std::string() : DirectoryOfPath(files.front())),
      wide(App().settings.ProfSize == 2) {}

std::string CSegyImportDlg::TraceIntervalLabel() const {
  return "Trace interval (" + App().settings.UnitLabel() + ")";
}

bool CSegyImportDlg::OnOK() const {
  std::error_code error;
  std::string problem;
  if (!std::filesystem::is_directory(folder, error))
    problem = "The folder does not exist:\n" + folder;
  else if (!Metres(traceInterval))
    problem =
        "The trace interval must be a positive number, or empty to take it from the traces' coordinates.";
  if (problem.empty()) return true;
  App().ui.ShowMessage({problem, kCaption, MessageIcon::Warning, MessageButtons::Ok});
  return false;
}

SegyImportOptions CSegyImportDlg::Options() const {
  // An interval that OnOK would refuse becomes 0 here, as an empty field does.
  return {folder, wide, Metres(traceInterval).value_or(0.0)};
}

}  // namespace tarvix
