#pragma once
#include <QListWidget>
#include <functional>

namespace tarvix {

// The Project Manager's profile list: an entry dragged within the list is handed to `onDrop`
// with its row and the row of the entry it was dropped on (the row count below the last one),
// and the list then shows the order the model made of it; Delete asks for `onDelete`.
class ProfileListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit ProfileListWidget(QWidget* parent = nullptr);

  std::function<void(int source, int target)> onDrop;
  std::function<void()> onDelete;

  // The entry being dragged, the current one, dropped at `point` of the viewport.
  void DropAt(const QPoint& point);

 protected:
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvix
