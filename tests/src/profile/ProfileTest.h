#pragma once
// The profile subsystem's tests: a clean engine, a temporary persistent folder, the app's data folder,
// the local profile server in-process, and the network objects of the project injected from a container
// as the project context would.
#include "app/configs/RootConfig.h"
#include "app/MServerTime.h"
#include "di/DiContainer.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/CurlMulti.h"
#include "profile/MNetwork.h"
#include "profile/MStaticData.h"
#include "profile/ServerApi.h"
#include "profile/StaticDataKey.h"
#include "profilesupport/LocalProfileServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace profiletest {

using namespace Quorvane::Talewind;

class ProfileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(_persistent.path());
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_SOURCE_DIR) / "data");
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        engine::AppInfo::SetVersion("1.4.0");
        Network::StaticDataKey::Reset();
        server.Configure(*config);
    }
    void TearDown() override {
        // Reports are sent without waiting for them: let them arrive before the server goes.
        for (int i = 0; i < 200000 && net::CurlMulti::activeCount() > 0; ++i) Step();
        EngineTest::TearDown();
        // Lets the server stop at once.
        net::CurlMulti::CloseIdleConnections();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Reload();
        engine::Paths::Reset();
        Network::StaticDataKey::Reset();
    }

    /// Steps frames until `task` completes (network replies arrive in the frame loop), then its result.
    template <class T>
    decltype(auto) Await(const engine::Task<T>& task) {
        for (int i = 0; i < 200000 && !task.IsCompleted(); ++i) Step();
        if (!task.IsCompleted()) throw std::runtime_error("the task did not complete");
        return task.Result();
    }

    /// The network objects of the project, injected; the store wakes with the first static data.
    Network::MNetwork* StartNetwork() {
        engine::DeferActivation deferred;
        root = engine::GameObject::Create("Project");
        network = Network::BuildNetworkObjects(root->transform());
        container.Bind<RootConfig>().FromInstance(config);
        container.Bind<CTime>().FromInstance(time);
        container.Bind<CNetwork>().FromInstance(static_cast<CNetwork*>(network));
        container.Bind<ServerApi>().AsSingle();
        container.InjectGameObject(root);
        return network;
    }
    Network::MDynamicData& store() { return network->DynamicData(); }
    /// Downloads the static data, which wakes the store.
    void StartStore() {
        if (!network) StartNetwork();
        ASSERT_EQ(Await(network->StaticData().Init()), InitStatus::Success);
        ASSERT_TRUE(store().gameObject()->activeSelf());
    }

    testsupport::TempDir _persistent;
    LocalProfileServer server;
    std::shared_ptr<RootConfig> config = std::make_shared<RootConfig>();
    /// The server's clock as the app counts it; moved by hand.
    double clockSeconds = 0;
    std::shared_ptr<MServerTime> time = std::make_shared<MServerTime>([this] { return clockSeconds; });
    di::DiContainer container;
    engine::GameObject* root = nullptr;
    Network::MNetwork* network = nullptr;
};

} // namespace profiletest
