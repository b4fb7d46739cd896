/*
 * Maps each main-window key to a command id, and some commands get two keys, e.g. Copy on Ctrl+C
 * and Ctrl+Ins.
 */
#include "app/AcceleratorTable.h"

#include "app/MainMenu.h"
#include "document/Commands.h"

namespace tarvix {

// The count 21 appears here and in the header. With fewer entries, the last ones would have a null
// key and command 0.
const std::array<Accelerator, 21> kMainAccelerators = {{
    {"Ctrl+N", command::kNew},
    {"Ctrl+O", command::kOpen},
    {"Ctrl+S", command::kSave},
    {"Ctrl+P", command::kPrint},
    {"P", command::kChangePalette},
    {"F", command::kEditFilterList},
    {"Ctrl+F", command::kToggleFilters},
    {"Ctrl+M", command::kSiteMap},
    {"Ctrl+G", command::kGoToTenMetres},
    {"F6", command::kNextPane},
    {"Shift+F6", command::kPreviousPane},
    {"Ctrl+C", command::kCopy},
    {"Ctrl+Ins", command::kCopy},
    {"Ctrl+X", command::kCut},
    {"Shift+Del", command::kCut},
    {"Ctrl+V", command::kPaste},
    {"Shift+Ins", command::kPaste},
    {"Ctrl+Z", command::kUndo},
    {"Alt+Backspace", command::kUndo},
    {"Ctrl+Y", command::kRedo},
    {"Ctrl+Shift+Z", command::kRedo},
}};

}  // namespace tarvix
