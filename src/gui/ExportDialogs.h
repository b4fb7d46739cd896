#pragma once

namespace tarvix {

class QtUserInterface;

// Plugs the dialogs of the DXF and GIS exports into the user interface.
void RegisterExportDialogs(QtUserInterface& ui);

}  // namespace tarvix
