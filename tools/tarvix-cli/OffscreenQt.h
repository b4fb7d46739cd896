#pragma once
#include <QGuiApplication>

namespace tarvix::cli {

// The Qt application that drawing text needs, on the offscreen platform (no display), with the C
// number formats our labels are written in. One for the lifetime of the drawing.
class OffscreenQt {
 public:
  OffscreenQt();

 private:
  int argc_ = 3;
  char program_[11] = "tarvix-cli";
  char option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* argv_[4] = {program_, option_, platform_, nullptr};
  QGuiApplication application_;
};

}  // namespace tarvix::cli
