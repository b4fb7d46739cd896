#pragma once
#include <QString>

class QFileDialog;

namespace tarvix::testing {

// Types `names` (one name, or several in quotes) into a file dialog's name field and presses its
// default button, as a user does after clicking into the field. A row the dialog still has
// selected (a name the program proposed) is dropped first: while the name field has no focus,
// as on a busy machine before the window becomes active, the dialog would answer with that row
// instead of the typed name.
void TypeIntoFileDialog(QFileDialog& dialog, const QString& names);

}  // namespace tarvix::testing
