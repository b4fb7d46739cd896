/*
 * Shows a warning built from the model's caption and text, with the style's message-box warning
 * icon and a check box seeded from the model's showEveryTime flag. Only OK copies the check box
 * back into the model; Cancel or closing the window leaves the flag as it was.
 */
#include "gui/CAdvWarningDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "document/CAdvWarning.h"

namespace tarvix {

CAdvWarningDialog::CAdvWarningDialog(CAdvWarning& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      showEveryTime_(new QCheckBox(QString::fromLatin1(CAdvWarning::kShowEveryTime))) {
  setWindowTitle(QString::fromLatin1(CAdvWarning::kCaption));
  auto* icon = new QLabel;
  // The icon takes the style's message-box icon size, so it matches the platform's own message
  // boxes.
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
  auto* text = new QLabel(QString::fromLatin1(CAdvWarning::kText));
  text->setObjectName(QStringLiteral("warning"));
  text->setWordWrap(true);
  showEveryTime_->setObjectName(QStringLiteral("showEveryTime"));
  showEveryTime_->setChecked(model.showEveryTime);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* message = new QHBoxLayout;
  message->addWidget(icon, 0, Qt::AlignTop);
  message->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(message);
  layout->addWidget(showEveryTime_);
  layout->addWidget(buttons);
  // With a fixed size constraint the dialog keeps its layout's size hint and cannot be resized by
  // the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAdvWarningDialog::accept() {
  // The flag is stored before QDialog::accept, so a caller that reads the model after exec returns
  // Accepted sees the new choice.
  model_.showEveryTime = showEveryTime_->isChecked();
  QDialog::accept();
}

}  // namespace tarvix
