/*
 * Fetches the encrypted rules, decrypts and parses them, and publishes the result. A stage that
 * fails returns early with a status, so rules already held stay in place. Success raises the
 * update counter, which is how subscribers learn of new rules.
 */
#include "profile/MStaticData.h"

#include "engine/Debug.h"
#include "foundation/utilities/Crypto.h"
#include "foundation/utilities/ExceptionText.h"
#include "profile/RestHelper.h"
#include "profile/StaticDataKey.h"

#include <stdexcept>

namespace Quorvane::Talewind::Network {

void MStaticData::Inject(RootConfig& config, CTime& time) {
    rootConfig = &config;
    _mtime = &time;
}

void MStaticData::Awake() {
    if (!rootConfig) throw std::logic_error("MStaticData: rootConfig not set");
}

engine::Task<InitStatus> MStaticData::Init() {
    auto request = co_await RestHelper::Get(rootConfig->Url.StaticDataGeneralUrl(Configs::IsDebugBuild()));
    if (request->result() != net::Result::Success) {
        engine::Debug::LogWarning("[Network] No static data: " + request->error());
        co_return InitStatus::NoConnection;
    }
    if (_mtime) _mtime->SetBaseTime.Execute(RestHelper::GetTime(*request));

    const auto& key = StaticDataKey::Get();
    std::string plain;
    if (!key || !Nimbrel::Utilities::Utils::detail::DecryptAesText(request->text(), *key, plain)) co_return InitStatus::CriticalError;
    // Parsed into a local first, so malformed text cannot disturb General.
    std::shared_ptr<StaticData> rules;
    try {
        RecordJson::FromText(plain, rules);
    } catch (const std::exception& e) {
        engine::Debug::LogError("[Network] The static data does not read: " + Nimbrel::Utilities::ExceptionText(e));
        co_return InitStatus::CriticalError;
    }
    // Parsing without an exception is not enough: an empty pointer must not replace General
    // either.
    if (!rules) co_return InitStatus::CriticalError;
    General = std::move(rules);
    // Raised after General is replaced, so a subscriber woken by the count already sees the new
    // rules.
    OnUpdated.SetValue(OnUpdated.Value() + 1);
    co_return InitStatus::Success;
}

} // namespace Quorvane::Talewind::Network
