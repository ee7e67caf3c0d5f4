#pragma once
// The dressing room: the reader dresses the book's hero from a named set of the wardrobe character,
// page by page (bodies, wears, accessories, hairs, hair colours), taking owned or free items at once
// and buying priced ones; on confirmation the choice is written into an outfit of the book profile and
// the story learns the outfit's price through two book variables. The same component dresses the hero
// on stage from an outfit and edits outfits for the wardrobe commands while the screen is closed.
//
// The screen (tabs, bubble, arrows, buttons, figure container) is made by BuildDressingRoom
// (DressingRoomScreen.h) or by the scene; the figure arrives through SetPrefab from the characters
// controller while an opening awaits its load.
#include "di/DiContainer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibChar.h"
#include "ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace di {
class SignalBus;
}
namespace engine {
class Transform;
}
namespace ui {
class Button;
class Image;
class PointerEventData;
class Text;
class Toggle;
} // namespace ui

namespace Quorvane::Talewind {

class CharactersController;
class CharacterStateController;
class IBookProfileSaver;
class IGoodsProvider;
class LibraryManager;
class SpineCharacterSetup;
class WardrobeCharacterInfoComponent;

class DressingRoomController : public engine::Component, public di::IInjectable {
public:
    /// The scene's context injects the component through this, with its Setup.
    void InjectDependencies(di::DiContainer& container) override;
    /// The wardrobe pages; the member names are the analytics "ItemType" values.
    enum class PartType : int32_t { Body = 0, Hair = 1, HairColor = 2, Wear = 3, Accessories = 4 };
    static const char* PartTypeName(PartType type);

    DressingRoomController() = default;
    DressingRoomController(const DressingRoomController&) = default;

    /// Injected when the scene is composed.
    void Setup(CharactersController& nCharactersController, LibraryManager& lm, di::SignalBus& nSignalBus,
               BookProfileData& nBookProfile, IBookProfileSaver& nBookProfileSaver, IGoodsProvider& nGoodsProvider);

    // Opening, choosing, confirming.
    /// Opens set `setID` on the hero's current outfit (made empty when the profile has none); confirming
    /// dresses the hero.
    void OpenForCurrentEquipment(int32_t setID);
    /// Opens set `setID` on the saved outfit of that name (trimmed; a copy of the current one when
    /// missing); confirming does not dress the hero.
    void OpenForSavedEquipment(int32_t setID, std::string equipmentName);
    /// Takes or buys the shown item (the buy and choose buttons).
    void Choose();
    /// Takes a browsed item that is owned or free; the page stays.
    void HidedChoose();
    /// Writes the selection into the outfit, reports its price and closes (the yes button).
    void Done();
    /// Opens the same set again, dropping the choices (the no button); purchases stay owned.
    void StartOver();
    /// Invoked after a confirmed outfit, once the screen is hidden.
    engine::Event<> OnDone;

    // The screen.
    /// The figure the dressing room shows from now on (an object of the stage, not owned).
    virtual void SetPrefab(WardrobeCharacterInfoComponent* character);
    void Show();
    void ChooseType(PartType type);
    void Next();
    void Prev();
    /// A swipe: press x minus current x beyond DRAG_LEN pages forward, below -DRAG_LEN back.
    void Drag(const ui::PointerEventData& eventData);
    void HideBubble();
    void Confirmation();
    void UpdateButtonState(const LibCharDress& dress, int32_t id);
    void UpdateButtonState(const LibCharHair& hair, int32_t id);
    void UpdateButtonState(const LibCharHair::Color& color, int32_t id);
    /// Dresses the figure with the whole selection.
    void SetCurrentWear();
    /// Dresses the figure with `dress` in place of the selected item of its type.
    void SetCurrentDress(const LibCharDress& dress);
    void SetCurrentHair(const LibCharHair& hair);
    void SetCurrentHairColor(const LibCharHair::Color& color);

    // The hero on stage and the outfits outside the screen.
    /// Makes `newEquipment` (a record of the book profile) the edited outfit, repairs it and dresses the hero.
    void ApplyDressingFromEquipment(Equipment& newEquipment);
    /// Replaces ids of `equipment` that name nothing by the wardrobe character's defaults.
    void CheckEquipmentOnExistence();
    std::vector<int32_t> GetDefaultPartID(LibCharDress::DressType dressType) const;
    /// The wardrobe character's default outfit becomes the current one and dresses the hero.
    Equipment& RestoreDefaultEquipment();
    /// Copies the saved outfit of that name (trimmed) into the current one and dresses the hero.
    void ApplyEquipment(const std::string& fromSavedEquipment);
    void SetDress(const std::string& name);
    void SetHair(const std::string& name, LibCharHair::HairColor color);
    /// The dress of that name becomes owned; the profile is saved.
    void GiveDress(const std::string& name);

    // Scene references.
    engine::ObjectRef<engine::Transform> wardrobeCharContainer;
    engine::ObjectRef<ui::Button> prevBtn, nextBtn, hideBtn;
    engine::ObjectRef<ui::Image> hideBtnImage;
    ui::SpritePtr hideSprite, showSprite;
    engine::ObjectRef<ui::Button> yesBtn, noBtn, buyBtn, chooseBtn;
    engine::ObjectRef<engine::GameObject> togglesPanel;
    engine::ObjectRef<ui::Toggle> body, wear, accessory, hair, hairColor;
    engine::ObjectRef<engine::GameObject> bodyGraphic, wearGraphic, accessoriesGraphic, hairGraphic, hairColorGraphic;
    engine::ObjectRef<ui::Text> text, confirmationText, price;
    engine::ObjectRef<engine::GameObject> view, bubble;
    /// Book variables that receive the outfit's price and its class.
    std::string dressPriceVariable;
    std::string dressPriceTypeVariable;

    int32_t premiumCount = 0;
    int32_t paidCount = 0;
    static constexpr float DRAG_LEN = 100;
    /// Seconds of every slide.
    static constexpr float kSlideTime = 0.7f;

    // State, readable for the screen and for tests.
    PartType currentPartType = PartType::Body;
    LibCharDressSet currentSet;
    int32_t selectedBody = 0, selectedWear = 0, selectedAccessory = 0, selectedHair = 0, selectedHairColor = 0;
    int32_t currentSelectIdx = 0;
    std::vector<const LibCharDress*> bodies;
    std::vector<const LibCharHair*> hairs;
    std::vector<const LibCharDress*> wears;
    std::vector<const LibCharDress*> accessories;
    std::vector<const LibCharDress*> currentParts;
    bool isHideBubble = false;
    std::map<PartType, int32_t> countPay;
    const LibChar* wearableChar = nullptr;
    engine::ObjectRef<CharacterStateController> charAnimator;
    engine::ObjectRef<SpineCharacterSetup> skinsSetup;
    std::string idleAnim = "Normal";
    std::string paidAnim = "Happy";
    bool isConfirmation = false;
    bool hasBody = false, hasWear = false, hasHairs = false, hasAccessories = false;
    bool isCurrentEquipment = false;
    int32_t accessoryLayer = -1;
    /// The outfit being edited or last applied (a record of the book profile).
    Equipment* equipment() const { return _equipment; }

protected:
    /// Wires the buttons and tabs.
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> Init(int32_t setID);
    /// Without Setup an opening logs an error and is done at once.
    bool NotSetUp();
    /// The book's wardrobe character, or null.
    const LibChar* FindWearableChar() const;
    void LookUpWearableChar();
    void Count(int32_t itemPrice, bool isOffer, bool countsOffer);
    void NextPageAfter(PartType page);
    void SendPurchase(int32_t id, int32_t itemPrice);
    void ShortBalance();
    std::vector<std::pair<std::string, std::string>> BookAndChapter() const;
    void SetVariable(const std::string& variable, int32_t value);
    void SetArrows(size_t count);
    void SetDescription(const std::optional<std::string>& key);
    void SetDescription(const std::string& key);
    void Dress(std::vector<std::string>& names, const std::vector<SpritePart>& conditional, int32_t bodyId,
               int32_t wearId, int32_t accessoryId, bool paid);
    void OnTab(PartType page, bool isOn);
    /// Moves the shown item by `step`, wrapping, previews it and takes it when owned or free.
    void Browse(int32_t step);
    /// The wardrobe skins of the selected body, wear and accessory, conditional parts last.
    std::vector<std::string> SelectionNames() const;
    /// The slides: an element put `offset` back and moved by it, or moved out and put back at the end.
    void SlideIn(engine::Transform* t, engine::Vector3 offset);
    void SlideOut(engine::Transform* t, engine::Vector3 offset);
    const LibCharHair::Color* SelectedHairColor();
    Equipment* CurrentEquipment() const;

    engine::ObjectRef<CharactersController> _charactersController;
    LibraryManager* _libraryManager = nullptr;
    di::SignalBus* _signalBus = nullptr;
    BookProfileData* _bookProfile = nullptr;
    IBookProfileSaver* _bookProfileSaver = nullptr;
    IGoodsProvider* _goodsProvider = nullptr;
    Equipment* _equipment = nullptr;
    /// Name of the saved outfit being edited (its record may move when outfits are added).
    std::string _savedName;
    bool _wired = false;
};

} // namespace Quorvane::Talewind
