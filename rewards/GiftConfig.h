#pragma once

namespace rewards {

// One gift of the schedule: the countdown before it and the range it is drawn from.
struct GiftConfig {
    int m_timerMinutes = 0;
    // The gift is drawn from the first MaxPage free pages of the book.
    int m_maxPage = 0;

    int TimerMinutes() const { return m_timerMinutes; }
    int MaxPage() const { return m_maxPage; }
};

} // namespace rewards
