#pragma once
#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace tarvix {

class CSegyImportDlg;

// "Import SEG-Y": the files chosen, the folder for their profiles, 16 or 32 bits, and the trace
// interval for files whose traces carry no coordinates.
class CSegyImportDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CSegyImportDlgDialog(CSegyImportDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  void Browse();

  CSegyImportDlg& model_;
  QLineEdit* folder_;
  QRadioButton* bits16_;
  QRadioButton* bits32_;
  QLineEdit* traceInterval_;
};

}  // namespace tarvix
