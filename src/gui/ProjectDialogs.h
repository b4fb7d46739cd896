#pragma once

namespace tarvix {

class QtUserInterface;

// The Project Manager and the geometry dialogs it and the site map open.
void RegisterProjectDialogs(QtUserInterface& ui);

}  // namespace tarvix
