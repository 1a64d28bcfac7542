#include "economy/analytics/IdfaRequest.h"

void IdfaRequest::Request() {
    // Nothing to ask on this platform: there is no tracking permission to request.
}
