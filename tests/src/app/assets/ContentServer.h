/*
 * Building a ContentServer writes source files to one temporary folder, builds bundles from them
 * into a second and sets up a static server on that second folder. The server is not started: a
 * test calls server->Start() before it requests anything, or just reads the built files from out.
 */
#pragma once
// Built bundles served on 127.0.0.1 for the asset-delivery tests, and a frame pump that waits for
// network work.
#include "assets/TemplateBuilders.h"
#include "bundles/BundleBuilder.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "net/CurlMulti.h"
#include "static-server/StaticServer.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace apptest {

/// The component that test templates carry.
struct Label : engine::Component {
    std::string text;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the bundles are built from it.
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Bundles "characters" (anna, bob; needs "shared"), "shared" (palette, a 2 MiB noise file) and
/// "sounds" (beep, theme), served under /content.
class ContentServer {
public:
    ContentServer() {
        WriteFile(src / "shared" / "palette.txt", "red green blue");
        // 2 << 20 is 2,097,152 bytes.
        WriteFile(src / "shared" / "noise.bin", std::string(2 << 20, 'n'));
        WriteFile(src / "characters" / "anna.template.json", R"({"builder": "Labelled", "name": "Anna", "data": {"label": "hero"}})");
        WriteFile(src / "characters" / "bob.template.json", R"({"builder": "Labelled", "name": "Bob", "data": {"label": "friend"}})");
        WriteFile(src / "characters" / "bundle.json", R"({"dependencies": ["shared"]})");
        WriteFile(src / "sounds" / "beep.wav", testsupport::SquareWaveWav(2.0f));
        WriteFile(src / "sounds" / "theme.wav", testsupport::SquareWaveWav(2.0f));
        catalogue = bundletool::BuildBundles(src.path(), out.path());
        // The templates above name this builder, and their "data" object arrives here; without a
        // "label" the text is empty.
        assets::TemplateBuilders::Register("Labelled", [](engine::GameObject& root, const nlohmann::json& data, const assets::AssetSource&) {
            root.AddComponent<Label>()->text = data.value("label", "");
        });
        staticserver::StaticServer::Options options;
        options.root = out.path();
        options.mountPoint = "/content";
        server = std::make_unique<staticserver::StaticServer>(options);
    }
    ~ContentServer() {
        // Client connections are closed before the server they lead to goes away.
        net::CurlMulti::CloseIdleConnections();
        server.reset();
    }

    // The path needs its leading slash and the mount point, as in "/content/shared.bundle".
    std::string Url(const std::string& path) const { return server->baseUrl() + path; }

    testsupport::TempDir src, out;
    assets::Catalogue catalogue;
    std::unique_ptr<staticserver::StaticServer> server;
};

using testsupport::StepUntil;

} // namespace apptest
