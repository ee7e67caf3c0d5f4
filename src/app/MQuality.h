#pragma once
// Quality preset chosen by the device's memory, and which optional visual features it permits.
#include "app/configs/RootConfig.h"
#include "di/DiContainer.h"
#include "engine/Component.h"

namespace Quorvane::Talewind {

class MQuality : public engine::Component, public di::Injectable<MQuality> {
public:
    /// `config` must outlive the component.
    void Inject(RootConfig& config) { this->config = &config; }

    /// True when the chosen preset permits `action`.
    bool CanDo(Configs::QualityAction action) const;
    /// Chooses HQ, MQ or LQ by the device's memory; runs on every enable.
    void DetermineQuality();
    /// The preset chosen last (Undefined before the first enable).
    Configs::QualityPreset preset() const { return _preset; }

protected:
    void OnEnable() override { DetermineQuality(); }

private:
    RootConfig* config = nullptr;
    Configs::QualitySchema _qualitySchema;
    Configs::QualityPreset _preset = Configs::QualityPreset::Undefined;
};

} // namespace Quorvane::Talewind
