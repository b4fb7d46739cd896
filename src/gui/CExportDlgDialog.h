#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace tarvix {

class CExportDlg;

// "Export to DXF": the objects to export and the marker circles' radius.
class CExportDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CExportDlgDialog(CExportDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  void FollowMarkers();

  CExportDlg& model_;
  QCheckBox* baseLine_;
  QCheckBox* profiles_;
  QCheckBox* markers_;
  QLabel* radiusLabel_;
  QSpinBox* radius_;
};

}  // namespace tarvix
