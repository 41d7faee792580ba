#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Engine;

// Loads assets by key, asynchronously and with counted holds. A load finishes in
// the input phase of a later frame (never inside the call that asked for it),
// calling back with the asset, or with nothing when it could not be read; the
// fault is then reported on the host log. Every load that delivered an asset
// adds one hold, and each hold is given back with Release; the last release
// drops the asset. An asset is named by its type and key; each type is read by
// the reader registered for it.
class AssetLoader {
public:
    template <class T>
    using Reader = std::function<std::shared_ptr<T>(const std::string& key)>;
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    explicit AssetLoader(Engine& engine);
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    ~AssetLoader();

    template <class T>
    void AddReader(Reader<T> reader) {
        readers_[typeid(T)] = [reader = std::move(reader)](const std::string& key) -> std::shared_ptr<void> { return reader(key); };
    }

    // Starts a load; a key already loaded only gains a hold, still delivered later.
    template <class T>
    void Load(const std::string& key, Callback<T> callback) {
        Start(typeid(T), key, [callback = std::move(callback)](const std::shared_ptr<void>& asset) {
            if (callback) callback(std::static_pointer_cast<T>(asset));
        });
    }
    // Adds a hold on an asset that is loaded now and returns it; nothing when it is not.
    template <class T>
    std::shared_ptr<T> Acquire(const std::string& key) {
        return std::static_pointer_cast<T>(AcquireLoaded(typeid(T), key));
    }
    template <class T>
    std::shared_ptr<T> Loaded(const std::string& key) const {
        return std::static_pointer_cast<T>(Find(typeid(T), key));
    }
    template <class T>
    bool IsLoaded(const std::string& key) const {
        return Find(typeid(T), key) != nullptr;
    }
    template <class T>
    int Holds(const std::string& key) const {
        return HoldsOf(typeid(T), key);
    }
    // Gives back one hold of a loaded asset; false when it holds none.
    template <class T>
    bool Release(const std::string& key) {
        return ReleaseKey(typeid(T), key);
    }
    // The same for the asset object itself.
    bool Release(const std::shared_ptr<const void>& asset);

    // Loads asked for and not yet delivered.
    std::size_t PendingCount() const { return pending_.size(); }
    // Delivers every pending load now (the frame loop calls it in its input phase).
    void Update();

private:
    using Delivery = std::function<void(const std::shared_ptr<void>&)>;
    using AnyReader = std::function<std::shared_ptr<void>(const std::string&)>;
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::shared_ptr<void> asset;
        int holds = 0;
    };
    struct Pending {
        Key key;
        Delivery delivery;
    };

    void Start(std::type_index type, const std::string& key, Delivery delivery);
    std::shared_ptr<void> AcquireLoaded(std::type_index type, const std::string& key);
    std::shared_ptr<void> Find(std::type_index type, const std::string& key) const;
    int HoldsOf(std::type_index type, const std::string& key) const;
    bool ReleaseKey(std::type_index type, const std::string& key);
    std::shared_ptr<void> Read(const Key& key);

    std::map<std::type_index, AnyReader> readers_;
    std::map<Key, Entry> loaded_;
    std::vector<Pending> pending_;
    Subscription frame_;
};

} // namespace engine
