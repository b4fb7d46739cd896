/*
 * Draws one image with the caller's draw function and saves it as PNG. Qt runs offscreen for the
 * duration of the call. The canvas lives in an inner block, so it is closed before the save, and
 * session messages are printed before the save result.
 */
#include "PngRendering.h"

#include <QImage>
#include <QString>
#include <iostream>

#include "CliSession.h"
#include "Commands.h"
#include "OffscreenQt.h"
#include "qtplatform/QtCanvas.h"

namespace tarvix::cli {

int RenderToPng(int width, int height, const std::function<void(Canvas&)>& draw, const SilentUserInterface& ui,
                const std::string& out) {
  const OffscreenQt qt;
  QImage image(width, height, QImage::Format_RGB32);
  {
    QtCanvas canvas(image);
    if (!canvas.IsActive()) {
      std::cerr << "tarvix-cli: cannot draw an image of " << width << " x " << height << " pixels\n";
      return kFailed;
    }
    draw(canvas);
  }
  PrintMessagesToStderr(ui);
  if (!image.save(QString::fromStdString(out), "PNG")) {
    std::cerr << "tarvix-cli: cannot write " << out << "\n";
    return kFailed;
  }
  return kOk;
}

}  // namespace tarvix::cli
