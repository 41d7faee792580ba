#pragma once

#include "engine/core/Errors.h"

#include <random>
#include <utility>
#include <vector>

namespace screens {

// Random picks from lists.
class ArrayUtils {
public:
    // The game's shared source of random numbers, seeded once per run.
    static std::mt19937& Generator() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }

    // Swaps each element i, in order, with an element at a random position in [i, n).
    template <class T, class Rng = std::mt19937>
    static void Shuffle(std::vector<T>& array, Rng& random = Generator()) {
        const std::size_t n = array.size();
        for (std::size_t i = 0; i < n; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, n - 1);
            std::swap(array[i], array[pick(random)]);
        }
    }

    // An element at a random position; an empty list has none to give.
    template <class T, class Rng = std::mt19937>
    static T Random(const std::vector<T>& array, Rng& random = Generator()) {
        if (array.empty()) throw engine::IndexOutOfRangeError(0, 0);
        std::uniform_int_distribution<std::size_t> pick(0, array.size() - 1);
        return array[pick(random)];
    }
};

} // namespace screens
