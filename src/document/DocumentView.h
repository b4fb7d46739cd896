#pragma once

namespace tarvix {

// What a view does when the document tells it that it changed.
enum class ViewHint {
  Repaint = 0,
  ResetScrolling = 1  // the scroll bars are set up again before the repaint
};

// A view attached to the document, told when the document changes.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void OnUpdate(ViewHint hint) = 0;
  // Sets the view up again from the document, as when it was first shown.
  virtual void OnInitialUpdate() = 0;
  // Repaints at once rather than at the next paint.
  virtual void RepaintNow() = 0;
};

}  // namespace tarvix
