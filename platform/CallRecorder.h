#pragma once

#include "platform/RecordedCall.h"

#include <string>
#include <vector>

namespace platform {

// The call history of a recording service, in call order.
class CallRecorder {
public:
    void Record(std::string name, std::vector<std::string> args = {});

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    std::vector<RecordedCall> CallsNamed(const std::string& name) const;
    std::size_t CountOf(const std::string& name) const;
    // Every call as text, for compact assertions.
    std::vector<std::string> CallTexts() const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<RecordedCall> calls_;
};

} // namespace platform
