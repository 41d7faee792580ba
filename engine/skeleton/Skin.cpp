/*
 * Keeps attachments in one ordered map keyed by slot and name together, so a pair holds at most
 * one attachment and setting it again replaces the old one.
 */
#include "engine/skeleton/Skin.h"

#include "engine/skeleton/Attachment.h"

namespace engine::skeleton {

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment) {
    entries_[{slot, name}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slot, const std::string& name) const {
    auto it = entries_.find({slot, name});
    // A missing pair gives a null pointer, not an error.
    return it == entries_.end() ? nullptr : it->second;
}

bool Skin::RemoveAttachment(int slot, const std::string& name) { return entries_.erase({slot, name}) > 0; }

int Skin::RemoveAttachmentsNamed(const std::string& name) {
    int removed = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.second == name) {
            // Erasing invalidates this iterator, so the walk goes on from the one erase returns.
            it = entries_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void Skin::AddSkin(const Skin& other) {
    for (auto& [key, attachment] : other.entries_) entries_[key] = attachment;
}

std::vector<Skin::Entry> Skin::Entries() const {
    std::vector<Entry> out;
    // Map order: by slot, then by name within a slot.
    for (auto& [key, attachment] : entries_) out.push_back(Entry{key.first, key.second, attachment});
    return out;
}

} // namespace engine::skeleton
