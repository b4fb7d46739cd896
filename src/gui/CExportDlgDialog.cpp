/*
 * Shows check boxes for the objects a CExportDlg model can export and a spin box for the marker
 * radius, all seeded from the model. Toggling Markers writes that choice into the model at once,
 * so the model's RadiusEnabled can enable or disable the radius label and box; the other values
 * reach the model only on OK. The radius box steps through CExportDlg::Spin, and its arrow
 * availability is reversed to match.
 */
#include "gui/CExportDlgDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dxf/CExportDlg.h"

namespace tarvix {

namespace {

// The radius spin box of the drawings' dialog has always run upside down: its up arrow (and the
// Up key) lowers the radius.
class UpsideDownSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  // The new value comes from CExportDlg::Spin given the current value and the step count; setValue
  // then keeps it within the range set in the constructor.
  void stepBy(int steps) override { setValue(CExportDlg::Spin(value(), steps)); }

 protected:
  // Because the up arrow lowers the radius, it is enabled only above the minimum and the down
  // arrow only below the maximum: at kMinRadius only the down arrow works.
  StepEnabled stepEnabled() const override {
    StepEnabled enabled = StepNone;
    if (value() > minimum()) enabled |= StepUpEnabled;
    if (value() < maximum()) enabled |= StepDownEnabled;
    return enabled;
  }
};

}  // namespace

CExportDlgDialog::CExportDlgDialog(CExportDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      baseLine_(new QCheckBox(QStringLiteral("Base Line"))),
      profiles_(new QCheckBox(QStringLiteral("Profiles"))),
      markers_(new QCheckBox(QStringLiteral("Markers"))),
      radiusLabel_(new QLabel(QStringLiteral("Radius"))),
      radius_(new UpsideDownSpinBox) {
  setWindowTitle(QString::fromLatin1(CExportDlg::kCaption));
  baseLine_->setObjectName(QStringLiteral("baseLine"));
  profiles_->setObjectName(QStringLiteral("profiles"));
  markers_->setObjectName(QStringLiteral("markers"));
  radius_->setObjectName(QStringLiteral("radius"));
  baseLine_->setChecked(model.baseLine);
  // A hidden Base Line box still carries the model's value and is written back on OK.
  baseLine_->setVisible(model.BaseLineShown());
  profiles_->setChecked(model.profiles);
  markers_->setChecked(model.markers);
  radius_->setRange(CExportDlg::kMinRadius, CExportDlg::kMaxRadius);
  radius_->setValue(model.radius);
  auto* count = new QLabel(QString::fromStdString(model.CountText()));
  count->setObjectName(QStringLiteral("count"));

  auto* objects = new QGroupBox(QStringLiteral("Objects for export"));
  auto* grid = new QGridLayout(objects);
  grid->addWidget(baseLine_, 0, 0);
  grid->addWidget(profiles_, 1, 0);
  grid->addWidget(markers_, 2, 0);
  grid->addWidget(count, 2, 1);
  auto* radiusRow = new QHBoxLayout;
  radiusRow->addWidget(radiusLabel_);
  radiusRow->addWidget(radius_);
  radiusRow->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each toggle of Markers refreshes the radius controls' enabled state.
  connect(markers_, &QCheckBox::toggled, this, &CExportDlgDialog::FollowMarkers);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(objects);
  layout->addLayout(radiusRow);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Run once so the radius controls start in the state the model's marker choice implies.
  FollowMarkers();
}

void CExportDlgDialog::FollowMarkers() {
  // The model must hold the box's current state before RadiusEnabled is asked.
  model_.markers = markers_->isChecked();
  radiusLabel_->setEnabled(model_.RadiusEnabled());
  radius_->setEnabled(model_.RadiusEnabled());
}

void CExportDlgDialog::accept() {
  model_.baseLine = baseLine_->isChecked();
  model_.profiles = profiles_->isChecked();
  model_.markers = markers_->isChecked();
  model_.radius = radius_->value();
  QDialog::accept();
}

}  // namespace tarvix
