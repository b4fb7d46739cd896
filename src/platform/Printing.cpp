#include "platform/Printing.h"

namespace tarvix {

namespace {
// The screen's default text height in pixels.
constexpr int kScreenTextHeight = 12;
}  // namespace

double PaperPage::Scale() const { return screenDpi > 0 ? static_cast<double>(dpi) / screenDpi : 1.0; }

Font PaperTextFont(double scale) { return {"Arial", static_cast<int>(kScreenTextHeight * scale), 400, 0}; }

std::string PrintProgressText(int page, int pages) {
  return "Printing page " + std::to_string(page) + " of " + std::to_string(pages);
}

}  // namespace tarvix
