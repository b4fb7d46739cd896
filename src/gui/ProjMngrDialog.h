#pragma once
#include <QDialog>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tarvix {

class CProjMngr;
class ProfileListWidget;

// "Project Manager": the project's name and folder, its type, its baselines and the profiles of
// the selected one, reordered by dragging. Every control calls the model's event and then shows
// what the model keeps; OK closes only when the model takes the name.
class ProjMngrDialog : public QDialog {
  Q_OBJECT
 public:
  ProjMngrDialog(CProjMngr& model, QWidget* parent = nullptr);
  void accept() override;

 private:
  // Shows the model's lists, selections and enabled controls.
  void Refresh();
  // Runs one of the model's events with what the name field holds, then shows the outcome.
  template <typename Event>
  void Do(Event event);
  QPushButton* Button(const char* text, const char* name);

  CProjMngr& model_;
  QLineEdit* name_;
  QRadioButton* baseline_;
  QRadioButton* gps_;
  QListWidget* baselines_;
  ProfileListWidget* profiles_;
  QPushButton* addBaseline_;
  QPushButton* deleteBaseline_;
  QPushButton* addProfiles_;
  QPushButton* deleteProfile_;
  QPushButton* general_;
  QPushButton* advanced_;
  QPushButton* ok_;
  bool refreshing_ = false;
};

}  // namespace tarvix
