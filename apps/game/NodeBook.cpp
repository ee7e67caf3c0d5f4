/*
 * Runs one node book directly for development. NodeBook::Register checks the book and the account
 * and registers the entry, game and lobby scenes. The entry opens the catalogue and signs in side
 * by side; its Update waits for both, stores the book and language in the player preferences and
 * loads the game scene. The lobby reads the same preferences to offer the current book again. A
 * failure in the entry is logged and quits the application with code 1.
 */
#include "NodeBook.h"

#include "assets/Addressables.h"
#include "content/config/ConfigLoader.h"
#include "content/localisation/LocalizationManager.h"
#include "content/preferences/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "nodescreens/GameScene.h"
#include "sdk/SdkUi.h"
#include "ShellViews.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace game {

using Talewind::PlayerPreferences;
using Talewind::Game::UI::GameScene;
using BookItem = Talewind::Game::Books::Book::Item;
using sdk::SdkUi;

namespace {

// The account's sign-in asks the platform's social login of the phone; a development run has none.
constexpr const char* kAccountType = "GooglePlayGames";

void BuildEntry(const std::shared_ptr<Talewind::Configs::ConfigData>& config, const std::string& bookId,
                Talewind::Localization::Language language, const DevelopmentAccount& account) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<ui::Camera>()->backgroundColor = palette::Screen;
    engine::GameObject* go = engine::GameObject::Create("NodeBookEntry");
    // The object stays off while its components are filled, so that NodeBookEntry::Start can't run
    // before the server, the account and the book id it uses are set.
    go->SetActive(false);
    auto* server = go->AddComponent<Talewind::ServerController>();
    server->config = config;
    auto* entry = go->AddComponent<NodeBookEntry>();
    entry->config = config;
    entry->bookId = bookId;
    entry->language = language;
    entry->account = account;
    entry->server = server;
    go->SetActive(true);
}

void BuildLobby(const std::shared_ptr<const Talewind::Configs::ConfigData>& config) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<ui::Camera>()->backgroundColor = palette::Screen;
    // The lobby has a button to press, so unlike the entry scene it makes an event system.
    engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("LobbyCanvas");
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* screen = SdkUi::Area(canvas->transform(), "Screen", {0, 0}, {1, 1});
    SdkUi::Fill(screen, palette::Screen);
    // Off until the fields are set, as in BuildEntry: Start writes to the title and chapter
    // labels, which are only made below.
    screen->SetActive(false);
    auto* lobby = screen->AddComponent<StandInNodeLobby>();
    lobby->config = config;
    lobby->title = SdkUi::Label(SdkUi::Area(screen->transform(), "Title", {0.05f, 0.6f}, {0.95f, 0.75f}), "", 72, palette::Text);
    lobby->chapter = SdkUi::Label(SdkUi::Area(screen->transform(), "Chapter", {0.05f, 0.5f}, {0.95f, 0.58f}), "", 52, palette::Text);
    lobby->playButton = AddButton(screen->transform(), "Play", {0.25f, 0.36f}, {0.75f, 0.44f});
    lobby->playButton.Get()->onClick.AddListener(*lobby, [lobby] { lobby->Play(); });
    screen->SetActive(true);
}

} // namespace

// Fails with error set when an id is missing, is not a string or is empty. A file that can't be
// opened or parsed gives the same message, because json is then not an object.
bool DevelopmentAccount::Read(const std::filesystem::path& dataPath, DevelopmentAccount& out, std::string& error) {
    const std::filesystem::path file = dataPath / "config" / "development.json";
    std::ifstream in(file);
    const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // Points into json and is null when there is no such member; the lambda below tests for that
    // before it looks further.
    const nlohmann::json* account = json.is_object() && json.contains("gameServerAccount") ? &json.at("gameServerAccount") : nullptr;
    auto text = [&](const char* member, std::string& into) {
        if (!account || !account->is_object() || !account->contains(member) || !account->at(member).is_string() ||
            account->at(member).get<std::string>().empty()) {
            error = file.string() + " names no \"gameServerAccount\" with a \"" + member + "\"";
            return false;
        }
        into = account->at(member).get<std::string>();
        return true;
    };
    // Stops at the first failure, so error names accountID when both are missing. When only
    // deviceId fails, out.accountId has already been written.
    return text("accountID", out.accountId) && text("deviceId", out.deviceId);
}

// Unlike game::CatalogueUrl this never returns an empty text: without the variable it names the
// book's own bundle folder, whether or not a catalogue is there.
std::string NodeBook::CatalogueUrl(const std::filesystem::path& dataPath, const std::string& bookId) {
    if (const char* url = std::getenv("CONTENT_CATALOGUE_URL"); url && *url) return url;
    // Made absolute because a file URL can't depend on the working directory: with dataPath
    // "data", run from /game, the book b1 gives the path /game/data/bundles/b1/catalogue.json.
    return "file://" + (std::filesystem::absolute(dataPath) / "bundles" / bookId / "catalogue.json").lexically_normal().string();
}

// Makes its checks before it registers the first scene, so a false result comes with error set and
// no scene registered by this call.
bool NodeBook::Register(const std::string& bookId, Talewind::Localization::Language language, std::string& error) {
    std::shared_ptr<Talewind::Configs::ConfigData> config = Talewind::Configs::ConfigLoader::Load("content/ConfigData");
    if (!config) {
        error = "the content configuration (content/ConfigData) does not read";
        return false;
    }
    // An entry with the right id but a null Book() doesn't count: the id must belong to a node
    // book, not just appear in the list.
    const bool known = std::any_of(config->books.begin(), config->books.end(), [&](const auto& entry) {
        return entry.Item().id == bookId && entry.Book() != nullptr;
    });
    if (!known) {
        error = "no node book '" + bookId + "' in the content configuration";
        return false;
    }
    DevelopmentAccount account;
    if (!DevelopmentAccount::Read(engine::Paths::dataPath(), account, error)) return false;
    // The local game server of a development run listens where scripts/play started it.
    if (const char* url = std::getenv("GAME_SERVER_URL"); url && *url) config->serverUrl = url;

    // Captures by value, because the builder runs when the scene loads and this function's locals
    // are gone by then. The configuration itself is shared, so the builders see the server address
    // set above.
    engine::SceneManager::RegisterScene("NodeBookEntry", kEntryScenePath, 0,
                                        [=](engine::Scene&) { BuildEntry(config, bookId, language, account); });
    // The scene's own HUD and wardrobe.
    GameScene::SetScreens([](engine::Transform*) { return GameScene::Screens{}; });
    GameScene::Register(config, 1);
    engine::SceneManager::RegisterScene("NodeLobby", GameScene::kLobbyScenePath, 2,
                                        [config](engine::Scene&) { BuildLobby(config); });
    return true;
}

// ---- NodeBookEntry ----

void NodeBookEntry::Start() {
    // Starts both waits at once: the catalogue's handle is polled in Update, while the login
    // answers through callbacks. The address is kept in a member so that a failure message can
    // name it later.
    _catalogueUrl = NodeBook::CatalogueUrl(engine::Paths::dataPath(), bookId);
    _catalogue = assets::Addressables::Initialize({_catalogueUrl, "", engine::Paths::persistentDataPath() / "bundle-cache"});
    server.Get()->Login(account.accountId, kAccountType, account.deviceId, "",
                        [this](const std::string& token) { SignedIn(token); },
                        [this](const Talewind::ServerController::RequestError& error) { Failed("sign in", error.ToString()); });
}

// Second half of the sign-in, as the balance request needs the token. _signedIn is set only after
// the balance is stored, so Update can't load the game scene before that.
void NodeBookEntry::SignedIn(const std::string& token) {
    PlayerPreferences::UserToken.Set(token);
    server.Get()->Crystals(
        token,
        [this](int32_t crystals) {
            PlayerPreferences::PlayerCrystals.Set(crystals);
            _signedIn = true;
        },
        [this](const Talewind::ServerController::RequestError& error) { Failed("read the balance", error.ToString()); });
}

void NodeBookEntry::Failed(const std::string& step, const std::string& why) {
    // Reports the first failure only: the catalogue and the sign-in run independently and both may
    // fail. The flag also stops Update from going on to load the game after Quit has been asked
    // for.
    if (_failed) return;
    _failed = true;
    engine::Debug::LogError("[NodeBook] Can't " + step + ": " + why);
    engine::Application::Quit(1);
}

void NodeBookEntry::Update() {
    // _loading ends the polling for good. Without it, each further update before the scene changes
    // would save the preferences and ask for the load again.
    if (_failed || _loading) return;
    // Entered until the catalogue has opened. _catalogueOpen then remembers the success, so the
    // status isn't asked for again while the sign-in is still under way.
    if (!_catalogueOpen && _catalogue.IsDone()) {
        if (_catalogue.Status() != assets::AsyncOperationStatus::Succeeded) {
            Failed("open the catalogue " + _catalogueUrl, _catalogue.OperationExceptionText());
            return;
        }
        _catalogueOpen = true;
    }
    if (!_catalogueOpen || !_signedIn) return;
    _loading = true;
    // The writes below go through references into the stored preferences, so Save has to come
    // after them, and the scene load after Save.
    auto& books = PlayerPreferences::Books.Get();
    const BookItem book = BookItem::Of(bookId);
    books.currentBookItem = book;
    books.GetBookInfo(book).language = language;
    // The game scene applies the stored app language to its interface: read it in the book's language.
    PlayerPreferences::Settings.Get().language = language;
    PlayerPreferences::Save();
    engine::Debug::Log("[NodeBook] Signed in; " + bookId + " at chapter " +
                       std::to_string(books.GetBookInfo(book).currentChapterIndex + 1));
    (void)engine::SceneManager::LoadScene(GameScene::kPath);
}

// ---- StandInNodeLobby ----

void StandInNodeLobby::Start() {
    auto& books = PlayerPreferences::Books.Get();
    const BookItem book = books.currentBookItem;
    // The id stands in as the title when there is no configuration or no matching entry with a
    // book.
    std::string name = book.id;
    if (config) {
        for (const auto& entry : config->books) {
            if (entry.Item() == book && entry.Book()) name = Talewind::Localization::LocalizationManager::Localize(entry.Book()->title);
        }
    }
    if (auto* t = title.Get()) t->SetText(name);
    // The index counts from 0, so index 0 shows as "Chapter 1".
    if (auto* c = chapter.Get()) c->SetText("Chapter " + std::to_string(books.GetBookInfo(book).currentChapterIndex + 1));
}

// Changes no preference, so the current book in the store stays as it was.
void StandInNodeLobby::Play() { (void)engine::SceneManager::LoadScene(GameScene::kPath); }

} // namespace game
