/*
 * Gives the cautious answer for each set of buttons, and a default progress report for shells that
 * show no progress.
 */
#include "platform/UserInterface.h"

namespace tarvix {

MessageAnswer CautiousAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::SaveSaveAsCancel:
      break;
  }
  return MessageAnswer::Cancel;
}

namespace {

class NoProgressShown : public ProgressReport {
 public:
  // Always true, so a job reporting here is never stopped.
  bool Report(std::uint64_t) override { return true; }
};

}  // namespace

std::unique_ptr<ProgressReport> UserInterface::ShowProgress(const std::string&, const std::string&,
                                                            std::uint64_t) {
  return std::make_unique<NoProgressShown>();
}

}  // namespace tarvix
