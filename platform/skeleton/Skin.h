#pragma once
// A named set of attachments keyed by slot index and attachment name. Adding another skin shares its
// attachments (a later add replaces an earlier one under the same slot and name); copying clones them.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skeleton {

class Attachment;

class Skin {
public:
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
    /// The attachment, or nullptr.
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& name) const;
    void RemoveAttachment(int slotIndex, const std::string& name);
    /// Adds every attachment of `other`, sharing them.
    void AddSkin(const Skin& other);
    /// Adds a copy of every attachment of `other`.
    void CopySkin(const Skin& other);
    void Clear() { _attachments.clear(); }

    struct Entry {
        int slotIndex;
        std::string name;
        std::shared_ptr<Attachment> attachment;
    };
    std::vector<Entry> GetAttachments() const;
    /// Attachments of one slot.
    std::vector<Entry> GetAttachments(int slotIndex) const;
    size_t size() const { return _attachments.size(); }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> _attachments;
};

} // namespace skeleton
