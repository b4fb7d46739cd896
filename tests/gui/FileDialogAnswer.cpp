/*
 * Answers an open QFileDialog: it finds the name field by object name, types into it and accepts
 * the dialog through QDialog after clearing any list selection.
 */
#include "FileDialogAnswer.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

namespace tarvix::testing {

void TypeIntoFileDialog(QFileDialog& dialog, const QString& names) {
  if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"))) list->clearSelection();
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  // A failed ASSERT leaves this function early and the dialog stays open.
  ASSERT_NE(name, nullptr) << "the file dialog has no name field";
  name->setText(names);
  static_cast<QDialog&>(dialog).accept();  // QFileDialog hides accept()
}

}  // namespace tarvix::testing
