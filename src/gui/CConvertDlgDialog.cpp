/*
 * Edits four angles of a CConvertDlg model, the start and end latitude and longitude, as degree,
 * minute and second fields. Each AngleRow is tied to its model member by a pointer to member, so
 * the same code reads, shows and writes all four. Every edit recomputes that row's decimal label
 * through Angle::Decimal. On OK the rows are written into a copy of the model, the copy's OnOK
 * decides, and only an accepted copy replaces the model.
 */
#include "gui/CConvertDlgDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The validator is parented to the dialog, so it is destroyed with it. The pattern only limits
// what can be typed: "-?[0-9]{0,3}" lets "-12" through but not "1234".
QLineEdit* Field(const QString& text, const QString& name, const char* pattern, QObject* parent) {
  auto* edit = new QLineEdit(text);
  edit->setObjectName(name);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), parent));
  edit->setMaximumWidth(90);
  return edit;
}

}  // namespace

CConvertDlg::Angle CConvertDlgDialog::AngleRow::Value() const {
  CConvertDlg::Angle value;
  value.degrees = degrees->text().toInt();
  value.minutes = minutes->text().toInt();
  value.seconds = seconds->text().toDouble();
  return value;
}

CConvertDlgDialog::AngleRow CConvertDlgDialog::MakeRow(CConvertDlg::Angle CConvertDlg::*angle,
                                                       const char* name) {
  // The member named by the pointer to member seeds this row's three fields.
  const CConvertDlg::Angle& value = model_.*angle;
  const QString prefix = QString::fromLatin1(name);
  // Seconds are printed with up to 12 significant digits, so a stored 12.5 appears as "12.5"
  // rather than being rounded away.
  AngleRow row{
      angle, Field(QString::number(value.degrees), prefix + QStringLiteral("Degrees"), "-?[0-9]{0,3}", this),
      Field(QString::number(value.minutes), prefix + QStringLiteral("Minutes"), "-?[0-9]{0,3}", this),
      Field(QString::number(value.seconds, 'g', 12), prefix + QStringLiteral("Seconds"),
            "-?[0-9]{0,3}(\\.[0-9]{0,9})?", this),
      new QLabel};
  row.decimal->setObjectName(prefix + QStringLiteral("Decimal"));
  // The label is kept at least as wide as its widest expected text, so the grid does not shift as
  // the decimal value changes length.
  row.decimal->setMinimumWidth(
      row.decimal->fontMetrics().horizontalAdvance(QStringLiteral("= -180.00000000\u00B0")));
  return row;
}

CConvertDlgDialog::CConvertDlgDialog(CConvertDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      rows_{MakeRow(&CConvertDlg::startLatitude, "startLatitude"),
            MakeRow(&CConvertDlg::endLatitude, "endLatitude"),
            MakeRow(&CConvertDlg::startLongitude, "startLongitude"),
            MakeRow(&CConvertDlg::endLongitude, "endLongitude")} {
  setWindowTitle(QString::fromLatin1(CConvertDlg::kTitle));
  for (const AngleRow& row : rows_) {
    for (QLineEdit* field : {row.degrees, row.minutes, row.seconds})
      connect(field, &QLineEdit::textChanged, this, [this, &row] { ShowDecimal(row); });
    // Called once per row so each decimal label is filled before any edit.
    ShowDecimal(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // Indices 0 and 2 pair the start latitude with the start longitude; 1 and 3 give the end point.
  layout->addWidget(PointGroup("Baseline start point", rows_[0], rows_[2]));
  layout->addWidget(PointGroup("Baseline end point", rows_[1], rows_[3]));
  layout->addWidget(buttons);
}

// Row 0 holds the column captions over columns 1 to 3; each angle then takes one line with its
// caption in column 0 and its decimal label in column 4. Adding the fields to the grid reparents
// them into the group box.
QWidget* CConvertDlgDialog::PointGroup(const char* title, AngleRow& latitude, AngleRow& longitude) {
  auto* group = new QGroupBox(QString::fromLatin1(title));
  auto* grid = new QGridLayout(group);
  const char* captions[] = {"Degrees", "Minutes", "Seconds"};
  for (int column = 0; column < 3; ++column)
    grid->addWidget(new QLabel(QString::fromLatin1(captions[column])), 0, column + 1);
  int line = 1;
  for (const auto& [caption, row] :
       {std::pair<const char*, AngleRow*>{"Latitude", &latitude}, {"Longitude", &longitude}}) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption)), line, 0);
    grid->addWidget(row->degrees, line, 1);
    grid->addWidget(row->minutes, line, 2);
    grid->addWidget(row->seconds, line, 3);
    grid->addWidget(row->decimal, line, 4);
    ++line;
  }
  return group;
}

void CConvertDlgDialog::ShowDecimal(const AngleRow& row) {
  // The decimal degrees are shown with exactly eight digits after the point.
  row.decimal->setText(QStringLiteral("= %1\u00B0").arg(row.Value().Decimal(), 0, 'f', 8));
}

void CConvertDlgDialog::accept() {
  // What is refused is not written back: the dialog stays open with the user's values.
  CConvertDlg values = model_;
  for (const AngleRow& row : rows_) values.*row.angle = row.Value();
  // A refused copy is dropped here, so model_ keeps its earlier values.
  if (!values.OnOK()) return;
  model_ = values;
  QDialog::accept();
}

}  // namespace tarvix
