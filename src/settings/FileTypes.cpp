/*
 * Builds file dialog filter strings: label and pattern pairs separated by '|' and closed by '||',
 * with each single-type filter followed by an all-files entry.
 */
#include "settings/FileTypes.h"

namespace tarvix {

std::string FileTypeFilter(const std::string& label, const std::string& extension) {
  const std::string pattern = "*." + extension;
  return label + " (" + pattern + ")|" + pattern + "|All files (*.*)|*.*||";
}

namespace filetype {

std::string Project() { return FileTypeFilter("Tarvix project", "tvx"); }
std::string ProjectFiles() { return FileTypeFilter("Tarvix project files", "tvx"); }
// Unlike Project, this filter has no all-files entry, so only .tvx files are listed.
std::string ProjectTemplate() { return "Tarvix project Files (*.tvx)|*.tvx||"; }
std::string Dxf() { return FileTypeFilter("AutoCAD file", "dxf"); }
std::string Ascii() { return FileTypeFilter("ASCII textfile", "txt"); }
std::string Trelwin() { return FileTypeFilter("Trelwin file", "txp"); }
// One entry matches both extensions through a ';'-separated pattern.
std::string SegyImport() { return "SEG-Y files (*.sgy;*.segy)|*.sgy;*.segy|All files (*.*)|*.*||"; }
std::string SegyExport() { return FileTypeFilter("SEG-Y files", "sgy"); }

}  // namespace filetype

}  // namespace tarvix
