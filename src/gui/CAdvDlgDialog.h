#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tarvix {

class CAdvDlg;

// "General": the interval between the profiles of a baseline, the side they leave it on and
// whether every second one runs the other way.
class CAdvDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CAdvDlgDialog(CAdvDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  void ShowSides();

  CAdvDlg& model_;
  QLineEdit* interval_;
  QCheckBox* equalInterval_;
  QCheckBox* right_;
  QCheckBox* left_;
  QCheckBox* everySecondOpposite_;
};

}  // namespace tarvix
