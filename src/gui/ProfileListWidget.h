#pragma once
#include <QListWidget>
#include <functional>

namespace tarvix {

// The Project Manager's profile list: an entry dragged within the list is handed to `onDrop`
// with its row and the row of the entry it was dropped on (the row count below the last one),
// and the list shows the order the model makes of it; Delete asks for `onDelete`.
class ProfileListWidget : public QListWidget {
  Q_OBJECT
 public:
  explicit ProfileListWidget(QWidget* parent = nullptr);

  std::function<void(int source, int target)> onDrop;
  std::function<void()> onDelete;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool IsOwnDrag(const QDropEvent* event) const;
};

}  // namespace tarvix
