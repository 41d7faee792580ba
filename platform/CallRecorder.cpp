/*
 * Appends each call to one list and answers queries by scanning it, so results keep call order and
 * repeated calls count separately.
 */
#include "platform/CallRecorder.h"

#include <algorithm>

namespace platform {

void CallRecorder::Record(std::string name, std::vector<std::string> args) { calls_.push_back({std::move(name), std::move(args)}); }

// Returns copies, which stay valid after ClearCalls or further recording, unlike references into
// Calls().
std::vector<RecordedCall> CallRecorder::CallsNamed(const std::string& name) const {
    std::vector<RecordedCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const RecordedCall& c) { return c.name == name; });
    return out;
}

std::size_t CallRecorder::CountOf(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const RecordedCall& c) { return c.name == name; }));
}

std::vector<std::string> CallRecorder::CallTexts() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.ToString());
    return out;
}

} // namespace platform
