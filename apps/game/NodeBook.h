#pragma once
// The developer entry into a node book (debug builds: `game --node-book ID [--language en|ru]`). The
// entry scene signs in on the game server with the development account of
// data/config/development.json, stores the token and the balance, makes the book the stored current
// book in the chosen text language (English unless told), opens the catalogue of the book's built
// bundles (<data>/bundles/ID/catalogue.json, file://) and loads the game scene. In place of the book
// lobby a stand-in lobby scene shows the book's stored current chapter and a Play button that opens
// the game scene again. `GAME_SERVER_URL` replaces the configuration's server address,
// `CONTENT_CATALOGUE_URL` the catalogue's.
#include "assets/AsyncOperationHandle.h"
#include "content/config/ConfigData.h"
#include "content/localisation/Language.h"
#include "engine/Component.h"
#include "profile/ServerController.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <filesystem>
#include <memory>
#include <string>

namespace game {

/// The game-server account the developer entry signs in with.
struct DevelopmentAccount {
    std::string accountId;
    std::string deviceId;

    /// Reads data/config/development.json under `dataPath`; false with `error` naming the file and member.
    static bool Read(const std::filesystem::path& dataPath, DevelopmentAccount& out, std::string& error);
};

class NodeBook {
public:
    static constexpr const char* kEntryScenePath = "Scenes/NodeBookEntry";

    /// The content configuration with the book `bookId`, the account and the scenes registered (the
    /// entry at build index 0, the game scene, the stand-in lobby); false with `error` when the book is
    /// not in the configuration or a setting cannot be read.
    static bool Register(const std::string& bookId, Talewind::Localization::Language language, std::string& error);
    /// The catalogue address of a book's built bundles under the data folder (or CONTENT_CATALOGUE_URL).
    static std::string CatalogueUrl(const std::filesystem::path& dataPath, const std::string& bookId);
};

/// The entry scene's one component: sign-in, balance and catalogue, then the game scene.
class NodeBookEntry : public engine::Component {
public:
    std::shared_ptr<Talewind::Configs::ConfigData> config;
    std::string bookId;
    Talewind::Localization::Language language = Talewind::Localization::Language::English;
    DevelopmentAccount account;
    engine::ObjectRef<Talewind::ServerController> server;

protected:
    void Start() override;
    void Update() override;

private:
    void SignedIn(const std::string& token);
    void Failed(const std::string& step, const std::string& why);

    std::string _catalogueUrl;
    assets::AsyncOperationHandle<> _catalogue;
    bool _catalogueOpen = false;
    bool _signedIn = false;
    bool _failed = false;
    bool _loading = false;
};

/// The stand-in lobby: the book's stored current chapter and Play.
class StandInNodeLobby : public engine::Component {
public:
    std::shared_ptr<const Talewind::Configs::ConfigData> config;
    engine::ObjectRef<ui::Text> title;
    engine::ObjectRef<ui::Text> chapter;
    engine::ObjectRef<ui::Button> playButton;

    /// Opens the game scene on the stored current book.
    void Play();

protected:
    void Start() override;
};

} // namespace game
