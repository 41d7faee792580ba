/*
 * Turns a recorded call into readable text, joining the arguments with commas and leaving empty
 * parentheses when there are none.
 */
#include "platform/RecordedCall.h"

namespace platform {

std::string RecordedCall::ToString() const {
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += args[i];
    }
    return text + ")";
}

void PrintTo(const RecordedCall& call, std::ostream* out) { *out << call.ToString(); }

} // namespace platform
