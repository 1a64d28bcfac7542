#pragma once

namespace Korvexa {

// An asset whose run-time data can be wiped, so that it starts the next run as the content made it.
class IMutableAsset {
public:
    virtual ~IMutableAsset() = default;
    virtual void ClearData() = 0;
};

} // namespace Korvexa
