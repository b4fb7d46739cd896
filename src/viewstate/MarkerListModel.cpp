/*
 * Keeps the marker list's rows and per-row selection flags in step with the project and the
 * document's DisplayState. MarkersChanged either rebuilds every row from the document or refreshes
 * a single row. SetRowSelected is the only place a flag changes: it writes the document's selected
 * marker, repaints its views and tells the observer. ColoursOf picks a row's colours from its
 * selection, the marker's visibility and the marker's type.
 */
#include "viewstate/MarkerListModel.h"

#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "viewstate/DisplayState.h"
#include "viewstate/GlobalMarkers.h"
#include "viewstate/MarkerListDocument.h"
#include "viewstate/MarkerTypeColour.h"

namespace tarvix {

namespace {

// Types outside the named range are listed under the name of type 0, or by their number.
std::string TypeText(int type) {
  const auto& name = App().settings.StoredTypeName(type);
  // Each cell starts with a space, matching the other columns built in RowOf.
  return " " + (name.empty() ? std::to_string(type) : name);
}

constexpr int kHiddenColourType = 10;

}  // namespace

MarkerListModel::Row MarkerListModel::RowOf(const KRadarProfile& profile, const KMarker& marker) {
  return {" " + FileNameOfPath(profile.GetDataPath()), TypeText(marker.type), " " + std::to_string(marker.trace),
          " " + std::to_string(marker.sample), " " + marker.comment};
}

void MarkerListModel::MarkersChanged(int row, MarkerListDocument* document) {
  // Row is one-based for a single refresh; zero or a negative row rebuilds the whole list.
  if (row > 0) {
    // A refresh uses the remembered document; the document argument is not read in this branch.
    if (!document_ || !IsRow(row - 1)) return;
    const auto place = FindMarker(document_->Project(), row - 1);
    if (!place.marker) return;
    rows_[static_cast<std::size_t>(row - 1)] = RowOf(*place.profile, *place.marker);
    if (observer_) observer_->RowChanged(row - 1);
    return;
  }
  rows_.clear();
  document_ = document;
  if (document_)
    ForEachMarker(document_->Project(),
                  [this](const KRadarProfile& profile, const KMarker& marker, int) { rows_.push_back(RowOf(profile, marker)); });
  // After a rebuild every row starts unselected and the observer is told once.
  selected_.assign(rows_.size(), false);
  if (observer_) observer_->RowsReset();
}

bool MarkerListModel::IsMarkerSelected(int index) const {
  return IsRow(index) && selected_[static_cast<std::size_t>(index)];
}

void MarkerListModel::SelectMarker(int index, bool keepScroll) {
  if (index == -1) {
    for (int row = 0; row < RowCount(); ++row)
      if (selected_[static_cast<std::size_t>(row)]) SetRowSelected(row, false);
    return;
  }
  if (!IsRow(index)) return;
  SetRowSelected(index, true);
  if (!keepScroll && observer_) observer_->RevealRow(index);
}

void MarkerListModel::SetRowSelected(int row, bool selected) {
  // An unchanged flag returns early, so no repaint or notification happens.
  if (!IsRow(row) || selected_[static_cast<std::size_t>(row)] == selected) return;
  selected_[static_cast<std::size_t>(row)] = selected;
  if (document_) {
    auto& state = document_->State();
    if (selected) {
      state.selectedMarker = row;
      state.selectedMarkerRef = FindMarker(document_->Project(), row).marker;
    } else {
      // Deselecting any row clears the document's selection even if other rows stay selected.
      // Selecting a row makes it the document's selected marker.
      state.ClearMarkerSelection();
    }
    document_->RepaintAllViews();
  }
  if (observer_) observer_->SelectionChanged(row);
}

MarkerListModel::RowColours MarkerListModel::ColoursOf(int row) const {
  // Selected rows get fixed colours whatever their marker is.
  if (IsMarkerSelected(row)) return {kSelectedText, kSelectedBackground};
  const KMarker* marker = document_ ? FindMarker(document_->Project(), row).marker : nullptr;
  if (!marker) return {Rgb(0, 0, 0), std::nullopt};
  // Hidden markers take type 10's grey; a visible marker of type 10 is grey as well.
  const int type = marker->visible != 0 ? marker->type : kHiddenColourType;
  if (type == 4) return {Rgb(128, 128, 0), std::nullopt};  // yellow would not read on white
  if (type == kHiddenColourType) return {Rgb(208, 208, 208), std::nullopt};
  return {MarkerTypeColour(type), std::nullopt};
}

}  // namespace tarvix
