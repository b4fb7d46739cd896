#pragma once
#include <string>

namespace tarvix {

// The filter of a file dialog offering one type of file, and all files:
// "Label (*.ext)|*.ext|All files (*.*)|*.*||".
std::string FileTypeFilter(const std::string& label, const std::string& extension);

// The file types the program's dialogs offer, kept in one place so that each dialog offers its own
// type the same way.
namespace filetype {
// Save As: "Tarvix project (*.tvx)".
std::string Project();
// Open, Add Project and the converted project's name: "Tarvix project files (*.tvx)".
std::string ProjectFiles();
// Save of a project that has no writable file yet: the project type alone.
std::string ProjectTemplate();
std::string Dxf();
std::string Ascii();
std::string Trelwin();
// SEG-Y: the import takes either extension, the export writes ".sgy".
std::string SegyImport();
std::string SegyExport();
}  // namespace filetype

}  // namespace tarvix
