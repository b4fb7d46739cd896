/*
 * Lists the model's formats in a combo box, each item carrying its GisFormat as integer data,
 * above a degrees or UTM choice in a group box. Changing the format writes it into the model at
 * once, so the model's UtmEnabled can enable or disable the coordinate choice. OK writes both the
 * format and the UTM choice; the group box is hidden when the model says coordinates are not
 * shown, and an optional note appears only when the model supplies one.
 */
#include "gui/CGisExportDlgDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gis/CGisExportDlg.h"

namespace tarvix {

CGisExportDlgDialog::CGisExportDlgDialog(CGisExportDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      formats_(new QComboBox),
      coordinates_(new QGroupBox(QStringLiteral("Coordinates"))),
      degrees_(new QRadioButton(QString::fromLatin1(CGisExportDlg::kDegrees))),
      utm_(new QRadioButton(QString::fromLatin1(CGisExportDlg::kUtm))) {
  setWindowTitle(QString::fromLatin1(CGisExportDlg::kCaption));
  formats_->setObjectName(QStringLiteral("formats"));
  utm_->setObjectName(QStringLiteral("utm"));
  degrees_->setObjectName(QStringLiteral("degrees"));
  for (const auto& info : model.Formats()) {
    formats_->addItem(QString::fromLatin1(info.label), static_cast<int>(info.format));
    // The item whose format equals the model's becomes current; with no match the combo keeps the
    // first item, which becomes current when it is added.
    if (info.format == model.format) formats_->setCurrentIndex(formats_->count() - 1);
  }
  (model.utm ? utm_ : degrees_)->setChecked(true);
  auto* choices = new QVBoxLayout(coordinates_);
  choices->addWidget(degrees_);
  choices->addWidget(utm_);
  // A hidden group still holds a checked button, and its UTM state is written back on OK.
  coordinates_->setVisible(model.CoordinatesShown());

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Format"), formats_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected only after the items are added, so filling the combo does not call FollowFormat; it
  // runs once explicitly at the end instead.
  connect(formats_, &QComboBox::currentIndexChanged, this, &CGisExportDlgDialog::FollowFormat);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(coordinates_);
  // The note label is created only when the model's note is non-empty.
  if (!model.Note().empty()) {
    auto* note = new QLabel(QString::fromStdString(model.Note()));
    note->setObjectName(QStringLiteral("note"));
    layout->addWidget(note);
  }
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  FollowFormat();
}

void CGisExportDlgDialog::FollowFormat() {
  // The item data is the GisFormat stored as int when the combo was filled, cast back here.
  model_.format = static_cast<GisFormat>(formats_->currentData().toInt());
  // KML keeps to longitude and latitude.
  coordinates_->setEnabled(model_.UtmEnabled());
}

void CGisExportDlgDialog::accept() {
  model_.format = static_cast<GisFormat>(formats_->currentData().toInt());
  model_.utm = utm_->isChecked();
  QDialog::accept();
}

}  // namespace tarvix
