#pragma once
#include "document/DocumentView.h"

namespace tarvix {

// A site map view of the document; its initial update fits the map to the project.
class MapDocumentView : public DocumentView {
 public:
  // GPS projects: the map shows UTM rather than latitude and longitude.
  virtual bool ShowsUtm() const { return false; }
};

}  // namespace tarvix
