#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens a web address in the platform's browser or store (the store page the
// rating screen sends satisfied players to).
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // Only http and https addresses are opened; false for any other, and when the
    // platform could not hand the address on.
    virtual bool OpenLink(const std::string& link) = 0;

    // An http or https address of one line without spaces or control characters.
    static bool IsWebLink(const std::string& link);
};

// Offline runs open nothing: the addresses that would have opened are kept, in order.
class LocalLinkOpener final : public ILinkOpener {
public:
    bool OpenLink(const std::string& link) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace platform
