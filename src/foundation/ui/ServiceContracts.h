#pragma once
// Contracts shared between the state-machine shell's services: ports in field order, then the
// abstract operations. What each implementation does with them is specified with it.
#include "base/TimeSpan.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "foundation/ui/DIContract.h"
#include "foundation/ui/PortPayloads.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Quorvane::Talewind {

class CBookItemsCotainer : public Common::ComponentDIContract {
public:
    /// Out: the book's sprite collection.
    rx::ReactiveProperty<engine::ObjectRef<Nimbrel::Utilities::SpriteCollection>> Items;
    /// In: loads the collection at `path`.
    virtual engine::Task<void> Load(std::string path) = 0;
};

class CCutscenePlayer : public Common::ComponentDIContract {
public:
    enum class ActorType : int32_t { Main = 0, Secondary = 1, Auhor = 2 };

    /// In: (cutscene name, time).
    rx::ReactiveCommand<std::tuple<std::string, float>> Play;
    /// Out.
    rx::ReactiveCommand<> OnComplete;

    virtual engine::Vector3 GetActorPosition(ActorType actorType) = 0;
    virtual void Continue(float time) = 0;
};

class CDispatcher : public Common::DIContract {
public:
    rx::ReactiveCommand<> GoToGame;     ///< out
    rx::ReactiveCommand<> ReturnToMenu; ///< out
};

/// A plain object, not on a contract base.
class COffers {
public:
    virtual ~COffers() = default;
    bool ShowedOnStart = false;

    virtual std::vector<LibOfferPtr> GetActiveOffers() = 0;
    virtual base::TimeSpan TimeToCompleteOffer(const LibOfferPtr& offer) = 0;
    virtual void BuyOffer(const LibOfferPtr& data) = 0;
    virtual bool CanBuyOffer(const LibOfferPtr& data) = 0;
    virtual int GetOfferPrice(const LibOfferPtr& data) = 0;
    virtual int GetFullMultiofferPrice(const LibOfferPtr& data) = 0;
    virtual int GetUnboughtSuboffersCount(const LibOfferPtr& data) = 0;
    virtual void CheckOffersOnNonConsumedReward() = 0;
};

class CScreenFX : public Common::ComponentDIContract {
public:
    /// Editor-set settings handed to the sleep effect (seconds).
    struct SleepFxSettings {
        float timeBlending = 0.15f;
        float timeRadius = 0.5f;
        float timeOverlay = 0.35f;
    };

    virtual void FadeIn(float time, std::string colorHex) = 0;
    virtual void FadeOut(float time, std::string colorHex) = 0;
    virtual void FadeInOut(float inTime, float stayTime, float outTime, std::string colorHex) = 0;
    virtual void ShowSleep(float time) = 0;
    virtual void HideSleep(float time) = 0;
    virtual void PlaySunnedFlash() = 0;
};

class CSocialAuth : public Common::ComponentDIContract {
public:
    struct SuccessData {
        std::string socialId;
        std::string socialType;
    };

    rx::ReactiveCommand<std::string> Login;     ///< in: the social network's id type
    rx::ReactiveCommand<SuccessData> Success;   ///< out
    rx::ReactiveCommand<std::string> Failure;   ///< out
};

class CStoryBoardAdapter : public Common::ComponentDIContract {
public:
    struct InitializationData {
        std::shared_ptr<Quorvane::Talewind::CharactersController> CharacterController;
        std::shared_ptr<Quorvane::Talewind::LocationsController> LocationsController;
        engine::ObjectRef<CCutscenePlayer> CutscenePlayer;
        BookProfileDataPtr BookProfileData;
        LibBookPtr LibBook;
    };
    enum class FailReason : int32_t { NotEnoughtSpace = 0, ExceptionOnLoad = 1, AsyncOperationFailed = 2 };

    rx::ReactiveCommand<InitializationData> InitActing; ///< in
    rx::ReactiveProperty<float> PreLoadProgress;       ///< out
    rx::ReactiveProperty<int64_t> PreLoadSize;         ///< out
    rx::ReactiveCommand<> OnInitSucceed;               ///< out
    rx::ReactiveCommand<FailReason> OnInitFailed;      ///< out
};

class CUIBookshelf : public Common::ComponentDIContract {
public:
    rx::ReactiveCommand<> Refresh;        ///< in
    rx::ReactiveCommand<int> BookChosen;  ///< out: the chosen book's id
};

/// Declared beside the contracts; nothing creates or reads them.
struct ChangeMystery {
    int count = 0;
};
struct ChangeOpenness {
    int count = 0;
};

/// A chapter's assets act by act; nothing creates or reads it.
struct ChapterAsset {
    std::string Address;
};
struct ActInfo {
    int Idx = 0;
    std::vector<std::string> Locations;
    std::vector<std::string> Characters;
    std::vector<std::string> Music;
    std::vector<std::string> Prefabs;
    std::vector<std::string> Cutscenes;
    std::vector<std::string> ObjectsToCreate;
    bool IsLast = false;
};
struct ChapterInfo {
    bool LoadByLabel = false;
    int Idx = 0;
    std::vector<ActInfo> Acts;
    std::vector<ChapterAsset> ChapterAssets;
};

} // namespace Quorvane::Talewind
