#pragma once
// Window contracts of the state-machine shell: windows (UIDIContract) with their ports in field order.
#include "foundation/ui/PortPayloads.h"
#include "foundation/ui/UIDIContract.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Quorvane::Talewind {

using BookWindowPayload = std::tuple<BookProfileDataPtr, LibBookPtr, SettingsControllerPtr>;

class CUIAgeRateWindow : public Common::UIDIContract {
public:
    rx::ReactiveCommand<BookWindowPayload> Open; ///< in
    rx::ReactiveCommand<> Answer;                ///< out
};

class CUIBookMenu : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> RestartButtonPressed;                 ///< out
    rx::ReactiveCommand<> StartButtonPressed;                   ///< out
    rx::ReactiveCommand<LibChapterPtr> GoToChapterButtonPressed; ///< out
    rx::ReactiveCommand<> OnMemoriesButtonPressed;              ///< out
    rx::ReactiveCommand<BookWindowPayload> Open;                ///< in
    rx::ReactiveCommand<> Close;                                ///< in
};

class CUIChangeName : public Common::UIDIContract {
public:
    rx::ReactiveCommand<std::string> OnChangeName; ///< out: the name entered
    rx::ReactiveCommand<std::string> Show;         ///< in: the name to start from
};

class CUIChapterLoading : public Common::UIDIContract {
public:
    /// (quality, download progress, download size in bytes)
    using ShowPayload = std::tuple<std::shared_ptr<MQuality>, rx::ReadOnlyReactiveProperty<float>,
                                   rx::ReadOnlyReactiveProperty<int64_t>>;
    rx::ReactiveCommand<ShowPayload> Show;         ///< in
    rx::ReactiveCommand<> SwitchCanvasesToGame;    ///< in
    rx::ReactiveCommand<> OnContinuePressed;       ///< out
    rx::ReactiveCommand<> OnExitButtonPressed;     ///< out
};

class CUICharacteristicPanel : public Common::UIDIContract {
public:
    rx::ReactiveCommand<std::tuple<std::string, std::string>> AddCharacteristic;         ///< in: (icon, name)
    rx::ReactiveCommand<std::tuple<std::string, int, bool>> ChangeCharacteristic;        ///< in: (name, count, withPopup)
    rx::ReactiveCommand<> Hide;                                                          ///< in
    rx::ReactiveCommand<> Show;                                                          ///< in
};

/// The item-received popup.
class CUIGiveItem : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> OkPressed;                                                 ///< out: the popup closed
    rx::ReactiveCommand<std::tuple<std::string, std::string, ui::SpritePtr>> Show; ///< in: (title, description, picture)
};

/// The item-shown popup; with seconds above 0 it closes itself after a countdown.
class CUIShowItem : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> OkPressed; ///< out: the popup closed
    /// in: (title, description, seconds, picture)
    rx::ReactiveCommand<std::tuple<std::string, std::string, int32_t, ui::SpritePtr>> Show;
};

class CUIComingSoon : public Common::UIDIContract {
public:
    rx::ReactiveCommand<std::tuple<LibBookPtr, SettingsControllerPtr>> Open; ///< in
};

class CUIMainMenu : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> PlayButtonPressed; ///< out
    rx::ReactiveCommand<> OnExit;            ///< out
    rx::ReactiveCommand<std::tuple<LibBookPtr, BookProfileDataPtr, SettingsControllerPtr>> Refresh; ///< in
};

class CUIMemories : public Common::UIDIContract {
public:
    rx::ReactiveCommand<int> Open; ///< in: the book's id
};

class CUIOfferPopup : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> BuyButtonPressed;  ///< out
    rx::ReactiveCommand<LibOfferPtr> Open;   ///< in
    /// Closes the popup: its own close button and the main-menu controller after a purchase.
    rx::ReactiveCommand<> Close;
};

class CUIOfferWidget : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> ButtonPressed;    ///< out
    rx::ReactiveCommand<LibOfferPtr> Show;  ///< in
    rx::ReactiveCommand<> Hide;             ///< in
};

class CUIPopupChooseProfile : public Common::UIDIContract {
public:
    rx::ReactiveCommand<> OnChooseDevice; ///< out
    rx::ReactiveCommand<> OnChooseServer; ///< out
    rx::ReactiveCommand<> Close;          ///< out
    rx::ReactiveCommand<std::shared_ptr<NeedChooseProfileData>> Open; ///< in
};

} // namespace Quorvane::Talewind
