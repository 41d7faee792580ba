/*
 * Checks that light and medium feedback each raise Pulsed once with their own configured length,
 * 15 and then 45.
 */
#include "platform/LocalHaptics.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LocalHaptics, PulsesCarryTheConfiguredLengths) {
    platform::LocalHaptics haptics(platform::HapticsConfig{15, 45});
    std::vector<int> pulses;
    auto sub = haptics.Pulsed.Subscribe([&](int ms) { pulses.push_back(ms); });
    haptics.LightFeedback();
    haptics.MediumFeedback();
    EXPECT_EQ(pulses, (std::vector<int>{15, 45}));
}
