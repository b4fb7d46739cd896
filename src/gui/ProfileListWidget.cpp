#include "gui/ProfileListWidget.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace tarvix {

ProfileListWidget::ProfileListWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
}

bool ProfileListWidget::IsOwnDrag(const QDropEvent* event) const {
  // Entries of this list only: nothing dragged in from elsewhere.
  const QStringList types = model()->mimeTypes();
  return (event->source() == this || event->source() == nullptr) && !types.isEmpty() &&
         event->mimeData()->hasFormat(types.front());
}

void ProfileListWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (IsOwnDrag(event))
    QListWidget::dragEnterEvent(event);
  else
    event->ignore();
}

void ProfileListWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (IsOwnDrag(event))
    QListWidget::dragMoveEvent(event);
  else
    event->ignore();
}

void ProfileListWidget::dropEvent(QDropEvent* event) {
  // The model moves the profile and the list is filled again from it: the list does not move
  // the entry itself.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  stopAutoScroll();
  setState(NoState);
  viewport()->update();
  if (!IsOwnDrag(event) || !onDrop) return;
  const int source = currentRow();
  const QModelIndex over = indexAt(event->position().toPoint());
  onDrop(source, over.isValid() ? over.row() : count());
}

void ProfileListWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && onDelete) {
    onDelete();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace tarvix
