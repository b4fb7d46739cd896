#pragma once
#include <QDialog>

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace tarvix {

class CGisExportDlg;

// "Export to GIS": the format of the layers and, for GPS projects, their coordinates.
class CGisExportDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CGisExportDlgDialog(CGisExportDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  void FollowFormat();

  CGisExportDlg& model_;
  QComboBox* formats_;
  QGroupBox* coordinates_;
  QRadioButton* degrees_;
  QRadioButton* utm_;
};

}  // namespace tarvix
