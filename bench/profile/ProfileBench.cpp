// The profile of a long-time player (20 ink books with their story states, about 1 MB of JSON): its
// text form alone, a local save with the backup rotation, and an upload to the local profile server
// (plain HTTP on loopback) with the reply applied.
#include "app/MServerTime.h"
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "profile/MNetwork.h"
#include "profile/ServerApi.h"
#include "servers/ProfileServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Quorvane::Talewind;

namespace {

// A story state of about `bytes` bytes of JSON text.
std::string StoryState(size_t bytes, int seed) {
    // The text is left open inside the outputStream array; the lines below fill it and close it.
    std::string state = "{\"flows\":{\"DEFAULT_FLOW\":{\"callstack\":[],\"outputStream\":[";
    // Stops at the first line that reaches the wanted size, so the result is slightly longer than
    // `bytes`. For 25 KiB that is about 980 lines, fewer than 1,000, so states with different
    // seeds share no line number: seed 3 starts at 3000, seed 4 at 4000.
    for (int i = 0; state.size() < bytes; ++i) state += "\"^line " + std::to_string(seed * 1000 + i) + " of the story\",";
    // Replaces the comma after the last line with the closing bracket. This needs at least one
    // line, so `bytes` must be larger than the opening text; otherwise the array's own opening
    // bracket would be overwritten.
    state.back() = ']';
    return state + "}},\"variablesState\":{},\"storySeed\":" + std::to_string(seed) + "}";
}

// The size comes from the story states: 20 books with 2 languages of 25 KiB each make 1,000 KiB.
// Each call builds a new, equal profile, so callers share no records.
std::shared_ptr<PlayerProfileData> LargeProfile() {
    auto profile = std::make_shared<PlayerProfileData>();
    profile->version = "1.4.0";
    profile->crystalsCount = 120;
    for (int book = 1; book <= 20; ++book) {
        auto record = std::make_shared<BookProfileData>();
        record->bookID = book;
        record->chapter = 3;
        for (int32_t language : {10, 30}) record->bookStates.push_back({StoryState(25 * 1024, book), language});
        profile->books->push_back(record);
    }
    for (int i = 0; i < 200; ++i) profile->memoryItems->push_back("memory_" + std::to_string(i));
    return profile;
}

// Drives a task to its end from the calling thread by stepping engine frames, so the time of a
// caller includes those frames. decltype(auto) passes on exactly what Result() returns, a
// reference included.
template <class T>
decltype(auto) Await(const engine::Task<T>& task) {
    while (!task.IsCompleted()) engine::Application::Step(1.0 / 60);
    return task.Result();
}

// The server, the bindings and the network objects that Save, SaveToRemote and Apply work on. The
// three share one store, so each starts from the state the one before it left.
struct Setup {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "talewind-profile-bench";
    std::unique_ptr<servers::ProfileServer> server;
    std::shared_ptr<RootConfig> config = std::make_shared<RootConfig>();
    std::shared_ptr<MServerTime> time = std::make_shared<MServerTime>();
    di::DiContainer container;
    Network::MNetwork* network = nullptr;

    Setup() {
        // The folder name is fixed, so whatever an earlier run left there is removed first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "server");
        engine::Paths::SetPersistentDataPath(folder);
        // Must come before the server is created, because its configuration is read from
        // dataPath() below.
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_SOURCE_DIR) / "data");
        engine::AppInfo::SetVersion("1.4.0");
        servers::HostOptions host;
        host.plainHttp = true;
        server = std::make_unique<servers::ProfileServer>(host, folder / "server",
                                                          servers::ProfileConfig::load(engine::Paths::dataPath() / "servers/profile-server.json"));
        server->start();
        // The address is read after start() and serves for both the profile and the static data
        // requests.
        config->Url.ProdServerUrl = config->Url.StaticData = server->baseUrl();
        config->Url.CreateProfileRequest = "profiles";
        config->Url.GetProfileRequest = "profiles/{0}";
        config->Url.UpdateProfielRequest = "profiles/{0}/update";
        config->Url.StaticDataGeneral = "static/general/{0}";
        {
            // Objects are created, bound and injected while this guard lives; the block ends it
            // before the Init calls below.
            engine::DeferActivation deferred;
            auto* root = engine::GameObject::Create("Project");
            network = Network::BuildNetworkObjects(root->transform());
            container.Bind<RootConfig>().FromInstance(config);
            container.Bind<CTime>().FromInstance(time);
            // The cast binds the object under its base type, next to the other instances that the
            // injected components may ask for.
            container.Bind<CNetwork>().FromInstance(static_cast<CNetwork*>(network));
            container.Bind<ServerApi>().AsSingle();
            container.InjectGameObject(root);
        }
        Await(network->StaticData().Init());
        Await(network->DynamicData().Init());
        // Set after Init, so the large profile is the current value when the benchmarks start.
        network->DynamicData().PlayerProfileData.SetValue(LargeProfile());
    }
    ~Setup() {
        // The server works in a subfolder of this folder, so it is stopped before the folder is
        // removed.
        server->stop();
        std::filesystem::remove_all(folder);
    }
};

// Created on the first call, which the benchmarks make before their timed loops. Encode and Decode
// do not call it and so run without a server.
Setup& Shared() {
    static Setup setup;
    return setup;
}

void Encode(benchmark::State& state) {
    auto profile = LargeProfile();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = RecordJson::ToText(*profile);
        bytes = text.size();
        // Keeps the compiler from dropping the text, of which nothing but the size is used.
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = double(bytes);
}

void Decode(benchmark::State& state) {
    const std::string text = RecordJson::ToText(*LargeProfile());
    for (auto _ : state) {
        // A new profile in each iteration means decoding starts from an empty record instead of
        // adding to the last one; creating and destroying it is part of the time.
        PlayerProfileData profile;
        RecordJson::FromText(text, profile);
        benchmark::DoNotOptimize(profile);
    }
}

void Save(benchmark::State& state) {
    auto& store = Shared().network->DynamicData();
    for (auto _ : state) store.Save();
}

// The upload with the server's reply applied, as leaving a book does it.
void SaveToRemote(benchmark::State& state) {
    auto& store = Shared().network->DynamicData();
    // The value is fetched anew for each upload, because applying a reply can change what the
    // store holds.
    for (auto _ : state) Await(store.SaveToRemote(store.PlayerProfileData.Value()));
    state.counters["crystals"] = store.PlayerProfileData.Value()->crystalsCount;
}

// A server reply applied alone: read, checked, stored and backed up.
void Apply(benchmark::State& state) {
    // The reply is built once, outside the loop, and the same one is applied each time. It carries
    // the store's own user id, and its crystals field (50) differs from the count inside its data
    // text (120).
    auto& store = Shared().network->DynamicData();
    ServerApi::UploadProfileResponse reply;
    reply.id = store.ExposedUserId();
    reply.crystals = 50;
    reply.data = RecordJson::ToText(*LargeProfile());
    reply.dataUpdatedAt = base::DateTime::UtcNow();
    for (auto _ : state) {
        // The result is checked in each iteration, so a refused reply is reported as an error
        // instead of being timed as a fast success.
        if (!store.ApplyUploadResponse(reply, MDynamicData::ProfileDataSource::ResponseAfterSave, {}, {})) {
            state.SkipWithError("the reply was not applied");
        }
    }
}

BENCHMARK(Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
// Without UseRealTime the number of iterations is chosen from the main thread's CPU time, so time
// spent waiting for the server shows in the wall time column.
BENCHMARK(SaveToRemote)->Unit(benchmark::kMillisecond);
BENCHMARK(Apply)->Unit(benchmark::kMillisecond);

} // namespace
