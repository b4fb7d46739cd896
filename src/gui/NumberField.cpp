/*
 * Makes line edits for numbers, with a validator that allows a sign, decimals and an exponent of
 * up to three digits, and reads them back as doubles.
 */
#include "gui/NumberField.h"

#include <QRegularExpressionValidator>

namespace tarvix {

QLineEdit* NumberField(double value, const char* name, int decimals) {
  auto* field =
      new QLineEdit(decimals < 0 ? QString::number(value, 'g', 12) : QString::number(value, 'f', decimals));
  field->setObjectName(QString::fromLatin1(name));
  field->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[-+]?[0-9]*([.][0-9]*)?([eE][-+]?[0-9]{0,3})?")), field));
  return field;
}

double NumberIn(const QLineEdit* field) { return field->text().toDouble(); }

}  // namespace tarvix
