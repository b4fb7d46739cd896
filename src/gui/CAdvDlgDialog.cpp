/*
 * Qt view of a CAdvDlg model. The constructor builds the widgets from the model's values. The two
 * side boxes write to the model at once through ChooseRight and ChooseLeft, and accept copies the
 * other fields back. Cancel leaves those other fields as they were, but a side chosen meanwhile is
 * already in the model.
 */
#include "gui/CAdvDlgDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/CAdvDlg.h"
#include "gui/NumberField.h"

namespace tarvix {

namespace {

// The box is created without a parent; adding it to the dialog's layout makes the dialog its
// parent.
QCheckBox* Box(const char* text, const char* name, bool checked, bool enabled) {
  auto* box = new QCheckBox(QString::fromLatin1(text));
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  box->setEnabled(enabled);
  return box;
}

}  // namespace

CAdvDlgDialog::CAdvDlgDialog(CAdvDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      interval_(NumberField(model.interval, "interval")),
      equalInterval_(Box("Equal interval", "equalInterval", model.equalInterval, true)),
      right_(Box("Right of baseline start", "right", model.right, model.directionsEnabled)),
      left_(Box("Left of baseline start", "left", model.left, model.directionsEnabled)),
      everySecondOpposite_(Box("Every second profile has opposite direction", "everySecondOpposite",
                               model.everySecondOpposite, model.directionsEnabled)) {
  setWindowTitle(QString::fromLatin1(CAdvDlg::kTitle));
  // The two sides are a pair: a click on either chooses it.
  connect(right_, &QCheckBox::clicked, this, [this] {
    model_.ChooseRight();
    ShowSides();
  });
  connect(left_, &QCheckBox::clicked, this, [this] {
    model_.ChooseLeft();
    ShowSides();
  });
  auto* intervalRow = new QHBoxLayout;
  intervalRow->addWidget(equalInterval_);
  intervalRow->addWidget(interval_);
  intervalRow->addWidget(new QLabel(QString::fromStdString(model.unitLabel)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(intervalRow);
  layout->addWidget(right_);
  layout->addWidget(left_);
  layout->addWidget(everySecondOpposite_);
  layout->addWidget(buttons);
  // The dialog keeps the size its contents need and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAdvDlgDialog::ShowSides() {
  right_->setChecked(model_.right);
  left_->setChecked(model_.left);
}

void CAdvDlgDialog::accept() {
  // right and left are not read here, because the click handlers have already stored them.
  model_.interval = NumberIn(interval_);
  model_.equalInterval = equalInterval_->isChecked();
  model_.everySecondOpposite = everySecondOpposite_->isChecked();
  QDialog::accept();
}

}  // namespace tarvix
