#include "playback/Snapshoter.h"

#include <nlohmann/json.hpp>

namespace story {

// The snapshot holds the state's plain values; the option and timeline it
// points at stay as they are.
void Snapshoter::MakeSnapshot() {
    hasSnapshot = true;
    snapshot = nlohmann::json{{"CurrentChoice", state->CurrentChoice},
                              {"AttemptIndex", state->AttemptIndex},
                              {"SelectedOptionIndex", state->SelectedOptionIndex},
                              {"CheckpointTime", state->CheckpointTime}}
                   .dump();
    for (auto& r : restorable) r->OnStore();
}

void Snapshoter::Restore() {
    if (!hasSnapshot) return;
    const auto data = nlohmann::json::parse(snapshot);
    state->CurrentChoice = data.at("CurrentChoice").get<int>();
    state->AttemptIndex = data.at("AttemptIndex").get<int>();
    state->SelectedOptionIndex = data.at("SelectedOptionIndex").get<int>();
    state->CheckpointTime = data.at("CheckpointTime").get<float>();
    for (auto& r : restorable) r->OnRestore();
}

} // namespace story
