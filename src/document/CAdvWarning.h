#pragma once
#include "platform/UserInterface.h"

namespace tarvix {

// "WARNING": shown before a profile's geometry is edited from the Project Manager, as long as
// the user keeps it on.
class CAdvWarning : public DialogModel {
 public:
  static constexpr const char* kName = "CAdvWarning";
  static constexpr const char* kCaption = "WARNING";
  static constexpr const char* kText =
      "Please note that any change of the geometry data will affect your interpretation!";
  static constexpr const char* kShowEveryTime = "Show this message every time you open this dialog?";
  std::string DialogName() const override { return kName; }

  bool showEveryTime = true;
};

}  // namespace tarvix
