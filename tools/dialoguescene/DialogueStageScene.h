#pragma once
// The ink stage of tools/inkstagescene (a location and two sample characters loaded from bundles by
// the stage's own controllers) with the real dialogue panel over it: the girl speaks on the left, her
// line in a bubble with three answers, one of them priced. The wallet is a small stand-in; the panel's
// commands go to a signal bus that nobody answers.
#include "InkStageScene.h"

#include "di/DiContainer.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/UIDialoguePanel.h"

#include <memory>
#include <string>

namespace dialoguescene {

class Wallet : public Quorvane::Talewind::IGoodsProvider {
public:
    int32_t CrystalsCount() const override { return 25; }
    void OnPlayerBoughtItem(const Quorvane::Talewind::IGameItem&, int32_t) override {}
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Quorvane::Talewind::Analytics::MAnalytics::EventType,
                            const std::vector<std::pair<std::string, std::string>>&) override {}
};

struct DialogueStage {
    inkstagescene::InkStage stage;
    di::DiContainer container;
    Wallet wallet;
    Quorvane::Talewind::BookProfileData profile;
    Quorvane::Talewind::CommandFactory::Contract commands;
    Quorvane::Talewind::UIDialoguePanel* panel = nullptr;
};

/// Seconds the left bubble's show takes with `slowShow`.
constexpr float kSlowShowSeconds = 20;

/// Builds the stage (its bundles packed under `workDir`) and the panel, and puts the girl's line with
/// its three answers on it (a display must be open). `slowShow` stretches the bubble's show (slide,
/// scale, unfold, typing) over kSlowShowSeconds, so that frames stepped from half that time on are
/// drawn mid-show. False and `error` set when the stage cannot be built.
bool BuildDialogueStage(const std::string& charactersDir, const std::string& workDir, DialogueStage& out,
                        bool slowShow, std::string& error);

} // namespace dialoguescene
