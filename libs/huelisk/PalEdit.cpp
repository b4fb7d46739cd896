/*
 * Exports the C entry points that open the palette editor over a caller's packed record. PalEdit
 * forwards to PalEditPreview with no callback. PalEditPreview unpacks the record into a modal
 * PaletteEditorDialog and turns each PaletteChanged signal into a freshly packed record for the
 * preview callback. It writes the record back only when the user accepts and the packed bytes
 * differ.
 */
#include <QApplication>
#include <QThread>
#include <cstring>

#include "editor/PaletteEditorDialog.h"
#include "huelisk.h"

using tarvix::huelisk::CPalette;
using tarvix::huelisk::PaletteEditorDialog;

extern "C" HUELISK_API int PalEdit(unsigned char* paletteRecord, const char* startupDirectory) {
  // A null preview means no connection is made, so the dialog runs with no callback.
  return PalEditPreview(paletteRecord, startupDirectory, nullptr, nullptr);
}

extern "C" HUELISK_API int PalEditPreview(unsigned char* paletteRecord, const char* startupDirectory,
                                          HueliskPreview preview, void* context) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // Widgets live only with a QApplication and only on its thread.
  if (paletteRecord == nullptr || app == nullptr || QThread::currentThread() != app->thread()) {
    return 0;
  }
  try {
    const QString folder = startupDirectory != nullptr ? QString::fromUtf8(startupDirectory) : QString();
    // The active window may be null, and then the dialog has no parent.
    PaletteEditorDialog dialog(CPalette::Unpack(paletteRecord), folder, QApplication::activeWindow());
    if (preview != nullptr) {
      // The dialog is also the connection's context object, so the connection ends when the dialog
      // is destroyed at the end of the try block.
      QObject::connect(&dialog, &PaletteEditorDialog::PaletteChanged, &dialog,
                       [preview, context](const CPalette& shown) {
                         // The record lives on this lambda's stack, so the pointer handed to the
                         // preview is valid only for the length of that call.
                         unsigned char record[CPalette::kRecordBytes];
                         shown.Pack(record);
                         preview(record, context);
                       });
    }
    // Cancel or closing the window returns 0 before anything touches the caller's record.
    if (dialog.exec() != QDialog::Accepted) {
      return 0;
    }
    unsigned char edited[CPalette::kRecordBytes];
    dialog.Result().Pack(edited);
    // The comparison uses the packed bytes, not the palettes. An OK that leaves every byte the
    // same still returns 0, as the header promises.
    if (std::memcmp(edited, paletteRecord, sizeof edited) == 0) {
      return 0;
    }
    // This is the only write to the caller's record, and it comes after every step that could
    // throw. A failure therefore leaves the record as it was.
    std::memcpy(paletteRecord, edited, sizeof edited);
    return 1;
  } catch (...) {
    // Nothing may unwind into the caller, which need not be C++.
    return 0;
  }
}
