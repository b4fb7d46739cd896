#pragma once
#include <QDockWidget>
#include <functional>

#include "profileview/RemoteControlModel.h"

class QLabel;
class QSlider;

namespace tarvix {

// The floating bar with one slider for the hyperbola parameter being edited.
class CRemoteControl : public QDockWidget {
  Q_OBJECT
 public:
  // The slider moved to a position; the active profile view applies it.
  using PositionHandler = std::function<void(const RemoteControlModel& remote, int position)>;

  explicit CRemoteControl(QWidget* parent);

  void SetRemoteMode(int value, RemoteMode mode);
  // The numbers under the slider.
  void ShowHyperbola(const HyperbolaParameters& hyperbola);
  void SetPositionHandler(PositionHandler handler) { handler_ = std::move(handler); }

  const RemoteControlModel& Model() const { return model_; }
  QSlider* Slider() const { return slider_; }
  QLabel* Numbers() const { return numbers_; }

 private:
  RemoteControlModel model_;
  QSlider* slider_;
  QLabel* numbers_;
  PositionHandler handler_;
};

}  // namespace tarvix
