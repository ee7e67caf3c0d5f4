/*
 * Stores attachments in a map ordered by slot index, then name, so that one slot's entries lie
 * next to each other. Null is never stored, which lets CopySkin call Copy on each entry unchecked.
 */
#include "skeleton/Skin.h"

#include "skeleton/Attachment.h"

namespace skeleton {

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
    if (!attachment) {
        RemoveAttachment(slotIndex, name);
        return;
    }
    _attachments[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = _attachments.find({slotIndex, name});
    return it == _attachments.end() ? nullptr : it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& name) { _attachments.erase({slotIndex, name}); }

// Both skins then point to the same attachment objects, so a change to one shows in both.
void Skin::AddSkin(const Skin& other) {
    for (auto& [key, attachment] : other._attachments) _attachments[key] = attachment;
}

void Skin::CopySkin(const Skin& other) {
    for (auto& [key, attachment] : other._attachments) _attachments[key] = attachment->Copy();
}

std::vector<Skin::Entry> Skin::GetAttachments() const {
    std::vector<Entry> out;
    out.reserve(_attachments.size());
    for (auto& [key, attachment] : _attachments) out.push_back({key.first, key.second, attachment});
    return out;
}

std::vector<Skin::Entry> Skin::GetAttachments(int slotIndex) const {
    std::vector<Entry> out;
    // The empty name sorts first, so this lands on the slot's first entry; the walk ends at the
    // next slot's key.
    for (auto it = _attachments.lower_bound({slotIndex, std::string()});
         it != _attachments.end() && it->first.first == slotIndex; ++it) {
        out.push_back({slotIndex, it->first.second, it->second});
    }
    return out;
}

} // namespace skeleton
