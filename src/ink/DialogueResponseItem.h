#pragma once
// A bought answer, handed to the host's wallet.
#include "ink/host/IGameItem.h"

#include <string>

namespace Quorvane::Talewind {

class DialogueResponseItem : public IGameItem {
public:
    /// `id`: the answer's text (dialogue panel, phone) or the card-back picture's name (graphic choices).
    DialogueResponseItem(int32_t crystalsPrice, std::string id) : _crystalsPrice(crystalsPrice), _id(std::move(id)) {}

    int32_t CrystalsPrice() const override { return _crystalsPrice; }
    /// Answers are never priced in keys.
    int32_t KeysPrice() const override { return 0; }
    std::string Id() const override { return _id; }
    std::string ToString() const override { return "Quorvane.Talewind.DialogueResponseItem"; }

private:
    int32_t _crystalsPrice;
    std::string _id;
};

} // namespace Quorvane::Talewind
