// A request flood against the game server over HTTPS: 10,000 requests from 8 parallel clients (one kept
// connection each), half reads of the balance and half chapter-finish writes. Every request must succeed
// and every write must count: each client's reading time must equal its number of writes.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "servers/GameServer.h"

namespace {

constexpr int Clients = 8;
constexpr int RequestsPerClient = 1250;

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "servers-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("no temporary folder");
    }
    return pattern;
}

size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

class FloodClient {
public:
    FloodClient(const std::filesystem::path& ca, std::string base) : _curl(curl_easy_init()), _base(std::move(base)) {
        curl_easy_setopt(_curl, CURLOPT_CAINFO, ca.c_str());
        curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(_curl, CURLOPT_WRITEDATA, &_body);
        curl_easy_setopt(_curl, CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
    }
    ~FloodClient() {
        curl_slist_free_all(_headers);
        curl_easy_cleanup(_curl);
    }

    void login(const std::string& account) {
        std::string form = "accountID=" + account + "&accountType=GooglePlayGames&deviceId=bench";
        if (!post("user/login", form)) {
            throw std::runtime_error("login failed");
        }
        std::string token = nlohmann::json::parse(_body)["token"];
        _headers = curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
        curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
    }

    bool get(const std::string& path) {
        curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L);
        return perform(path);
    }

    bool post(const std::string& path, const std::string& form) {
        curl_easy_setopt(_curl, CURLOPT_POST, 1L);
        curl_easy_setopt(_curl, CURLOPT_COPYPOSTFIELDS, form.c_str());
        return perform(path);
    }

    const std::string& body() const { return _body; }

private:
    bool perform(const std::string& path) {
        _body.clear();
        curl_easy_setopt(_curl, CURLOPT_URL, (_base + path).c_str());
        long status = 0;
        bool ok = curl_easy_perform(_curl) == CURLE_OK;
        curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &status);
        return ok && status == 200;
    }

    CURL* _curl;
    std::string _base;
    std::string _body;
    struct curl_slist* _headers = nullptr;
};

void BM_RequestFlood(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::filesystem::path ca = makeTempDir();
    std::filesystem::path data = makeTempDir();
    std::string command = std::string("\"") + HOUSE_SOURCE_DIR + "/tools/servers/make-test-ca\" \"" + ca.string() +
                          "\" >/dev/null";
    if (std::system(command.c_str()) != 0) {
        state.SkipWithError("make-test-ca failed");
        return;
    }
    servers::HostOptions options;
    options.certFile = ca / "server.pem";
    options.keyFile = ca / "server.key";
    servers::GameServer server(options, data,
                               servers::GameContent::load(std::filesystem::path(HOUSE_SOURCE_DIR) /
                                                          "data/servers/game-content.json"));
    server.start();

    std::atomic<int> failures{0};
    std::atomic<int> lostWrites{0};
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<FloodClient>> clients;
        for (int c = 0; c < Clients; ++c) {
            clients.push_back(std::make_unique<FloodClient>(ca / "ca.pem", server.baseUrl()));
            clients.back()->login("bench-" + std::to_string(c) + "-" + std::to_string(state.iterations()));
        }
        auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < Clients; ++c) {
            threads.emplace_back([&, c] {
                FloodClient& client = *clients[c];
                for (int i = 0; i < RequestsPerClient; ++i) {
                    bool ok = i % 2 == 0 ? client.get("user/crystals")
                                         : client.post("user/books/b1/chapter_finish",
                                                       "readtime=1&ad_shown=False&chapter=0");
                    failures += ok ? 0 : 1;
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (auto& client : clients) {
            client->get("user/lobby/books/b1");
            double readtime = nlohmann::json::parse(client->body()).value("readtime", 0.0);
            lostWrites += RequestsPerClient / 2 - static_cast<int>(readtime);
        }
    }
    server.stop();
    std::filesystem::remove_all(ca);
    std::filesystem::remove_all(data);
    double requests = static_cast<double>(Clients) * RequestsPerClient * static_cast<double>(state.iterations());
    state.counters["requests_per_second"] = requests / seconds;
    state.counters["failures"] = failures.load();
    state.counters["lost_writes"] = lostWrites.load();
    if (failures.load() > 0 || lostWrites.load() != 0) {
        state.SkipWithError("the flood lost requests or writes");
    }
}

BENCHMARK(BM_RequestFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
