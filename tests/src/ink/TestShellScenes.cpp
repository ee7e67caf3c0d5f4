/*
 * Stands in for the app's screens around a book and drives the real launcher from them. The lobby
 * logs in, asks the server for the book's record and starts the book with either that record or a
 * new one. Settings and shop remember why they were opened and call back into the launcher only
 * when the reason is the ink book. Preferences carry state between the scenes: token, crystals,
 * volumes and open reasons. Each double also records itself in a slot by type, through which tests
 * reach the latest instance.
 */
#include "TestShellScenes.h"

#include "RunnerScene.h"

#include "content/preferences/PlayerPreferences.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ink/InkBookLauncher.h"
#include "ink/library/LibraryData.h"

namespace Quorvane::Talewind::testing {

namespace {

using ::Talewind::PlayerPreferences;
using ::Talewind::ServerRequestError;

// One static slot exists per type T, so the lobby, settings and shop do not overwrite each other,
// while a newly loaded scene replaces the previous entry of its own type.
template <class T>
engine::ObjectRef<T>& Current() {
    static engine::ObjectRef<T> current;
    return current;
}

// Makes a fresh library holding a copy of the one test book, so nothing carries over from an
// earlier run.
std::shared_ptr<LibraryManager> Library() {
    auto library = std::make_shared<LibraryManager>();
    LibraryData data;
    data.books.books.push_back(*TestShellScenes::Book());
    library->LinkData(std::move(data));
    return library;
}

// The object stays inactive until the client has its config and the lobby its client, because
// Start uses the client at once.
void BuildLobby(const std::shared_ptr<::Talewind::Configs::ConfigData>& config) {
    engine::GameObject* go = engine::GameObject::Create("Lobby");
    go->SetActive(false);
    auto* server = go->AddComponent<::Talewind::ServerController>();
    server->config = config;
    auto* lobby = go->AddComponent<InkLobbyDouble>();
    lobby->server = server;
    Current<InkLobbyDouble>() = lobby;
    go->SetActive(true);
}

} // namespace

// Each call makes a new book and copies the bundle names as they are at that moment. Tests must
// therefore fill firstChapterBundles before the lobby starts.
std::shared_ptr<LibBook> TestShellScenes::Book() {
    auto book = std::make_shared<LibBook>(RunnerScene::FixtureBook());
    book->chapters.at(0).bundles = firstChapterBundles;
    return book;
}

// Chains login, record lookup and Play through callbacks, so it returns before the book runs.
// Failures end up in `failure` as the URL, a space and the code.
void InkLobbyDouble::Start() {
    if (playsLeft <= 0) return;
    // Counted down before any request, and shared by all lobbies. With playsLeft at 1 the first
    // lobby plays the book, and the lobby loaded on return sees 0 and stays idle.
    --playsLeft;
    ::Talewind::ServerController* client = server.Get();
    const InkBookLauncher::BookItem item(std::to_string(TestShellScenes::Book()->id));
    // Points into the stored preferences, so the language set next changes the stored entry and
    // not a copy.
    bookInfo = &PlayerPreferences::Books.Get().GetBookInfo(item);
    bookInfo->language = ::Talewind::Localization::Language::English;
    auto fail = [this](const ServerRequestError& error) { failure = error.Url() + " " + std::to_string(error.Code()); };
    client->Login(Account, "GooglePlayGames", "device-1", "", [this, client, item, fail](const std::string& token) {
        // Stored before the lookup, since Play reads the token back from the preferences.
        PlayerPreferences::UserToken.Set(token);
        client->InkBook(token, item, [this](std::shared_ptr<BookProfileData> found) { Play(std::move(found)); },
                        [this, fail](const ServerRequestError& error) {
                            // A 404 means the server has no record for this book, which is a
                            // normal first visit: Play gets null and creates one. Other codes
                            // count as failures.
                            if (error.Code() == 404) {
                                Play(nullptr);
                            } else {
                                fail(error);
                            }
                        });
    }, fail);
}

// A null `found` becomes a new record with the book's id and the chapter index from the lobby's
// status entry.
void InkLobbyDouble::Play(std::shared_ptr<BookProfileData> found) {
    std::shared_ptr<LibBook> book = TestShellScenes::Book();
    if (!found) {
        found = std::make_shared<BookProfileData>();
        found->bookID = book->id;
        found->chapter = bookInfo->currentChapterIndex;
    }
    // Kept before the launch, so a test can inspect the very record that is handed to the
    // launcher.
    record = found;
    const ::Talewind::SaveSettings& settings = PlayerPreferences::Settings.Get();
    InkBookLauncher::Instance().Run(PlayerPreferences::UserToken.Get(), ::Talewind::Version(2, 1),
                                    InkBookLauncher::BookItem(std::to_string(book->id)), *bookInfo, Library(), book,
                                    found, Name, SettingsDouble::Name, ShopDouble::Name,
                                    PlayerPreferences::PlayerCrystals.Get(), settings.soundVolume, settings.musicVolume);
}

// The reason is read once on waking. Changing the preference later does not alter how this open
// scene behaves.
void SettingsDouble::Awake() {
    reason = PlayerPreferences::SettingsOpenReason.Get();
    Current<SettingsDouble>() = this;
}

// The volume is written to the settings whatever the reason; only a scene opened from the book
// also passes it to the launcher.
void SettingsDouble::SetMusic(float value) {
    PlayerPreferences::Settings.Get().musicVolume = value;
    if (reason == ::Talewind::SettingsOpenReasonType::Ink) InkBookLauncher::Instance().SetMusicVolume(value);
}

// Gives the canvases back before asking for the unload. The unload is asynchronous and its handle
// is dropped, so the scene may still be there when this returns.
void SettingsDouble::Close() {
    if (reason == ::Talewind::SettingsOpenReasonType::Ink) InkBookLauncher::Instance().EnableGameplayCanvases();
    (void)engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void ShopDouble::Awake() {
    reason = PlayerPreferences::ShopOpenReason.Get();
    Current<ShopDouble>() = this;
}

// Takes the new total, not the amount bought: Bought(50) sets the balance to 50 whatever it was
// before.
void ShopDouble::Bought(int32_t crystals) {
    PlayerPreferences::PlayerCrystals.Set(crystals);
    if (reason == ::Talewind::ShopOpenReasonType::BuyItemsFromInkBook) InkBookLauncher::Instance().RefreshCrystals(crystals);
}

void ShopDouble::Close() {
    if (reason == ::Talewind::ShopOpenReasonType::BuyItemsFromInkBook) InkBookLauncher::Instance().EnableGameplayCanvases();
    (void)engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

// Only the lobby's builder captures the config, as the other two scenes create no server client.
void TestShellScenes::Register(std::shared_ptr<::Talewind::Configs::ConfigData> config) {
    engine::SceneManager::RegisterScene(InkLobbyDouble::Name, "Scenes/InkLobby", 3,
                                        [config](engine::Scene&) { BuildLobby(config); });
    engine::SceneManager::RegisterScene(SettingsDouble::Name, "Scenes/Settings", 4, [](engine::Scene&) {
        engine::GameObject::Create("Settings")->AddComponent<SettingsDouble>();
    });
    engine::SceneManager::RegisterScene(ShopDouble::Name, "Scenes/Shop", 5, [](engine::Scene&) {
        engine::GameObject::Create("Shop")->AddComponent<ShopDouble>();
    });
}

InkLobbyDouble* TestShellScenes::Lobby() { return Current<InkLobbyDouble>().Get(); }
SettingsDouble* TestShellScenes::Settings() { return Current<SettingsDouble>().Get(); }
ShopDouble* TestShellScenes::Shop() { return Current<ShopDouble>().Get(); }

} // namespace Quorvane::Talewind::testing
