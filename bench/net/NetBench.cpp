// Loopback HTTP through the frame loop, against the same server driven by the curl command-line tool.
//   bench_net --benchmark_counters_tabular=true
#include "engine/Application.h"
#include "net/WebRequest.h"
#include "static-server/StaticServer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each of the four 200-request benchmarks does this many requests per iteration, and their
// counters use the same constant, so the rates stay comparable when it changes.
constexpr int kRequests = 200;
constexpr size_t kBigBytes = 50u << 20;

/// One server for the whole run: a folder with a small file and a 50 MB file.
struct Fixture {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("bench_net_" + std::to_string(::getpid()));
    std::unique_ptr<staticserver::StaticServer> server;

    // Both files are written and closed before the server starts on the folder. A server that does
    // not start ends the process, since no benchmark here can run without it.
    Fixture() {
        fs::create_directories(root);
        std::ofstream(root / "small.txt") << std::string(128, 's');
        std::string big(kBigBytes, '\0');
        // With a 64-bit size_t the product does not wrap at 32 bits, and the cast keeps the low
        // byte of the shifted value: i = 1 gives 158, i = 2 gives 316, stored as 60.
        for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 2654435761u >> 24);
        std::ofstream(root / "big.bin", std::ios::binary).write(big.data(), static_cast<std::streamsize>(big.size()));
        staticserver::StaticServer::Options options;
        options.root = root;
        server = std::make_unique<staticserver::StaticServer>(options);
        if (!server->Start()) std::abort();
    }
    ~Fixture() {
        // The server is destroyed by hand because members are destroyed after this body, which
        // would delete the folder while it is still being served.
        server.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Url(const std::string& name) const { return server->baseUrl() + "/" + name; }
};

// Built on the first call and destroyed at program exit. Each benchmark calls it before its timed
// loop, so writing the 50 MB file and starting the server stay out of the measurements.
Fixture& F() {
    static Fixture fixture;
    return fixture;
}

// Checks before it steps, so requests that are already done, or an empty list, cost no frame. Done
// includes failed, which is why callers run CheckAll afterwards.
void StepUntilDone(const std::vector<std::unique_ptr<net::WebRequest>>& requests) {
    for (;;) {
        bool all = true;
        for (auto& r : requests) all = all && r->isDone();
        if (all) return;
        engine::Application::Step(1.0 / 60.0);
    }
}

// Runs inside the timed loop, but only reads results that are already there.
void CheckAll(benchmark::State& state, const std::vector<std::unique_ptr<net::WebRequest>>& requests) {
    for (auto& r : requests) {
        if (r->result() != net::Result::Success) state.SkipWithError(r->error().c_str());
    }
}

// 200 requests one after another, each sent when the previous one is done.
void BM_FrameLoop_200Sequential(benchmark::State& state) {
    std::string url = F().Url("small.txt");
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            // A vector of one lets the single request go through the same helpers as a batch. It
            // is destroyed at the end of each pass, before the next request is created.
            std::vector<std::unique_ptr<net::WebRequest>> one;
            one.push_back(net::WebRequest::Get(url));
            one.back()->SendWebRequest();
            StepUntilDone(one);
            CheckAll(state, one);
        }
    }
    // The counter is multiplied by the iterations and divided by the elapsed time: 200 requests in
    // an iteration of 0.5 s show as 400 requests/s.
    state.counters["requests/s"] = benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FrameLoop_200Sequential)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 requests, 5 in flight at a time (the Debian cpp-httplib build listens with a backlog of 5, so
// more simultaneous connects wait for SYN retries and measure the server instead).
constexpr int kInFlight = 5;

// Keeps a window of kInFlight requests full. Each pass counts the finished and running ones, tops
// the window up, then steps one frame. The first pass starts 5; if 2 of them are done after the
// frame, the next pass counts 3 running and starts 2 more.
void BM_FrameLoop_200By5(benchmark::State& state) {
    std::string url = F().Url("small.txt");
    for (auto _ : state) {
        std::vector<std::unique_ptr<net::WebRequest>> all;
        int finished = 0;
        while (finished < kRequests) {
            int running = 0;
            // Both counts start from zero in each pass because the loop below goes over the whole
            // list again; carrying finished over would count the same request twice.
            finished = 0;
            for (auto& r : all) (r->isDone() ? finished : running) += 1;
            // The second condition stops new requests once 200 exist, so the window drains at the
            // end instead of refilling.
            while (running < kInFlight && static_cast<int>(all.size()) < kRequests) {
                all.push_back(net::WebRequest::Get(url));
                all.back()->SendWebRequest();
                ++running;
            }
            // When the count has reached 200 nothing is left to wait for, so no extra frame is
            // added to the time.
            if (finished < kRequests) engine::Application::Step(1.0 / 60.0);
        }
        // The finished requests were kept in the list until here so that their results can still
        // be read.
        CheckAll(state, all);
    }
    state.counters["requests/s"] = benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FrameLoop_200By5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 50 MB file to a file through the frame loop.
void BM_FrameLoop_50MBDownload(benchmark::State& state) {
    // Lies in the fixture's folder, so it is removed together with it at exit.
    fs::path target = F().root / "download.tmp";
    for (auto _ : state) {
        std::vector<std::unique_ptr<net::WebRequest>> one;
        one.push_back(net::WebRequest::Get(F().Url("big.bin")));
        // The destination is set before sending, so the request has it from the start.
        one.back()->SetDownloadFile(target);
        one.back()->SendWebRequest();
        StepUntilDone(one);
        CheckAll(state, one);
    }
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(kBigBytes) / (1 << 20), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FrameLoop_50MBDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

// The -f option turns HTTP errors into a non-zero exit code, which is what the check below relies
// on; -s hides the progress meter and -S keeps error messages. The time includes starting the
// shell and the curl process.
void RunCurl(benchmark::State& state, const std::string& arguments) {
    std::string command = "curl -s -S -f " + arguments + " > /dev/null";
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed (is the curl tool installed?)");
}

// The curl tool: one process fetching the 200 addresses one after another (it reuses the connection).
void BM_CurlTool_200Sequential(benchmark::State& state) {
    std::string arguments;
    // curl pairs each -o with one address, so the option is repeated for each of the 200. The
    // string is built once, outside the timed loop.
    for (int i = 0; i < kRequests; ++i) arguments += " -o /dev/null " + F().Url("small.txt");
    for (auto _ : state) RunCurl(state, arguments);
    state.counters["requests/s"] = benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate);
}
// Wall time is needed here: the work happens in a child process, whose CPU time is not part of
// this process's own.
BENCHMARK(BM_CurlTool_200Sequential)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlTool_200By5(benchmark::State& state) {
    // Uses the same limit as the frame-loop benchmark, so the two can be compared.
    std::string arguments = "--parallel --parallel-max " + std::to_string(kInFlight);
    for (int i = 0; i < kRequests; ++i) arguments += " -o /dev/null " + F().Url("small.txt");
    for (auto _ : state) RunCurl(state, arguments);
    state.counters["requests/s"] = benchmark::Counter(kRequests, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CurlTool_200By5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlTool_50MBDownload(benchmark::State& state) {
    std::string arguments = "-o " + (F().root / "curl.tmp").string() + " " + F().Url("big.bin");
    for (auto _ : state) RunCurl(state, arguments);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(kBigBytes) / (1 << 20), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CurlTool_50MBDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
