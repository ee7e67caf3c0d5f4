#pragma once
// The running asset system behind Addressables (internal to assets).
#include "assets/Addressables.h"
#include "assets/Catalogue.h"

#include "net/WebRequest.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace assets {

/// Why an asset operation failed; the text says what and which address or bundle.
class AssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Live progress of one download operation over the bytes it has to fetch.
struct DownloadProgress {
    int64_t total = 0;
    int64_t done = 0;
    std::shared_ptr<net::WebRequest> current;
    int64_t currentSize = 0;
    float last = 0.0f;
    float Percent();
};

struct AssetSystem {
    explicit AssetSystem(AddressablesSettings s);

    struct LoadedBundle {
        std::unique_ptr<BundleReader> reader;
        int refs = 0;
    };
    struct LoadedAsset {
        std::shared_ptr<void> asset;
        int refs = 0;
        std::vector<std::string> bundles;
    };
    using AssetKey = std::pair<std::string, std::type_index>;

    AddressablesSettings settings;
    std::string remoteBase;
    BundleCache cache;
    std::shared_ptr<OperationState> catalogueOp;
    std::optional<Catalogue> catalogue;
    std::string catalogueError;
    std::map<std::string, LoadedBundle> bundles;
    std::map<AssetKey, LoadedAsset> loaded;
    std::map<std::string, engine::Task<void>> downloads; // in flight, per bundle
    std::set<net::WebRequest*> requests;                 // in flight, aborted by Shutdown
    std::map<int, std::shared_ptr<OperationState>> instances;

    /// The catalogue entry of an address or GUID text; throws AssetException saying why there is none.
    const CatalogueAsset& Lookup(const std::string& address) const;
    /// The address of an address or GUID text (throws as Lookup).
    const std::string& AddressOf(const std::string& key) const;
    /// Opens a bundle (checking its hash the first time) and counts a holder.
    BundleReader& AcquireBundle(const CatalogueBundle& bundle);
    void ReleaseBundle(const std::string& name);
    void ReleaseAsset(const AssetKey& key);
    void Shutdown();
};

/// Keeps a request on the system's abort list while it is in flight.
class RequestScope {
public:
    RequestScope(AssetSystem& system, net::WebRequest& request) : _system(system), _request(&request) {
        _system.requests.insert(_request);
    }
    ~RequestScope() { _system.requests.erase(_request); }
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

private:
    AssetSystem& _system;
    net::WebRequest* _request;
};

using SystemPtr = std::shared_ptr<AssetSystem>;

engine::Task<void> LoadCatalogue(SystemPtr system, std::shared_ptr<OperationState> state);
engine::Task<void> RunGetSize(SystemPtr system, std::shared_ptr<OperationState> state, std::string address);
engine::Task<void> RunDownload(SystemPtr system, std::shared_ptr<OperationState> state, std::string address, bool autoRelease);

struct LoadRequest {
    std::string address;
    std::type_index type;
    std::string typeName;
    std::function<std::shared_ptr<void>(const AssetSource&)> load;
    std::function<std::any(const std::shared_ptr<void>&)> result;
};
engine::Task<void> RunLoad(SystemPtr system, std::shared_ptr<OperationState> state, LoadRequest request);
engine::Task<void> RunInstantiate(SystemPtr system, std::shared_ptr<OperationState> state,
                                  std::shared_ptr<OperationState> load, engine::ObjectRef<engine::Transform> parent,
                                  bool hasParent);

/// Runs a state's release once, now or (for an operation released while running) when it ends.
void ReleaseState(OperationState& state);

} // namespace assets
