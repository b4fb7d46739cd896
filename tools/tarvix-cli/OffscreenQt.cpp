#include "OffscreenQt.h"

#include <clocale>

namespace tarvix::cli {

OffscreenQt::OffscreenQt() : application_(argc_, argv_) {
  std::setlocale(LC_NUMERIC, "C");  // Qt takes the user's locale; our labels use C number formats
}

}  // namespace tarvix::cli
