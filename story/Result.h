#pragma once

#include <memory>

namespace story {

class WinDance;

// The outcome of a played level: won or definitively lost, and for a won level
// the dance its win screen plays.
class Result {
public:
    Result() = default;
    Result(bool isCompleted, std::shared_ptr<const WinDance> dance) : isCompleted(isCompleted), Dance(std::move(dance)) {}

    static Result MakeFailed() { return Result(false, nullptr); }
    static Result MakeCompleted() { return Result(true, nullptr); }

    bool IsCompleted() const { return isCompleted; }

    bool isCompleted = false;
    std::shared_ptr<const WinDance> Dance;
};

} // namespace story
