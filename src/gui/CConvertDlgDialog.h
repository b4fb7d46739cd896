#pragma once
#include <QDialog>
#include <array>

#include "document/CConvertDlg.h"

class QLabel;
class QLineEdit;

namespace tarvix {

// "Convert baseline project to GPS project": degrees, minutes and seconds of the baseline's start
// and end points, each row with the decimal degrees its parts add up to. OK hands the values to
// the model, which refuses minutes or seconds of 60 or more.
class CConvertDlgDialog : public QDialog {
  Q_OBJECT
 public:
  CConvertDlgDialog(CConvertDlg& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  struct AngleRow {
    CConvertDlg::Angle CConvertDlg::*angle;
    QLineEdit* degrees;
    QLineEdit* minutes;
    QLineEdit* seconds;
    QLabel* decimal;
    CConvertDlg::Angle Value() const;
  };
  QWidget* PointGroup(const char* title, AngleRow& latitude, AngleRow& longitude);
  AngleRow MakeRow(CConvertDlg::Angle CConvertDlg::*angle, const char* name);
  void ShowDecimal(const AngleRow& row);

  CConvertDlg& model_;
  std::array<AngleRow, 4> rows_;  // start and end latitude, start and end longitude
};

}  // namespace tarvix
