/*
 * Shows the SEG-Y import model's values in a form (the chosen files by name, the profile folder
 * with a Browse button, the 16- or 32-bit sample size and the trace interval) and writes them back
 * to the model only when the model accepts them. The constructor fills each widget from the model,
 * which it holds by reference. Browse changes only the folder box. accept copies the boxes into a
 * copy of the model, lets that copy's OnOK judge them, and only then assigns the copy to the model
 * and closes.
 */
#include "gui/CSegyImportDlgDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "segy/CSegyImportDlg.h"
#include "settings/TextHelpers.h"

namespace tarvix {

CSegyImportDlgDialog::CSegyImportDlgDialog(CSegyImportDlg& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      folder_(new QLineEdit(QString::fromStdString(model.folder))),
      bits16_(new QRadioButton(QStringLiteral("16 bits (.rd3)"))),
      bits32_(new QRadioButton(QStringLiteral("32 bits (.rd7)"))),
      traceInterval_(new QLineEdit(QString::fromStdString(model.traceInterval))) {
  setWindowTitle(QString::fromLatin1(CSegyImportDlg::kCaption));
  folder_->setObjectName(QStringLiteral("folder"));
  bits16_->setObjectName(QStringLiteral("bits16"));
  bits32_->setObjectName(QStringLiteral("bits32"));
  traceInterval_->setObjectName(QStringLiteral("traceInterval"));
  traceInterval_->setPlaceholderText(QStringLiteral("from the traces' coordinates"));
  (model.wide ? bits32_ : bits16_)->setChecked(true);

  QStringList names;
  // Each file appears by its file name alone, and the names are joined with commas; an empty file
  // list leaves the label empty.
  for (const std::string& file : model.files) names << QString::fromStdString(FileNameOfPath(file));
  auto* files = new QLabel(names.join(QStringLiteral(", ")));
  files->setObjectName(QStringLiteral("files"));
  files->setWordWrap(true);
  auto* browse = new QPushButton(QStringLiteral("Browse..."));
  connect(browse, &QPushButton::clicked, this, &CSegyImportDlgDialog::Browse);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(bits16_);
  sizes->addWidget(bits32_);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("SEG-Y files"), files);
  form->addRow(QStringLiteral("Profiles in"), folderRow);
  form->addRow(QStringLiteral("Samples"), sizes);
  // The label of the trace interval row is taken from the model rather than fixed here.
  form->addRow(QString::fromStdString(model.TraceIntervalLabel()), traceInterval_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(520);
}

void CSegyImportDlgDialog::Browse() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Profiles in"), folder_->text());
  // A cancelled folder dialog returns an empty string, which leaves the box as it was.
  if (!folder.isEmpty()) folder_->setText(folder);
}

void CSegyImportDlgDialog::accept() {
  // What is refused is not written back: the dialog stays open with the user's values.
  CSegyImportDlg values = model_;
  values.folder = folder_->text().toStdString();
  // The 16-bit choice is stored as wide being false; only the 32-bit button is read.
  values.wide = bits32_->isChecked();
  values.traceInterval = traceInterval_->text().toStdString();
  // When OnOK returns true, the copy replaces the model, including anything OnOK set in it.
  if (!values.OnOK()) return;
  model_ = values;
  QDialog::accept();
}

}  // namespace tarvix
