/*
 * Picks a preset by comparing the device's memory with each preset's minimum, then keeps that
 * preset's schema for CanDo to search.
 */
#include "app/MQuality.h"

#include "engine/Debug.h"
#include "engine/Device.h"

#include <algorithm>

namespace Quorvane::Talewind {

using Configs::QualityPreset;

bool MQuality::CanDo(Configs::QualityAction action) const {
    const auto& permitted = _qualitySchema.PermittedAction;
    return std::find(permitted.begin(), permitted.end(), action) != permitted.end();
}

void MQuality::DetermineQuality() {
    if (!config) {
        // The preset and schema chosen earlier stay in force.
        engine::Debug::LogError("MQuality: no configuration injected");
        return;
    }
    const auto& presets = config->Quality.Presets;
    auto schema = [&](QualityPreset preset) {
        auto it = presets.find(preset);
        return it == presets.end() ? Configs::QualitySchema{} : it->second;
    };
    const int32_t memory = engine::SystemInfo::systemMemorySize();
    // Tried from the highest down. With minimums of 4000 for HQ and 2000 for MQ, a device with
    // 3000 gets MQ. The count check keeps an absent preset from being chosen through the default
    // schema's MinRam; LQ is taken without a check.
    if (presets.count(QualityPreset::HQ) && memory >= schema(QualityPreset::HQ).MinRam) _preset = QualityPreset::HQ;
    else if (presets.count(QualityPreset::MQ) && memory >= schema(QualityPreset::MQ).MinRam) _preset = QualityPreset::MQ;
    else _preset = QualityPreset::LQ;
    _qualitySchema = schema(_preset);
}

} // namespace Quorvane::Talewind
