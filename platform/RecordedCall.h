#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace platform {

// One call made on a recording service: its operation name and its arguments as text.
struct RecordedCall {
    std::string name;
    std::vector<std::string> args;

    bool operator==(const RecordedCall&) const = default;
    // "OpenAd(level_win)".
    std::string ToString() const;
};

// Lets test frameworks print a call in failure messages.
void PrintTo(const RecordedCall& call, std::ostream* out);

} // namespace platform
