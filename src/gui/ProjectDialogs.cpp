/*
 * Plugs the Project Manager and three geometry dialogs into the Qt user interface, each under its
 * model's kName, with a factory that turns the generic dialog model into that model's type and
 * builds the matching view.
 */
#include "gui/ProjectDialogs.h"

#include "document/CAdvDlg.h"
#include "document/CAdvWarning.h"
#include "document/CProjMngr.h"
#include "document/CPropDlg.h"
#include "gui/CAdvDlgDialog.h"
#include "gui/CAdvWarningDialog.h"
#include "gui/CPropDlgDialog.h"
#include "gui/ProjMngrDialog.h"
#include "gui/QtUserInterface.h"

namespace tarvix {

namespace {

template <typename Model, typename View>
void Register(QtUserInterface& ui) {
  ui.RegisterDialog(Model::kName, [](DialogModel& model, QWidget* parent) -> std::unique_ptr<QDialog> {
    // The downcast is unchecked, so a model may report this kName only if it really is a Model.
    return std::make_unique<View>(static_cast<Model&>(model), parent);
  });
}

}  // namespace

void RegisterProjectDialogs(QtUserInterface& ui) {
  Register<CProjMngr, ProjMngrDialog>(ui);
  Register<CAdvDlg, CAdvDlgDialog>(ui);
  Register<CAdvWarning, CAdvWarningDialog>(ui);
  Register<CPropDlg, CPropDlgDialog>(ui);
}

}  // namespace tarvix
