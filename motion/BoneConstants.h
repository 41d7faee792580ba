/*
 * Keeps the swing settings of one bone as plain values with defaults; only the name has to be
 * given. The fields can be written directly and no range is checked, so whoever fills them must
 * supply usable numbers.
 */
#pragma once

#include <string>
#include <utility>

namespace motion {

// How one simulated bone swings: configured per bone of a character.
class BoneConstants {
public:
    explicit BoneConstants(std::string boneName) : m_boneName(std::move(boneName)) {}

    std::string m_boneName;
    float m_mass = 0.2f;
    float m_spring = 1;
    float m_damping = 0.1f;
    float m_gravity = 0;
    float m_anglePower = 10;
    float m_positionPower = 0;
    float m_simulatedAngle = 0;

    // Returns a reference, valid only as long as this object.
    const std::string& BoneName() const { return m_boneName; }
    float Mass() const { return m_mass; }
    float Spring() const { return m_spring; }
    float Damping() const { return m_damping; }
    float Gravity() const { return m_gravity; }
    float AnglePower() const { return m_anglePower; }
    float PositionPower() const { return m_positionPower; }
    float SimulatedAngle() const { return m_simulatedAngle; }
};

} // namespace motion
