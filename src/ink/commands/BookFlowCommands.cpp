/*
 * Restores the stage when a chapter opens, shows the chapter's title card and lets the story wait.
 * None of these commands blocks in Run: the restore goes on as a coroutine, the wait as a
 * scheduled callback, and the title card ends on an event of the gameplay window. The restore and
 * the wait hold a shared pointer to their command until they finish, whereas the title card's
 * listener holds a weak one. Where a command has a Setup, it must be called before Run, since Run
 * uses the stored pointers without checking them all.
 */
#include "ink/commands/BookFlowCommands.h"

#include "content/localisation/LocalizationManager.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "ink/BookProfileHelper.h"
#include "ink/commands/EffectCommands.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Talewind {

using ::Talewind::Localization::LocalizationPackage;

// ---- InitBook -----------------------------------------------------------------------------------

void CmdInitBook::Setup(BookProfileData& bookProfile, LocationsController& locations,
                        DressingRoomController& dressingRoom, CharactersController& characters, LibBook& libBook,
                        BookController::IContract& bookController, ISoundController& sound, CScreenFX& screenFx,
                        engine::SystemLanguage& language) {
    _bookProfile = &bookProfile;
    _locations = &locations;
    _dressingRoom = &dressingRoom;
    _characters = &characters;
    _libBook = &libBook;
    _bookController = &bookController;
    _sound = &sound;
    _screenFx = &screenFx;
    // Copied by value although it arrives by reference, so a language changed after Setup does not
    // reach this command.
    _language = language;
}

// The task is not awaited here, so Run may return before the stage is restored; only Complete
// tells that it has ended.
void CmdInitBook::Run() { Restore(std::static_pointer_cast<CmdInitBook>(shared_from_this())); }

// Static with `self` by value: the coroutine's frame then owns the command across every
// suspension. A reference parameter could dangle after the first one.
engine::Task<void> CmdInitBook::Restore(std::shared_ptr<CmdInitBook> self) {
    try {
        co_await self->RestoreSteps();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    // Placed after the try block so that both a full restore and a logged failure reach it exactly
    // once.
    self->Complete();
}

bool CmdInitBook::IsBookStart() const {
    return _bookProfile->chapter == 0 &&
           BookProfileHelper::StateByLanguage(*_bookProfile, static_cast<int32_t>(_language)).empty();
}

namespace {

/// The scene object a step acts on; a scene that is gone ends the restore.
template <class T>
T& Alive(const engine::ObjectRef<T>& ref, const char* what) {
    // Looked up anew at each step, because a scene object can disappear while the coroutine is
    // suspended.
    T* object = ref.Get();
    if (!object) throw std::runtime_error(std::string("[CmdInitBook] The ") + what + " is gone");
    return *object;
}

} // namespace

engine::Task<void> CmdInitBook::RestoreSteps() {
    // Read before the first suspension, so the later outfit choice rests on the profile as it was
    // when the restore began.
    const bool bookStart = IsBookStart();
    BookProfileData& profile = *_bookProfile;

    const std::string& hero = _bookController->MainCharacter();
    const auto& cast = _libBook->characters;
    auto found = std::find_if(cast.begin(), cast.end(), [&](const LibCharacter& c) { return c.name == hero; });
    // An unknown hero ends the restore before anything on the stage has changed.
    if (found == cast.end()) throw std::runtime_error(fmt::format("[CmdInitBook] Not found main character '{0}'", hero));
    co_await Alive(_characters, "characters controller").SetMainCharacter(found->spineName.value_or(""));

    // Awaited, so the pan and darkness further down are applied after the location change has
    // finished.
    if (!profile.location.empty()) co_await Alive(_locations, "locations controller").ChangeLocation(profile.location);

    // Three cases: a remembered outfit is applied, a missing one falls back to the default, and at
    // the very start of the book a missing one leaves the dressing room untouched.
    if (profile.equipment) {
        Alive(_dressingRoom, "dressing room").ApplyDressingFromEquipment(*profile.equipment);
    } else if (!bookStart) {
        Alive(_dressingRoom, "dressing room").RestoreDefaultEquipment();
    }

    if (!profile.music.empty()) _sound->PlayMusic(profile.music);

    if (profile.locationPos != 0) Alive(_locations, "locations controller").BackgroundPan(profile.locationPos, 0);
    if (profile.darken != 0) Alive(_locations, "locations controller").BackgroundDark(profile.darken, 0);

    if (profile.faded) Alive(_screenFx, "screen effects").FadeOut(0, profile.fadeColor.value_or(FadeCommand::DefaultColor));

    CharactersController& characters = Alive(_characters, "characters controller");
    for (const std::string& name : profile.silhoutteCharacters) characters.SetSilhoutte(name, true);
}

// ---- WaitTime -----------------------------------------------------------------------------------

void CmdWaitTime::Run() {
    float seconds = 0;
    if (!ReadFloat(0, seconds)) return;
    auto self = std::static_pointer_cast<CmdWaitTime>(shared_from_this());
    rx::FrameScheduler::Schedule(seconds, [self] { self->Complete(); });
}

// ---- ShowChapterDescription ---------------------------------------------------------------------

namespace {

/// The localisation package's name of a reading language: "Portugal" for Portuguese, as its table
/// names it; the system language's own name for a language the package has no name for.
std::string PackageLanguageName(engine::SystemLanguage language) {
    using ::Talewind::Localization::Language;
    // The cast carries the number over unchanged, so both language enums must number their
    // languages alike.
    auto name = ::Talewind::Localization::LocalizationManager::PackageLanguageName(static_cast<Language>(language));
    return name ? std::string(*name) : engine::SystemLanguageName(language);
}

} // namespace

void CmdShowChapterDescription::Setup(UIGameplay& gameplay, BookProfileData& bookProfile, LibBook& libBook,
                                      engine::SystemLanguage& language) {
    _gameplay = &gameplay;
    _bookProfile = &bookProfile;
    _libBook = &libBook;
    _language = language;
}

void CmdShowChapterDescription::Run() {
    const int32_t chapter = _bookProfile->chapter;
    UIGameplay* gameplay = _gameplay.Get();
    // The chapter counts from 0 here: with three chapters, 0 to 2 pass, while 3 or a negative
    // number is logged and completes at once, so the runner does not wait for a card that never
    // shows.
    if (!gameplay || chapter < 0 || size_t(chapter) >= _libBook->chapters.size()) {
        engine::Debug::LogError(fmt::format("[CmdShowChapterDescription] No chapter {0} to describe", chapter));
        return Complete();
    }
    const std::string key = _libBook->chapters[size_t(chapter)].description.value_or("");
    const std::string text = LocalizationPackage::GetTranslation(key, PackageLanguageName(_language));
    // The window's event stores this listener, and a weak pointer keeps it from owning the
    // command. Something else must therefore hold the command until the card hides.
    std::weak_ptr<CmdShowChapterDescription> weak =
        std::static_pointer_cast<CmdShowChapterDescription>(shared_from_this());
    // Subscribed before the card is shown, so a hide raised during ShowStartTitle is not missed.
    _onHide = gameplay->OnHideChapterDesc.AddListener([weak] {
        if (auto command = weak.lock()) command->CompleteChapterDesc();
    });
    gameplay->ShowStartTitle(chapter + 1, text);
}

void CmdShowChapterDescription::CompleteChapterDesc() {
    // A negative id means nothing is being listened to, so a repeated call does nothing. The id is
    // reset before Complete for the same reason: a call made from inside the completion stops
    // here.
    if (_onHide < 0) return;
    if (UIGameplay* gameplay = _gameplay.Get()) gameplay->OnHideChapterDesc.RemoveListener(_onHide);
    _onHide = -1;
    Complete();
}

} // namespace Quorvane::Talewind
