#pragma once

namespace tarvix {

class QtUserInterface;

// Plugs the dialogs of the DXF and GIS exports and of the SEG-Y import into the user interface.
void RegisterExportDialogs(QtUserInterface& ui);

}  // namespace tarvix
