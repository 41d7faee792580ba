#pragma once

#include "motion/IForce.h"

#include <memory>
#include <vector>

namespace motion {

// The sum of its forces, in order, starting from zero.
class ImpulseSystem : public IForce {
public:
    explicit ImpulseSystem(std::vector<std::unique_ptr<IForce>> impulses) : impulses(std::move(impulses)) {}

    Impulse GetImpulse(const ImpulseArguments& a) const override {
        Impulse sum;
        for (const auto& force : impulses) sum = sum + force->GetImpulse(a);
        return sum;
    }

private:
    std::vector<std::unique_ptr<IForce>> impulses;
};

} // namespace motion
