/*
 * The swatches take their colour from MarkerTypeColour by marker type index.
 */
#include "app/CMyPropertyPage3.h"

#include "viewstate/MarkerTypeColour.h"

namespace tarvix {

Colour CMyPropertyPage3::SwatchColour(int index) { return MarkerTypeColour(index); }

}  // namespace tarvix
