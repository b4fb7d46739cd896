#pragma once
#include <QLineEdit>

namespace tarvix {

// An edit box for a decimal number (a sign, decimals, an exponent), named for tests and
// showing `value` with `decimals` decimals, or as short as it reads back the same when negative.
QLineEdit* NumberField(double value, const char* name, int decimals = -1);
// What the box holds as a number; 0 when it holds none.
double NumberIn(const QLineEdit* field);

}  // namespace tarvix
