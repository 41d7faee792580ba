#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace coloring {

// The painting progress of one page: one character per blob index, '1' for a
// painted region and '0' for a clean one. Its text is the stored value.
class PageProgress {
public:
    static constexpr char Painted = '1';
    static constexpr char Clean = '0';

    PageProgress() = default;
    explicit PageProgress(std::string serializedProgress) : blobStates(std::move(serializedProgress)) {}
    explicit PageProgress(int blobCount) : blobStates(static_cast<std::size_t>(blobCount > 0 ? blobCount : 0), Clean) {}

    int Count() const { return static_cast<int>(blobStates.size()); }
    // Index errors fail with IndexOutOfRangeError.
    bool operator[](int index) const;
    void SetState(int index, bool painted);
    bool IsFinished() const;
    bool IsUntouched() const;
    const std::string& ToString() const { return blobStates; }

    // True when the text holds only '0' and '1'.
    static bool IsWellFormed(std::string_view text);

private:
    void Check(int index) const;
    std::string blobStates;
};

} // namespace coloring
