#pragma once
// The scene shell's screens around an ink book, as test doubles: the ink lobby signs in through the
// game-server client (login), loads the book's server record and calls InkBookLauncher::Run; the
// settings and shop scenes are loaded over the book, note their open reason and, when closed, give the
// book its canvases back and unload themselves.
#include "content/config/ConfigData.h"
#include "content/preferences/OpenReasons.h"
#include "content/saves/SaveBooks.h"
#include "engine/Component.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibBook.h"
#include "ink/library/LibraryManager.h"
#include "profile/ServerController.h"

#include <memory>
#include <optional>
#include <string>

namespace Quorvane::Talewind::testing {

class InkLobbyDouble : public engine::Component {
public:
    static constexpr const char* Name = "InkLobby";
    static constexpr const char* Account = "reader-1";
    /// How many more times the lobby plays the book when it starts; the lobby a visit returns to stays.
    static inline int playsLeft = 0;

    engine::ObjectRef<::Talewind::ServerController> server;
    /// The lobby's status record of the book (the stored books' entry).
    ::Talewind::Game::SaveBookInfo* bookInfo = nullptr;
    /// The record the lobby found on the server, or a fresh one.
    std::shared_ptr<BookProfileData> record;
    std::optional<std::string> failure;

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    void Play(std::shared_ptr<BookProfileData> found);
};

/// The settings scene opened over the book.
class SettingsDouble : public engine::Component {
public:
    static constexpr const char* Name = "Settings";
    ::Talewind::SettingsOpenReasonType reason{};

    /// The music slider: stored, and handed to the book when opened for it.
    void SetMusic(float value);
    void Close();

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

/// The shop scene opened over the book.
class ShopDouble : public engine::Component {
public:
    static constexpr const char* Name = "Shop";
    ::Talewind::ShopOpenReasonType reason{};

    /// A purchase in the shop changed the balance to `crystals`.
    void Bought(int32_t crystals);
    void Close();

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

struct TestShellScenes {
    /// The book the lobby plays: the runner fixture's book 7 (chapters in Books/runner), its first
    /// chapter naming `firstChapterBundles`.
    static std::shared_ptr<LibBook> Book();
    static inline std::vector<std::string> firstChapterBundles;
    /// Registers the lobby, settings and shop scenes; the lobby's client talks to `config`'s server.
    static void Register(std::shared_ptr<::Talewind::Configs::ConfigData> config);
    static InkLobbyDouble* Lobby();
    static SettingsDouble* Settings();
    static ShopDouble* Shop();
};

} // namespace Quorvane::Talewind::testing
