#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::skeleton {

class Attachment;

// A named set of attachments by slot and attachment name. Skins combine: a
// skin can take in all attachments of others (later ones win).
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment);
    std::shared_ptr<const Attachment> GetAttachment(int slot, const std::string& name) const;
    bool RemoveAttachment(int slot, const std::string& name);
    // Removes the attachments of that name from every slot; returns how many.
    int RemoveAttachmentsNamed(const std::string& name);
    void AddSkin(const Skin& other);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }

    struct Entry {
        int slot;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };
    std::vector<Entry> Entries() const;

private:
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>> entries_;
    std::string name_;
};

} // namespace engine::skeleton
