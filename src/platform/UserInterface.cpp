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

}  // namespace tarvix
