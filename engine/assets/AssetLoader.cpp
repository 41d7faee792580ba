/*
 * Queues asset loads and settles them in batches. Start only appends to pending_; Update,
 * subscribed to the input phase, takes the whole queue, gets each distinct key through Read,
 * counts holds in loaded_ and then runs the callbacks. Entries leave loaded_ when either release
 * path brings their hold count to zero.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AssetLoader::AssetLoader(Engine& engine) {
    frame_ = engine.Phase(FramePhase::Input).Subscribe([this](const FrameTime&) { Update(); });
}

AssetLoader::~AssetLoader() = default;

void AssetLoader::Start(std::type_index type, const std::string& key, Delivery delivery) {
    pending_.push_back({{type, key}, std::move(delivery)});
}

std::shared_ptr<void> AssetLoader::AcquireLoaded(std::type_index type, const std::string& key) {
    auto it = loaded_.find({type, key});
    if (it == loaded_.end()) return nullptr;
    ++it->second.holds;
    return it->second.asset;
}

std::shared_ptr<void> AssetLoader::Find(std::type_index type, const std::string& key) const {
    auto it = loaded_.find({type, key});
    return it == loaded_.end() ? nullptr : it->second.asset;
}

int AssetLoader::HoldsOf(std::type_index type, const std::string& key) const {
    auto it = loaded_.find({type, key});
    return it == loaded_.end() ? 0 : it->second.holds;
}

bool AssetLoader::ReleaseKey(std::type_index type, const std::string& key) {
    auto it = loaded_.find({type, key});
    if (it == loaded_.end()) return false;
    // An entry in loaded_ has at least one hold, so this reaches zero on the last release. Erasing
    // drops only the loader's reference; shared_ptr copies held elsewhere keep the object alive.
    if (--it->second.holds <= 0) loaded_.erase(it);
    return true;
}

bool AssetLoader::Release(const std::shared_ptr<const void>& asset) {
    if (!asset) return false;
    // The map is ordered by type and key, so finding an entry by its object takes a linear scan.
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->second.asset.get() == asset.get()) {
            if (--it->second.holds <= 0) loaded_.erase(it);
            return true;
        }
    }
    return false;
}

std::shared_ptr<void> AssetLoader::Read(const Key& key) {
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.asset;
    auto reader = readers_.find(key.first);
    if (reader == readers_.end()) {
        Log::Host().error("No reader for the asset \"{}\" of type {}", key.second, key.first.name());
        return nullptr;
    }
    try {
        auto asset = reader->second(key.second);
        if (!asset) Log::Host().error("The asset \"{}\" could not be read", key.second);
        return asset;
    } catch (const std::exception& e) {
        Log::Host().error("The asset \"{}\" could not be read: {}", key.second, e.what());
        return nullptr;
    }
}

void AssetLoader::Update() {
    if (pending_.empty()) return;
    // Loads asked for by the callbacks below are delivered in a later frame.
    auto batch = std::move(pending_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before callbacks
    // can add to it.
    pending_.clear();
    // Each key is read once per batch, however many loads asked for it.
    std::map<Key, std::shared_ptr<void>> read;
    for (auto& p : batch) {
        auto [it, inserted] = read.try_emplace(p.key);
        if (inserted) it->second = Read(p.key);
        // Adds one hold per load, not per key, and before the callbacks run: two loads of one new
        // key leave holds at 2, so a callback that releases at once brings it to 1 and the entry
        // stays for the other. A failed read makes no entry, so a later load tries the reader
        // again.
        if (it->second) {
            auto& entry = loaded_[p.key];
            entry.asset = it->second;
            ++entry.holds;
        }
    }
    for (auto& p : batch) p.delivery(read[p.key]);
}

} // namespace engine
