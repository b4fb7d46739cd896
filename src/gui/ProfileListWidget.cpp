#include "gui/ProfileListWidget.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace tarvix {

ProfileListWidget::ProfileListWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Entries move within the list only: the view takes no drag from elsewhere.
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
  setDropIndicatorShown(true);
}

void ProfileListWidget::dropEvent(QDropEvent* event) {
  if (event->source() != this) return event->ignore();
  // The model moves the profile and the list is filled again from it; the view must not move or
  // remove the entry itself.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
  DropAt(event->position().toPoint());
}

void ProfileListWidget::DropAt(const QPoint& point) {
  const QModelIndex over = indexAt(point);
  if (onDrop) onDrop(currentRow(), over.isValid() ? over.row() : count());
}

void ProfileListWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && onDelete) {
    onDelete();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace tarvix
