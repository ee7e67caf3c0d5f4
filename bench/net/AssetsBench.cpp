// A 50 MB bundle through the asset system: download to a temporary name, SHA-256 check, rename.
#include "assets/Addressables.h"
#include "assets/BundleFile.h"
#include "assets/Sha256.h"
#include "engine/Application.h"
#include "static-server/StaticServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The shift works in units of 2^20, so this is 52,428,800 bytes, the same unit the MB/s counter
// divides by.
constexpr size_t kBundleBytes = 50u << 20;

// Builds the bundle and its catalogue on disk, serves them on loopback, then times the download
// alone: clearing the cache and loading the catalogue happen while the timer is paused.
void BM_Addressables_50MBBundle(benchmark::State& state) {
    fs::path root = fs::temp_directory_path() / ("bench_assets_" + std::to_string(::getpid()));
    fs::create_directories(root / "content");
    std::string payload(kBundleBytes, '\0');
    // The product is taken first, then shifted, and the cast keeps the low byte: i = 2 gives 81006
    // >> 8 = 316, stored as 60. The bytes vary without a random generator, so each run serves the
    // same content.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 40503u >> 8);
    assets::BundleWriter writer;
    writer.Add("movie.bin", std::move(payload));
    std::string bytes = writer.Serialize();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the server can be asked for the file.
    std::ofstream(root / "content" / "movie.bundle", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    assets::Catalogue catalogue;
    // Size and hash describe the serialized bundle, which is what travels, not the payload inside
    // it.
    catalogue.AddBundle({"movie", "movie.bundle", static_cast<int64_t>(bytes.size()), assets::Sha256Hex(bytes), {}});
    catalogue.AddAsset("movie", {"movie", "movie.bin"});
    std::ofstream(root / "content" / "catalogue.json") << catalogue.Serialize();

    staticserver::StaticServer::Options options;
    options.root = root / "content";
    staticserver::StaticServer server(options);
    if (!server.Start()) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the second iteration could find the bundle of the first in the cache and
        // measure no download.
        fs::remove_all(root / "cache");
        auto init = assets::Addressables::Initialize({server.baseUrl() + "/catalogue.json", "", root / "cache"});
        while (!init.IsDone()) engine::Application::Step(1.0 / 60.0);
        state.ResumeTiming();
        auto download = assets::Addressables::DownloadDependenciesAsync("movie", true);
        while (!download.IsDone()) engine::Application::Step(1.0 / 60.0);
        if (download.Status() != assets::AsyncOperationStatus::Succeeded) state.SkipWithError("download failed");
    }
    // Shut down while the server is still running and the cache folder still exists; both go away
    // below.
    assets::Addressables::Shutdown();
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes.size()) / (1 << 20), benchmark::Counter::kIsIterationInvariantRate);
    server.Stop();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // benchmark.
    fs::remove_all(root, ec);
}
BENCHMARK(BM_Addressables_50MBBundle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
