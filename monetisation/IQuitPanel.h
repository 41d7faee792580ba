#pragma once

namespace monetisation {

// The quit confirmation that the back key opens when the publisher has no exit dialog of its own.
class IQuitPanel {
public:
    virtual ~IQuitPanel() = default;
    virtual void OpenPanel() = 0;
};

} // namespace monetisation
