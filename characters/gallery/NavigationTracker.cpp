/*
 * Passes the place given at construction to the process-wide NavigationTool when called.
 */
#include "characters/gallery/NavigationTracker.h"

#include "characters/gallery/NavigationTool.h"

namespace Parlune::Tools {

void NavigationTracker::TrackNavigationPlace() {
    NavigationTool::TrackNavigationPlace(_navigationPlace);
}

} // namespace Parlune::Tools
