/*
 * Registers three dialog factories with the user interface, each keyed by its model's kName, each
 * making a dialog that holds the model by reference and is owned by the returned unique_ptr.
 */
#include "gui/ExportDialogs.h"

#include "dxf/CExportDlg.h"
#include "gis/CGisExportDlg.h"
#include "gui/CExportDlgDialog.h"
#include "gui/CGisExportDlgDialog.h"
#include "gui/CSegyImportDlgDialog.h"
#include "gui/QtUserInterface.h"
#include "segy/CSegyImportDlg.h"

namespace tarvix {

void RegisterExportDialogs(QtUserInterface& ui) {
  ui.RegisterDialog(CExportDlg::kName, [](DialogModel& model, QWidget* parent) -> std::unique_ptr<QDialog> {
    // The static_cast requires that a model passed under each key is of the type that key belongs
    // to.
    return std::make_unique<CExportDlgDialog>(static_cast<CExportDlg&>(model), parent);
  });
  ui.RegisterDialog(
      CGisExportDlg::kName, [](DialogModel& model, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<CGisExportDlgDialog>(static_cast<CGisExportDlg&>(model), parent);
      });
  ui.RegisterDialog(
      CSegyImportDlg::kName, [](DialogModel& model, QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<CSegyImportDlgDialog>(static_cast<CSegyImportDlg&>(model), parent);
      });
}

}  // namespace tarvix
