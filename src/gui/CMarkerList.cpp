/*
 * Shows MarkerListModel as a flat table view with row selection and keeps the list's selection and
 * the model's in step in both directions. The model calls back through the Observer methods to
 * reset rows, change one row, mirror one row's selection, or reveal a row, while selection changes
 * the user makes go to the model row by row. syncing_ is raised around each transfer so that the
 * echo from the other side is ignored. Double clicks, the context menu and keys act on the
 * document only when the model's document is a project document.
 */
#include "gui/CMarkerList.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <set>

#include "document/CTarvixDoc.h"
#include "gui/QtInput.h"
#include "profileview/MarkerListMenu.h"

namespace tarvix {

namespace {

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

// The rows of the model as Qt's item model, coloured as the list draws them.
class CMarkerList::Rows : public QAbstractTableModel {
 public:
  explicit Rows(MarkerListModel& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

  // A valid parent has no children, so the table stays flat.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : model_.RowCount(); }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(MarkerListModel::kColumns.size());
  }
  // The text comes from RowTexts by column and the foreground always from ColoursOf. A background
  // is returned only when the model gives one; otherwise the view uses its default.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
      return QString::fromStdString(model_.RowTexts(index.row())[static_cast<std::size_t>(index.column())]);
    if (role == Qt::ForegroundRole) return ToQColor(model_.ColoursOf(index.row()).text);
    if (role == Qt::BackgroundRole) {
      const auto background = model_.ColoursOf(index.row()).background;
      if (background) return ToQColor(*background);
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::fromLatin1(MarkerListModel::kColumns[static_cast<std::size_t>(section)].title);
  }
  // A reset with nothing between its begin and end calls makes the view ask again for every row.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // The change covers the whole row, from column 0 to the last column.
  void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount({}) - 1)); }

 private:
  MarkerListModel& model_;
};

CMarkerList::CMarkerList(MarkerListModel& model, QWidget* parent)
    : QTreeView(parent), model_(model), rows_(new Rows(model, this)) {
  setObjectName(QStringLiteral("markerRows"));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setModel(rows_);
  header()->setStretchLastSection(false);
  // The minimum width is the sum of the column widths plus 24: columns of 60 and 100 give 184.
  int width = 0;
  for (int i = 0; i < static_cast<int>(MarkerListModel::kColumns.size()); ++i) {
    const auto& column = MarkerListModel::kColumns[static_cast<std::size_t>(i)];
    header()->resizeSection(i, column.width);
    width += column.width;
  }
  setMinimumSize(width + 24, 160);
  // The selected rows' colours come from the model's own cells, over the list's highlight.
  QPalette colours = palette();
  colours.setColor(QPalette::Highlight, ToQColor(MarkerListModel::kSelectedBackground));
  colours.setColor(QPalette::HighlightedText, ToQColor(MarkerListModel::kSelectedText));
  // The inactive group is set as well, so selected rows look the same when the list does not have
  // the focus.
  colours.setColor(QPalette::Inactive, QPalette::Highlight, ToQColor(MarkerListModel::kSelectedBackground));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(MarkerListModel::kSelectedText));
  setPalette(colours);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMarkerList::OnSelectionChanged);
  // The model reports to the list only from here on; the destructor clears this again.
  model_.SetObserver(this);
}

CMarkerList::~CMarkerList() { model_.SetObserver(nullptr); }

CTarvixDoc* CMarkerList::Document() const { return dynamic_cast<CTarvixDoc*>(model_.Document()); }

void CMarkerList::RowsReset() {
  // Selection signals fired during the reset are not passed back to the model.
  syncing_ = true;
  rows_->Reset();
  syncing_ = false;
}

void CMarkerList::RowChanged(int row) { rows_->RowChanged(row); }

void CMarkerList::SelectionChanged(int row) {
  // Skipped while the list is pushing its own change into the model; syncing_ then keeps the
  // select call's own signal from returning to the model.
  if (syncing_) return;
  syncing_ = true;
  selectionModel()->select(
      rows_->index(row, 0),
      (model_.IsMarkerSelected(row) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
          QItemSelectionModel::Rows);
  syncing_ = false;
  viewport()->update();
}

void CMarkerList::RevealRow(int row) {
  const QRect place = visualRect(rows_->index(row, 0));
  // The list scrolls only when the row reaches past the top or bottom of the viewport; a row
  // already in view leaves the scroll position alone.
  if (place.top() < 0 || place.bottom() > viewport()->height()) scrollTo(rows_->index(row, 0));
}

void CMarkerList::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (syncing_) return;
  // Every cell of a row comes as its own index, so sets reduce them to one entry per row.
  std::set<int> lost;
  std::set<int> gained;
  for (const QModelIndex& index : deselected.indexes()) lost.insert(index.row());
  for (const QModelIndex& index : selected.indexes()) gained.insert(index.row());
  syncing_ = true;
  // Losses first, so the row that gained the selection ends up as the document's selected marker.
  for (int row : lost) model_.SetRowSelected(row, false);
  for (int row : gained) model_.SetRowSelected(row, true);
  syncing_ = false;
  viewport()->update();
}

void CMarkerList::mouseMoveEvent(QMouseEvent* event) {
  // No drag-rectangle selection: a move with the button down selects nothing more.
  if (event->buttons() & Qt::LeftButton) return;
  QTreeView::mouseMoveEvent(event);
}

void CMarkerList::mouseDoubleClickEvent(QMouseEvent* event) {
  CTarvixDoc* doc = Document();
  // A double click on empty space, or with no project document, does nothing; otherwise the
  // selected marker is edited and every view resets its scrolling.
  if (!doc || !indexAt(event->position().toPoint()).isValid()) return;
  doc->EditSelectedMarker();
  viewport()->update();
  doc->UpdateAllViews(ViewHint::ResetScrolling);
}

void CMarkerList::contextMenuEvent(QContextMenuEvent* event) {
  CTarvixDoc* doc = Document();
  if (!doc) return;
  // The menu is built from the document; a cancelled menu runs nothing, and the list is repainted
  // either way.
  if (const auto chosen = ChooseFromMenu(*this, MarkerListMenu(*doc), event->globalPos()))
    RunMarkerListCommand(*doc, *chosen);
  viewport()->update();
}

void CMarkerList::keyPressEvent(QKeyEvent* event) {
  CTarvixDoc* doc = Document();
  // Keys the marker-list handler takes stop here; the rest, such as the arrow keys, get the tree
  // view's own handling.
  if (doc && OnMarkerListKey(*doc, model_, KeyOf(*event))) {
    viewport()->update();
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace tarvix
