#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tarvix {

class CPropDlg;

// "Advanced properties": where a profile crosses its baseline and the baseline's end points.
// OK hands the values to the model, which refuses coordinates of a billion or more.
class CPropDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CPropDlgDialog(CPropDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  QWidget* PointGroup(const char* title, QLineEdit* x, QLineEdit* y);

  CPropDlg& model_;
  QLineEdit* distanceToStart_;
  QLineEdit* angle_;
  QLineEdit* crossingDistance_;
  QLineEdit* startX_;
  QLineEdit* startY_;
  QLineEdit* endX_;
  QLineEdit* endY_;
  QCheckBox* everySecondOpposite_;
  QCheckBox* recalculateDirections_;
};

}  // namespace tarvix
