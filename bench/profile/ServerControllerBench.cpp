// The game server client against the local game server over loopback HTTPS, through the frame loop.
//   bench_profile --benchmark_counters_tabular=true
// BM_PlainRequests_1000Crystals is platform/net alone on the same requests: the client should keep at least
// half its rate.
#include "content/config/ConfigData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Json.h"
#include "net/CurlMulti.h"
#include "net/TrustStore.h"
#include "net/WebRequest.h"
#include "profile/ServerController.h"
#include "servers/GameServer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Talewind::ServerController;

// Sends real requests from two clients, the controller and bare WebRequest, to a server object
// that this process owns. One Fixture, built by the first call of F(), holds the server, the
// controller and the login token for all the benchmarks that need them. A benchmark starts a
// request and then steps the engine until the request is done or a callback has set a flag.
// Benchmarks that need a long or slow reply set a fault on the shared server and clear it before
// they return, so that the next one gets ordinary replies. The decoding benchmarks work on text in
// memory and never call F().
constexpr int kSequential = 1000;
constexpr int kEntries = 1000;
constexpr int kInFlight = 50;

/// One game server and one signed-in controller for the whole run.
struct Fixture {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("bench_profile_" + std::to_string(::getpid()));
    std::unique_ptr<servers::GameServer> server;
    std::shared_ptr<Talewind::Configs::ConfigData> config = std::make_shared<Talewind::Configs::ConfigData>();
    ServerController* controller = nullptr;
    std::string token;

    Fixture() {
        fs::create_directories(root / "data");
        // The inner quotes keep a path with spaces as one argument. Only standard output is
        // discarded, so the script's errors still show.
        std::string command = std::string("\"") + HOUSE_SOURCE_DIR + "/tools/servers/make-test-ca\" \"" +
                              (root / "ca").string() + "\" > /dev/null";
        if (std::system(command.c_str()) != 0) std::abort();
        // Set before Login, which sends the first request of the run over HTTPS.
        net::TrustStore::SetExtraCaFile(root / "ca" / "ca.pem");
        servers::HostOptions options;
        options.certFile = root / "ca" / "server.pem";
        options.keyFile = root / "ca" / "server.key";
        server = std::make_unique<servers::GameServer>(
            options, root / "data",
            servers::GameContent::load(fs::path(HOUSE_SOURCE_DIR) / "data" / "servers" / "game-content.json"));
        server->start();
        config->serverUrl = server->baseUrl();
        auto* object = engine::GameObject::Create("Server");
        // The object is inactive while the component is added and given its config, so it becomes
        // active only once the server's address is in place.
        object->SetActive(false);
        controller = object->AddComponent<ServerController>();
        controller->config = config;
        object->SetActive(true);
        bool done = false;
        // The callbacks write to the local done and to token by reference, which holds because
        // StepUntil keeps this constructor running until the login has answered. A failed login
        // ends the process, as the requests below all send the token.
        controller->Login(
            "bench", "GooglePlayGames", "device", "",
            [&](const std::string& t) {
                token = t;
                done = true;
            },
            [&](const ServerController::RequestError&) { std::abort(); });
        StepUntil(done);
    }
    ~Fixture() {
        // The order matters: the client's idle connections go first, then the server, and last the
        // folder that holds the server's data. The error_code form of remove_all reports a failed
        // delete without throwing out of the destructor.
        net::CurlMulti::CloseIdleConnections();
        server.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Takes the flag by reference, because a callback changes it while the loop runs. There is no
    // time limit, so a caller's callbacks must either set the flag or end the process.
    static void StepUntil(const bool& done) {
        while (!done) engine::Application::Step(1.0 / 60.0);
    }
};

Fixture& F() {
    static Fixture fixture;
    return fixture;
}

/// One GET of platform/net alone, through the frame loop.
void PlainGet(benchmark::State& state, const std::string& path) {
    // The path is joined with no separator, so the server's base URL has to end in a slash.
    auto request = net::WebRequest::Get(F().config->serverUrl + path);
    request->SetRequestHeader("Authorization", "Bearer " + F().token);
    request->SendWebRequest();
    while (!request->isDone()) engine::Application::Step(1.0 / 60.0);
    if (request->result() != net::Result::Success) state.SkipWithError("request failed");
}

// Requests go strictly one after another, so this measures the round trip and not parallel
// throughput.
void BM_PlainRequests_1000Crystals(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kSequential; ++i) PlainGet(state, "user/crystals");
    }
    // The counter is multiplied by the iterations and divided by the time: 3 iterations in 2 s
    // give 3 * 1000 / 2 = 1500 requests/s. UseRealTime makes that wall time, which includes
    // waiting for the server.
    state.counters["requests/s"] = benchmark::Counter(kSequential, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlainRequests_1000Crystals)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Client_1000Crystals(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kSequential; ++i) {
            bool done = false;
            // The error callback sets done as well, otherwise a failed request would leave
            // StepUntil looping.
            F().controller->Crystals(
                F().token, [&](int32_t) { done = true; },
                [&](const ServerController::RequestError&) {
                    state.SkipWithError("request failed");
                    done = true;
                });
            Fixture::StepUntil(done);
        }
    }
    state.counters["requests/s"] = benchmark::Counter(kSequential, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Client_1000Crystals)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Client_BookSave1MB(benchmark::State& state) {
    Talewind::Game::SaveBook save;
    // 1024 strings of 1000 characters make 1,024,000 characters of text. The letter repeats after
    // 26 lines, so line0 and line26 are both filled with 'a'.
    for (int i = 0; i < 1024; ++i) save.variables.SetString("line" + std::to_string(i), 0, std::string(1000, 'a' + i % 26));
    // Static because the library may call this function several times while it looks for an
    // iteration count. A local counter would start again at 00:01 and send dates the server has
    // already stored.
    static int64_t minute = 0;
    for (auto _ : state) {
        bool done = false;
        // Each save is newer than the last, so the server stores every one.
        F().controller->BookSave(
            F().token, ServerController::BookItem::Of("b1"), save, Talewind::Version(2, 0),
            base::DateTime(2026, 3, 5).AddMinutes(static_cast<double>(++minute)), [&] { done = true; },
            [&](const ServerController::RequestError& e) {
                state.SkipWithError(e.ToString().substr(0, 200).c_str());
                done = true;
            });
        Fixture::StepUntil(done);
    }
}
BENCHMARK(BM_Client_BookSave1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A reply of 1,000 entries answered in place of the server's own.
void ReplyWith(const std::string& endpoint, const nlohmann::json& body) {
    // The fault is keyed by the server's endpoint name, such as "Books", not by the URL path
    // "user/books". It stays in force until faults().clear().
    servers::Fault fault;
    fault.body = servers::BodyFault::Text;
    fault.bodyText = body.dump();
    F().server->faults().set(endpoint, fault);
}

nlohmann::json BooksReply() {
    nlohmann::json books = nlohmann::json::array();
    for (int i = 0; i < kEntries; ++i) {
        // The values vary with the index: book9 is not coming soon (9 is odd) and its current
        // chapter is 9 % 7 = 2.
        books.push_back({{"id", "book" + std::to_string(i)}, {"is_coming_soon", i % 2 == 0}, {"current_chapter", i % 7},
                         {"available_chaptes", 12}, {"readtime", 31.5}, {"rating", 4.5}});
    }
    return {{"books", books}, {"last_open_book_id", "book3"}};
}

nlohmann::json QuestsReply() {
    nlohmann::json quests = nlohmann::json::array();
    nlohmann::json daily = nlohmann::json::array();
    // Each list gets 500 quests, 1000 together, which is the sum the client benchmark waits for.
    for (int i = 0; i < kEntries / 2; ++i) {
        nlohmann::json quest = {{"id", "q" + std::to_string(i)},
                                {"name", "Quest " + std::to_string(i)},
                                {"status", i % 3 ? "Incomplete" : "Complete"},
                                {"actions", {{{"id", "crystals_50"}}, {{"id", "tickets_3"}}}},
                                {"questActions", {{{"id", "qa_" + std::to_string(i)}}}}};
        quests.push_back(quest);
        // Added after the quest was copied into the first list, so only the daily quests carry an
        // end time.
        quest["dateTimeEnd"] = "2026-03-06 00:00:00";
        daily.push_back(quest);
    }
    return {{"quests", quests}, {"dailyQuests", daily}};
}

// Reading the replies' text into their records, as the client does before converting them.
template <class Reply>
void DecodeReply(benchmark::State& state, const nlohmann::json& body) {
    // The text is made once, outside the timed loop, so that only the decoding is measured.
    std::string text = body.dump();
    for (auto _ : state) {
        // A new record for each pass, so no pass starts with entries or memory left by the one
        // before.
        Reply reply;
        if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(text, reply)) state.SkipWithError("no record");
        benchmark::DoNotOptimize(reply);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_Decode_Books1000Entries(benchmark::State& state) {
    DecodeReply<ServerController::BooksResponse>(state, BooksReply());
}
BENCHMARK(BM_Decode_Books1000Entries)->Unit(benchmark::kMillisecond);

void BM_Decode_AvailableQuests1000Entries(benchmark::State& state) {
    DecodeReply<ServerController::AvailableQuestsResponse>(state, QuestsReply());
}
BENCHMARK(BM_Decode_AvailableQuests1000Entries)->Unit(benchmark::kMillisecond);

// The same replies fetched by platform/net alone: the client's time over these is its decoding.
void BM_PlainRequest_Books1000Entries(benchmark::State& state) {
    // The reply is built and set before the loop, which keeps that work out of the measured time.
    ReplyWith("Books", BooksReply());
    for (auto _ : state) PlainGet(state, "user/books");
    F().server->faults().clear();
}
BENCHMARK(BM_PlainRequest_Books1000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRequest_AvailableQuests1000Entries(benchmark::State& state) {
    ReplyWith("AvailableQuests", QuestsReply());
    for (auto _ : state) PlainGet(state, "user/mainmenu/quests");
    F().server->faults().clear();
}
BENCHMARK(BM_PlainRequest_AvailableQuests1000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Client_Books1000Entries(benchmark::State& state) {
    ReplyWith("Books", BooksReply());
    for (auto _ : state) {
        bool done = false;
        // Done only when the decoded list holds all 1000 books, so the benchmark also checks that
        // no entry was lost.
        F().controller->Books(
            F().token, [&](const ServerController::AvailableBooksInfo& info) { done = info.books.size() == kEntries; },
            [&](const ServerController::RequestError&) { std::abort(); });
        Fixture::StepUntil(done);
    }
    F().server->faults().clear();
}
BENCHMARK(BM_Client_Books1000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Client_AvailableQuests1000Entries(benchmark::State& state) {
    ReplyWith("AvailableQuests", QuestsReply());
    for (auto _ : state) {
        bool done = false;
        F().controller->AvailableQuests(
            F().token,
            [&](const ServerController::AvailableQuestsInfo& info) {
                // Both lists count towards the total: 500 quests and 500 daily quests.
                done = info.quests.size() + info.dailyQuests.size() == kEntries;
            },
            [&](const ServerController::RequestError&) { std::abort(); });
        Fixture::StepUntil(done);
    }
    F().server->faults().clear();
}
BENCHMARK(BM_Client_AvailableQuests1000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost of one frame while 50 requests wait for slow replies.
void BM_Frame_50RequestsInFlight(benchmark::State& state) {
    servers::Fault slow;
    slow.delayMs = 3000;
    F().server->faults().set("Tickets", slow);
    int finished = 0;
    // All 50 requests are started without waiting, so they are open together when the frames are
    // measured.
    for (int i = 0; i < kInFlight; ++i) {
        F().controller->Tickets(
            F().token, [&](int32_t) { ++finished; }, [&](const ServerController::RequestError&) { ++finished; });
    }
    for (int i = 0; i < 30; ++i) engine::Application::Step(1.0 / 60.0); // connections set up
    for (auto _ : state) engine::Application::Step(1.0 / 60.0);
    // If all 50 have answered by now, some frames may have run with nothing in flight, so the
    // result is rejected.
    if (finished == kInFlight) state.SkipWithError("the replies came before the frames were measured");
    // The loop after this must run until all 50 callbacks have been called, because they hold a
    // reference to the local finished.
    F().server->faults().clear();
    while (finished < kInFlight) engine::Application::Step(1.0 / 60.0);
}
// The count is fixed so that the frames can end before the delayed replies: 2000 frames fit into
// 3000 ms only if they average less than 1.5 ms.
BENCHMARK(BM_Frame_50RequestsInFlight)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
