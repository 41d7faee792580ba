#pragma once

#include "platform/ILinkOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace desktop {

// Opens web addresses with the desktop's opener ("xdg-open"), started without a
// shell, the address its one argument; it does not wait for it.
class SystemLinkOpener final : public platform::ILinkOpener {
public:
    explicit SystemLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~SystemLinkOpener() override;

    bool OpenLink(const std::string& link) override;

private:
    // Collects the openers that have ended.
    void Reap();

    std::string program_;
    std::vector<pid_t> running_;
};

} // namespace desktop
