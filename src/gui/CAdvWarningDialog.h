#pragma once
#include <QDialog>

class QCheckBox;

namespace tarvix {

class CAdvWarning;

// "WARNING" before a profile's geometry is edited: OK goes on, and the box says whether to warn
// again next time.
class CAdvWarningDialog : public QDialog {
  Q_OBJECT
 public:
  CAdvWarningDialog(CAdvWarning& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  CAdvWarning& model_;
  QCheckBox* showEveryTime_;
};

}  // namespace tarvix
