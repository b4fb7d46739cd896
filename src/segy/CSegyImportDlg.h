#pragma once
#include <string>
#include <vector>

#include "platform/UserInterface.h"
#include "segy/SegyImport.h"

namespace tarvix {

// "Import SEG-Y": the folder the profiles go to, their sample size and, for files whose traces
// carry no coordinates, the distance between traces.
class CSegyImportDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CSegyImportDlg";
  static constexpr const char* kCaption = "Import SEG-Y";

  // The profiles go beside the first file, in the sample size the settings ask for.
  explicit CSegyImportDlg(std::vector<std::string> files);
  std::string DialogName() const override { return kName; }

  // The label of the trace interval's field, in the display unit.
  std::string TraceIntervalLabel() const;
  // OK pressed: false, after telling the user, for a folder that does not exist or an interval
  // that is neither empty nor a positive number.
  bool OnOK() const;
  SegyImportOptions Options() const;

  std::vector<std::string> files;
  std::string folder;
  bool wide = false;
  std::string traceInterval;  // in the display unit; empty: from the traces' coordinates
};

}  // namespace tarvix
