// The dressing room on the real stage: the sample girl as its figure, loaded by the real characters
// controller; the screen built at 1080x1920 and tapped and swiped through the real event system; the
// wardrobe commands made by the real factory in the book scene's container.
#include "StageContent.h"

#include "app/GlobalSignals.h"
#include "base/Strings.h"
#include "ink/BookProfileHelper.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/SpineCharacterSetup.h"
#include "ink/commands/WardrobeCommands.h"
#include "inkstage/DressingRoomScreen.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Type = LibCharDress::DressType;
using Part = DressingRoomController::PartType;
using Params = std::vector<std::pair<std::string, std::string>>;
using Ids = std::vector<int32_t>;
using Analytics::MAnalytics;

// Purse and shop double that keeps purchases, shop openings and events in call order. Buying
// subtracts the price without looking at the balance, so the dressing room has to compare the two
// before it calls.
class RecordingGoods : public IGoodsProvider {
public:
    int32_t CrystalsCount() const override { return crystals; }
    void OnPlayerBoughtItem(const IGameItem& item, int32_t discount) override {
        // Written as id, slash, discount: body 11 at no discount is "11/0".
        bought.push_back(item.Id() + "/" + std::to_string(discount));
        crystals -= item.CrystalsPrice();
    }
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override { ++shops; }
    void SendAnalyticsEvent(MAnalytics::EventType type, const Params& parameters) override {
        events.emplace_back(type, parameters);
    }
    int32_t crystals = 100;
    int shops = 0;
    std::vector<std::string> bought;
    std::vector<std::pair<MAnalytics::EventType, Params>> events;
};

// Builds a part with the same skin name for wardrobe and game. A condition of -1 means the part
// has none; otherwise it names the body id with which the part is worn. Age-rate parts are left
// out while a wear is selected.
SpritePart Skin(const std::string& wardrobeSkin, int32_t condition = -1, bool ageRate = false) {
    SpritePart part;
    part.wardrobeSkin = wardrobeSkin;
    part.gameSkin = wardrobeSkin;
    part.conditionHasWear = condition;
    part.ageRatePart = ageRate;
    return part;
}

// Fixture with one wardrobe character whose small catalogue carries the cases: ids from 10 are
// bodies, from 20 wears and an underwear, from 30 accessories, from 40 hairs. Tests open the room
// on one of five sets, then page, choose and confirm by method calls or by queued pointer input.
// They read the outcome from the profile, the recorded variables, the purse and the count of
// OnDone.
class DressingRoomTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A copy of the library's data, edited here and handed back through LinkData further down;
        // the library does not see the changes before that.
        LibraryData data = scene->library.Data();
        LibBook& book = data.books.books[0];
        LibChapter chapter;
        chapter.wardbrobeLocation = "park";
        book.chapters = {chapter};
        scene->book = book;
        LibChar wardrobe(1);
        wardrobe.freeAnimation = "Normal";
        wardrobe.paidAnimation = "Smile";
        wardrobe.dresses.wardrobePrefab = "mia";
        // Without a name an item keeps the default one, and the tests reach it by id alone. The
        // description is built from the id, so "dress.11" on screen tells which item is being
        // browsed.
        auto dress = [&](int32_t id, Type type, int32_t price, bool offer, int32_t layer, std::vector<SpritePart> arts,
                         const char* name = nullptr) {
            LibCharDress d(id);
            d.type = type;
            d.price = price;
            d.isOffer = offer;
            d.layer = layer;
            d.arts = std::move(arts);
            d.description = "dress." + std::to_string(id);
            if (name) d.name = name;
            wardrobe.dresses.dresses.push_back(d);
        };
        // The age-rate part uses the same skin as body 11, so it shows in a preview if it is not
        // left out.
        dress(10, Type::Body, 0, false, -1, {Skin("body/light"), Skin("body/tan", -1, true)}, "light");
        dress(11, Type::Body, 5, false, -1, {Skin("body/tan")}, "tan");
        dress(12, Type::Body, 0, true, -1, {Skin("body/light")});
        // The pendant belongs to this wear but is conditional on body 11; with body 10 the wear is
        // the dress alone.
        dress(20, Type::Wear, 0, false, -1, {Skin("wear/blue_dress"), Skin("acc/neck/pendant", 11)}, "blue");
        dress(21, Type::Wear, 15, false, -1, {Skin("wear/red_dress")}, "red");
        dress(22, Type::Underwear, 0, false, -1, {Skin("wear/office_suit")});
        // Items 22, 23 and 24 share one skin and differ in kind, price and offer flag, so what the
        // room does with them comes from those fields.
        dress(23, Type::Wear, 3, true, -1, {Skin("wear/office_suit")}, "suit");
        dress(24, Type::Wear, 0, true, -1, {Skin("wear/office_suit")});
        dress(30, Type::Accessory, 0, false, 1, {Skin("acc/head/hat")}, "hat");
        dress(31, Type::Accessory, 2, false, 1, {Skin("acc/face/glasses")}, "glasses");
        dress(32, Type::Accessory, 0, true, 2, {Skin("acc/neck/pendant")});
        dress(33, Type::Accessory, 0, true, 1, {Skin("acc/face/glasses")});
        auto hair = [&](int32_t id, const char* name, int32_t price, bool offer,
                        std::vector<std::pair<LibCharHair::HairColor, const char*>> colors) {
            LibCharHair h(id);
            h.name = name;
            h.price = price;
            h.isOffer = offer;
            h.description = std::string("hair.") + name;
            for (auto [color, skin] : colors) {
                LibCharHair::Color c;
                c.color = color;
                c.description = std::string("colour.") + skin;
                c.spines.push_back(Skin(skin));
                h.colors.push_back(c);
            }
            wardrobe.dresses.hairs.push_back(h);
        };
        using C = LibCharHair::HairColor;
        // A colour is selected by its place in this list, so for hair 40 index 1 is Blonde and 2
        // is Red. Hair 41 has two colours, which puts index 2 outside its list.
        hair(40, "long", 0, false, {{C::Dark, "hair/long/black"}, {C::Blonde, "hair/long/blond"}, {C::Red, "hair/long/red"}});
        hair(41, "bob", 4, false, {{C::Dark, "hair/bob/black"}, {C::Brown, "hair/bob/brown"}});
        hair(42, "free bob", 0, false, {{C::Brown, "hair/bob/brown"}});
        hair(43, "offer bob", 0, true, {{C::Dark, "hair/bob/black"}});
        auto set = [&](int32_t id, const char* name, Ids dresses, Ids hairs) {
            LibCharDressSet s(id);
            s.name = name;
            s.dresses = std::move(dresses);
            s.hairs = std::move(hairs);
            wardrobe.dresses.sets.push_back(s);
        };
        set(1, "party", {10, 11, 20, 21, 30, 31}, {40, 41});
        set(2, "dresses", {21, 20}, {});
        set(3, "underwear", {22}, {42, 40});
        set(4, "hats", {30}, {});
        set(5, "bodies", {11, 10}, {});
        wardrobe.defaultBodyID = 10;
        wardrobe.defaultDressID = 20;
        wardrobe.defaultAccessoryID = 30;
        wardrobe.defaultHairID = 40;
        // Not 0, so a colour taken from the defaults can be told from one that is merely first in
        // the list.
        wardrobe.defaultHairColorIdx = 1;
        data.characters.characters = {wardrobe};
        // The reference to the book points into this data, so it must not be used after the move.
        scene->library.LinkData(std::move(data));

        scene->container.DeclareSignal<SetBookVariableSignal>();
        scene->bus->Subscribe<SetBookVariableSignal>([this](const SetBookVariableSignal& s) {
            variables.push_back(s.variable + "=" + std::to_string(s.value));
        });
        // Pointer events queued by Tap and Swipe reach the screen through this object.
        engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        room = BuildDressingRoom(nullptr);
        // Room and characters controller refer to each other, so both exist before either is set
        // up. The rebind then makes commands from the factory use this same room.
        room->Setup(*characters, scene->library, *scene->bus, scene->profile, scene->saver, goods);
        characters->Setup(scene->profile, room, scene->book, scene->library);
        scene->container.Rebind<DressingRoomController>().FromInstance(room);
        room->OnDone.AddListener([this] { ++done; });
        scene->profile.chapter = 0;
    }
    void TearDown() override {
        // Pointer input is static state shared by all tests; a press left over here would reach
        // the next one.
        ui::Input::Reset();
        StageTest::TearDown();
    }

    /// Opens on the current outfit and waits for the figure.
    void Open(int32_t setID) {
        room->OpenForCurrentEquipment(setID);
        // The figure loads over several frames, so the wait is for the view and the skin setup
        // together. A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return room->view->activeSelf() && room->skinsSetup; }));
        // Tap aims at where a button is at that moment, so the screen has to be at rest first.
        Step(45); // the slide in
    }
    // Creates the outfit on first use. The reference points into the profile, so it must be
    // fetched again after the profile or its outfit is replaced.
    Equipment& Outfit() {
        if (!scene->profile.equipment) scene->profile.equipment = Equipment();
        return *scene->profile.equipment;
    }
    engine::Vector2 CentreOf(engine::Component* c) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre whatever the
        // pivot.
        auto corners = ui::RectOf(c->gameObject())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(engine::Component* c) {
        ASSERT_TRUE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name << " is hidden";
        engine::Vector2 at = CentreOf(c);
        ui::Input::QueuePointer(ui::PointerInput::Kind::Down, at);
        // Press and release go into separate frames, as the event system sees them from a real
        // finger.
        Step(1);
        ui::Input::QueuePointer(ui::PointerInput::Kind::Up, at);
        Step(1);
    }
    /// A finger pressed at x 600 and lifted `dx` to the right.
    void Swipe(float dx) {
        ui::Input::QueuePointer(ui::PointerInput::Kind::Down, {600, 1100});
        Step(1);
        // The way is covered in quarters: for -101 the finger passes 574.75, 549.5 and 524.25 and
        // ends at 499. Paging must come from the whole distance, once, and not from the single
        // moves.
        for (int i = 1; i <= 4; ++i) {
            ui::Input::QueuePointer(ui::PointerInput::Kind::Move, {600 + dx * i / 4, 1100});
            Step(1);
        }
        ui::Input::QueuePointer(ui::PointerInput::Kind::Up, {600 + dx, 1100});
        Step(1);
    }
    bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    std::string Description() { return room->text->text(); }

    RecordingGoods goods;
    DressingRoomController* room = nullptr;
    std::vector<std::string> variables;
    int done = 0;
};

TEST_F(DressingRoomTest, OpeningPreselectsTheOutfitsItemsElseTheFirstOfEachPage) {
    struct Case {
        const char* name;
        int32_t set;
        Equipment outfit;
        int32_t body, wear, accessory, hair, color;
        Part first;
    };
    Equipment worn;
    worn.bodyID = 11;
    worn.wearID = 21;
    worn.accessoryIDs = {31};
    worn.hairID = 41;
    worn.hairColor = 1;
    Equipment none;
    // The colour follows the hair page. In the first case the outfit's colour is 1 but the set
    // offers hairs, so it starts at 0; in set 2 it stays 1. The outfit's accessory 31 likewise
    // gives way to the default 30 where there is no accessory page. In the last case both hairs
    // are free and the later, 40, is taken.
    const Case cases[] = {
        {"outfit's items offered", 1, worn, 11, 21, 31, 41, 0, Part::Body},
        {"first of each page", 1, none, 10, 20, 30, 40, 0, Part::Body},
        {"no body, hair or accessory page: outfit's, default accessory", 2, worn, 11, 21, 30, 41, 1, Part::Wear},
        {"no pages: character's defaults", 2, none, 10, 21, 30, 40, 1, Part::Wear},
        {"hairs: last free hair", 3, none, 10, 22, 30, 40, 0, Part::Wear},
    };
    for (const Case& c : cases) {
        scene->profile.equipment = c.outfit;
        Open(c.set);
        EXPECT_EQ(room->selectedBody, c.body) << c.name;
        EXPECT_EQ(room->selectedWear, c.wear) << c.name;
        EXPECT_EQ(room->selectedAccessory, c.accessory) << c.name;
        EXPECT_EQ(room->selectedHair, c.hair) << c.name;
        EXPECT_EQ(room->selectedHairColor, c.color) << c.name;
        EXPECT_EQ(room->currentPartType, c.first) << c.name;
        EXPECT_TRUE(Shown(room->prevBtn.Get()) && Shown(room->nextBtn.Get())) << c.name << ": both arrows at opening";
    }
}

TEST_F(DressingRoomTest, OwnedOfferItemsJoinOnlyWhereTheSetOffersTheirKind) {
    struct Case {
        const char* name;
        int32_t layerBefore;
        int32_t set;
        Ids owned;
        Ids expected;
    };
    // Layer -1 lets accessories of every layer in. In the second case the layer stays 2, so 32
    // joins and 33, on layer 1, does not; 23 joins because the set has wears, and 12 stays out
    // because it has no bodies. Joined items follow the set's own, in the order they were owned.
    const Case cases[] = {
        {"after construction every owned offer accessory joins", -1, 2, {32, 33}, {21, 20, 32, 33}},
        {"a set without accessories keeps the earlier layer", 2, 2, {32, 33, 23, 12}, {21, 20, 32, 23}},
        {"an underwear does not let an offer wear in", 1, 3, {24, 33}, {22, 33}},
        {"an offer body joins a set of bodies", 1, 5, {12, 23}, {11, 10, 12}},
    };
    for (const Case& c : cases) {
        room->accessoryLayer = c.layerBefore;
        scene->profile.purchasedDresses = c.owned;
        Open(c.set);
        EXPECT_EQ(room->currentSet.dresses, c.expected) << c.name;
    }
    // An owned offer hair is put after the set's hairs and goes before the free hair 40 that would
    // otherwise be selected.
    scene->profile.purchasedHairs = {43};
    Open(1);
    EXPECT_EQ(room->currentSet.hairs, (Ids{40, 41, 43}));
    EXPECT_EQ(room->selectedHair, 43) << "no outfit hair: the first offer hair";
    Open(2);
    EXPECT_TRUE(room->currentSet.hairs.empty()) << "a set without hairs takes none";
}

TEST_F(DressingRoomTest, BuyingChargesSavesAndReportsTheItemElseOpensTheShop) {
    Open(1);
    ASSERT_EQ(room->currentPartType, Part::Body);
    // The set's bodies are 10 and 11, so one step reaches the priced one.
    room->Next();
    EXPECT_EQ(Description(), "dress.11");
    EXPECT_TRUE(Shown(room->buyBtn.Get()));
    EXPECT_EQ(room->price->text(), "5");
    Tap(room->buyBtn.Get());
    EXPECT_EQ(goods.bought, std::vector<std::string>{"11/0"});
    EXPECT_EQ(scene->profile.purchasedDresses, Ids{11});
    EXPECT_EQ(scene->saver.saves, 1);
    ASSERT_EQ(goods.events.size(), 1u);
    EXPECT_EQ(goods.events[0].first, MAnalytics::EventType::PayedCloth);
    // Chapter 0 of the profile is reported as 1.
    EXPECT_EQ(goods.events[0].second,
              (Params{{"Book", "5"}, {"Chapter", "1"}, {"ItemType", "Body"}, {"ItemID", "11"}, {"Cost value", "5"}}));
    EXPECT_EQ(room->selectedBody, 11);
    EXPECT_EQ(room->currentPartType, Part::Wear) << "the next page";

    // Three crystals against wear 21 at 15. Browsing to it does not select it, so after the
    // refusal the selection is still 20.
    goods.crystals = 3;
    room->Next();
    Tap(room->buyBtn.Get());
    EXPECT_EQ(goods.shops, 1);
    EXPECT_EQ(goods.events.back().first, MAnalytics::EventType::EnterShop);
    EXPECT_EQ(goods.events.back().second, (Params{{"Book", "5"}, {"Chapter", "1"}, {"Place", "Wardbrode"}}));
    EXPECT_EQ(room->currentPartType, Part::Wear) << "the page stays";
    EXPECT_EQ(room->selectedWear, 20);

    goods.crystals = 100;
    // The refused item is still in view, so the same button now buys it without paging again.
    Tap(room->buyBtn.Get());
    EXPECT_EQ(goods.events.back().second[2].second, "Wear");
    room->ChooseType(Part::Hair);
    room->Next();
    Tap(room->buyBtn.Get());
    // A hair is reported with the item type HairColor, and buying it leads on to the page of its
    // colours.
    EXPECT_EQ(goods.events.back().second[2], (std::pair<std::string, std::string>{"ItemType", "HairColor"}));
    EXPECT_EQ(scene->profile.purchasedHairs, Ids{41});
    EXPECT_EQ(room->currentPartType, Part::HairColor);
    EXPECT_TRUE(Shown(room->chooseBtn.Get()) && !Shown(room->buyBtn.Get())) << "colours are never sold";
}

TEST_F(DressingRoomTest, ConfirmingWritesTheOutfitReportsItsPriceClassAndDressesTheHero) {
    struct Case {
        int32_t crystalsSpent;
        int32_t expectedClass;
    };
    // Buy the priced wear only, or body + wear, or body alone: 15, 20, 5 - and nothing: 0.
    for (auto [bodyIdx, wearIdx, sum, cls] : {std::tuple{0, 1, 15, 2}, {1, 1, 20, 2}, {1, 0, 5, 1}, {0, 0, 0, 0}}) {
        // A fresh profile owns nothing, so each round pays for its items again. The purse is not
        // refilled: the rounds cost 17, 22, 7 and 2, in all 48 of the 100 crystals.
        scene->profile = BookProfileData();
        scene->profile.bookID = 5;
        variables.clear();
        // One accessory on layer 1 and one on layer 2. The glasses chosen below are on layer 1, so
        // 33 goes, 32 stays and 31 is put at the end.
        Outfit().accessoryIDs = {33, 32};
        Open(1);
        for (int i = 0; i < bodyIdx; ++i) room->Next();
        room->Choose();
        for (int i = 0; i < wearIdx; ++i) room->Next();
        room->Choose();
        room->Next(); // glasses, layer 1
        room->Choose();
        ASSERT_EQ(room->currentPartType, Part::Hair);
        // The first call takes the hair, the second its colour, and after the last page the room
        // asks for confirmation.
        room->Choose();
        room->Choose();
        ASSERT_TRUE(room->isConfirmation);
        Tap(room->yesBtn.Get());
        // The glasses add 2 to every sum, so the totals are 17, 22, 7 and 2 and the classes 2, 2,
        // 1 and 1. Even the round without a priced body or wear is thus above the lowest class.
        EXPECT_EQ(variables, (std::vector<std::string>{"dressPrice=" + std::to_string(sum + 2),
                                                       "dressPriceType=" + std::to_string((sum + 2) > 14 ? 2 : cls == 0 ? 1 : cls),
                                                       "bodyId=" + std::to_string(bodyIdx ? 11 : 10)}));
        EXPECT_EQ(Outfit().accessoryIDs, (Ids{32, 31})) << "the chosen accessory replaces its layer's";
        EXPECT_FALSE(room->view->activeSelf());
    }
    // One OnDone for each confirmed round.
    EXPECT_EQ(done, 4);
}

TEST_F(DressingRoomTest, PriceClassThresholdsAreStrictlyGreater) {
    // Class 2 begins above 14 and class 1 above 1, so 14 and 1 still belong to the class below.
    for (auto [price, cls] : {std::pair{15, 2}, {14, 1}, {2, 1}, {1, 0}, {0, 0}}) {
        variables.clear();
        Open(1);
        room->countPay.clear();
        // The sum is written straight into the room, which allows prices that no item in the
        // catalogue has.
        room->countPay[Part::Body] = price;
        room->Confirmation();
        room->Done();
        EXPECT_EQ(variables[1], "dressPriceType=" + std::to_string(cls)) << price;
    }
}

TEST_F(DressingRoomTest, NoReopensWithPurchasesKeptAndSavedOutfitsAreCopies) {
    Open(1);
    room->Next();
    room->Choose(); // buys body 11
    room->Confirmation();
    Tap(room->noBtn.Get());
    // The answer No reopens the room over some frames, and the selection may be read only after
    // that.
    ASSERT_TRUE(StepUntil([&] { return !room->isConfirmation; }));
    EXPECT_EQ(room->selectedBody, 10) << "the choices were dropped";
    room->Next();
    room->Choose();
    EXPECT_EQ(goods.bought.size(), 1u) << "owned: taken at once";
    EXPECT_EQ(room->selectedBody, 11);

    // Changed before the room opens on the name: finding 21 in the saved outfit shows that it was
    // copied from the current one at opening. The spaces around the name are trimmed.
    Outfit().wearID = 21;
    room->OpenForSavedEquipment(1, "  date ");
    ASSERT_TRUE(StepUntil([&] { return !room->isConfirmation && room->view->activeSelf(); }));
    ASSERT_NE(BookProfileHelper::GetEquipmentByName(scene->profile, "date"), nullptr);
    EXPECT_EQ(BookProfileHelper::GetEquipmentByName(scene->profile, "date")->wearID, 21);
    EXPECT_EQ(room->selectedWear, 21);
    room->Confirmation();
    room->Done();
    // Confirming writes the selection into the outfit of that name.
    EXPECT_EQ(BookProfileHelper::GetEquipmentByName(scene->profile, "date")->bodyID, 10);
}

TEST_F(DressingRoomTest, SwipesAreJudgedAtTheEndAndBrowsingWraps) {
    Open(1);
    // The page holds two bodies, so the index moves between 0 and 1 in all the steps below.
    ASSERT_EQ(room->currentSelectIdx, 0);
    Swipe(-100);
    EXPECT_EQ(room->currentSelectIdx, 0) << "100 is not a swipe";
    Swipe(-101);
    EXPECT_EQ(room->currentSelectIdx, 1) << "a finger moved left pages forward, once";
    Swipe(101);
    EXPECT_EQ(room->currentSelectIdx, 0);
    Swipe(101);
    EXPECT_EQ(room->currentSelectIdx, 1) << "backward from the first wraps to the last";
    Tap(room->nextBtn.Get());
    EXPECT_EQ(room->currentSelectIdx, 0) << "forward from the last wraps to the first";
    // Hiding the bubble is remembered by the room and outlasts closing it; a swipe of any length
    // then turns no page.
    Tap(room->hideBtn.Get());
    Swipe(-300);
    EXPECT_EQ(room->currentSelectIdx, 0) << "a hidden bubble ignores swipes";
    room->Confirmation();
    room->Done();
    Open(1);
    EXPECT_TRUE(room->isHideBubble) << "still hidden at the next opening";
    Swipe(-300);
    EXPECT_EQ(room->currentSelectIdx, 0);
}

TEST_F(DressingRoomTest, TabsFormOneGroupAndSlidesLeaveTheLayoutAtRest) {
    auto bubbleY = [&] { return ui::RectOf(room->bubble.Get())->anchoredPosition().y; };
    auto prevX = [&] { return ui::RectOf(room->prevBtn->gameObject())->anchoredPosition().x; };
    // Positions at rest, taken before the first opening. The slides move these same rectangles, so
    // closing has to bring them back or the next opening would start from a shifted place.
    float bubbleAt = bubbleY(), prevAt = prevX();
    room->OpenForCurrentEquipment(1);
    ASSERT_TRUE(StepUntil([&] { return room->view->activeSelf(); }));
    EXPECT_FLOAT_EQ(bubbleY(), bubbleAt - 800) << "put 800 lower first";
    Step(21);
    // Out-quad covers 1 - 0.5 * 0.5 = 0.75 of the way at half time, about 600 of the 800; a linear
    // slide would be at 400.
    EXPECT_GT(bubbleY(), bubbleAt - 800 + 0.5f * 800) << "out-quad: more than half the way at half the time";
    Step(24);
    EXPECT_FLOAT_EQ(bubbleY(), bubbleAt);
    Tap(room->wear.Get());
    EXPECT_EQ(room->currentPartType, Part::Wear);
    EXPECT_TRUE(room->wear->isOn());
    EXPECT_FALSE(room->body->isOn());
    // A tab's graphic is on while the tab is not selected, so choosing the wear tab turns the
    // body's on and its own off.
    EXPECT_TRUE(room->bodyGraphic->activeSelf());
    EXPECT_FALSE(room->wearGraphic->activeSelf());
    room->Confirmation();
    room->Done();
    Step(50);
    EXPECT_NEAR(bubbleY(), bubbleAt, 0.01f);
    EXPECT_NEAR(prevX(), prevAt, 0.01f);
}

/// What a preview shows: the figure's skin holds exactly the attachments of these skins, added in this
/// order (a later skin replaces an earlier one's attachment in the same place).
::testing::AssertionResult Wears(SpineCharacterSetup* setup, const std::vector<std::string>& names) {
    skeleton::Skeleton* figure = setup ? setup->skeleton() : nullptr;
    if (!figure || !figure->skin()) return ::testing::AssertionFailure() << "no figure";
    // Built from the figure's own skins, so the comparison is between attachments of the same
    // data. An unknown name fails with its own message, apart from a mere mismatch.
    skeleton::Skin expected("expected");
    for (const std::string& name : names) {
        auto part = figure->data().FindSkin(name);
        if (!part) return ::testing::AssertionFailure() << "the figure has no skin " << name;
        expected.AddSkin(*part);
    }
    // Keyed by slot and attachment name, so the order of entries does not matter. Attachments are
    // compared by address, which means both skins must hold the very same objects.
    auto key = [](const std::vector<skeleton::Skin::Entry>& entries) {
        std::map<std::pair<int, std::string>, const skeleton::Attachment*> out;
        for (const auto& e : entries) out[{e.slotIndex, e.name}] = e.attachment.get();
        return out;
    };
    if (key(figure->skin()->GetAttachments()) == key(expected.GetAttachments())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the figure does not wear " << base::Join(", ", names);
}

TEST_F(DressingRoomTest, EachPreviewDressesTheFigureWithItsOwnListOfSkins) {
    Open(1); // the first of each page: body 10, wear 20, accessory 30, hair 40
    const LibChar& wardrobe = *room->wearableChar;
    auto dress = [&](int32_t id) -> const LibCharDress& { return *wardrobe.GetDressByID(id); };
    auto hair = [&](int32_t id) -> const LibCharHair& { return *wardrobe.GetHairByID(id); };
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        int32_t body, wear, color;
        std::function<void()> preview;
        Names shown;
        int32_t colorAfter = -1; ///< the selected colour afterwards, when it changes
    };
    // The order of the names matters where two skins fill the same place, since the later one
    // wins. A preview shows the browsed item without selecting it: in the last case colour 0 stays
    // selected while entry 2, red, is on the figure. The selected colour changes in two cases,
    // both with an index the shown hair lacks: 7 for hair 40 and 2 for hair 41 become 0.
    const Case cases[] = {
        {"the whole selection, the body's age-rate part left out", 10, 20, 1, [&] { room->SetCurrentWear(); },
         {"body/light", "wear/blue_dress", "acc/head/hat", "hair/long/blond"}},
        {"the whole selection with the wear's part for body 11 last", 11, 20, 1, [&] { room->SetCurrentWear(); },
         {"body/tan", "wear/blue_dress", "acc/head/hat", "hair/long/blond", "acc/neck/pendant"}},
        {"a colour outside the hair's list counts as its first", 10, 20, 7, [&] { room->SetCurrentWear(); },
         {"body/light", "wear/blue_dress", "acc/head/hat", "hair/long/black"}, 0},
        {"a new body: hair first, its age-rate part left out while a wear is selected", 11, 20, 1,
         [&] { room->SetCurrentDress(dress(10)); }, {"hair/long/blond", "body/light", "wear/blue_dress", "acc/head/hat"}},
        {"a new body without a selected wear shows its age-rate part", 11, 0, 1, [&] { room->SetCurrentDress(dress(10)); },
         {"hair/long/blond", "body/light", "body/tan", "acc/head/hat"}},
        {"the wear's part for the browsed body shows before it is chosen", 10, 20, 1,
         [&] { room->SetCurrentDress(dress(11)); },
         {"hair/long/blond", "body/tan", "wear/blue_dress", "acc/head/hat", "acc/neck/pendant"}},
        {"a wear goes after the hair", 10, 20, 1, [&] { room->SetCurrentDress(dress(21)); },
         {"body/light", "acc/head/hat", "hair/long/blond", "wear/red_dress"}},
        {"a browsed wear drops the selected wear's conditional part", 11, 20, 1, [&] { room->SetCurrentDress(dress(21)); },
         {"body/tan", "acc/head/hat", "hair/long/blond", "wear/red_dress"}},
        {"an accessory goes last", 10, 20, 1, [&] { room->SetCurrentDress(dress(31)); },
         {"body/light", "wear/blue_dress", "hair/long/blond", "acc/face/glasses"}},
        {"an underwear shows the initial skin", 11, 21, 1, [&] { room->SetCurrentDress(dress(22)); }, {"body/light"}},
        {"a hair after the conditional parts, in the selected colour", 11, 20, 1, [&] { room->SetCurrentHair(hair(41)); },
         {"body/tan", "wear/blue_dress", "acc/head/hat", "acc/neck/pendant", "hair/bob/brown"}},
        {"a hair without the selected colour in its first", 10, 20, 2, [&] { room->SetCurrentHair(hair(41)); },
         {"body/light", "wear/blue_dress", "acc/head/hat", "hair/bob/black"}, 0},
        {"a colour", 10, 21, 0, [&] { room->SetCurrentHairColor(hair(40).colors[2]); },
         {"body/light", "wear/red_dress", "acc/head/hat", "hair/long/red"}},
    };
    for (const Case& c : cases) {
        // The selection is set anew for each case, so none depends on the preview before it. A
        // wear of 0 means that none is selected.
        room->selectedBody = c.body;
        room->selectedWear = c.wear;
        room->selectedAccessory = 30;
        room->selectedHair = 40;
        room->selectedHairColor = c.color;
        c.preview();
        EXPECT_TRUE(Wears(room->skinsSetup.Get(), c.shown)) << c.name;
        EXPECT_EQ(room->selectedHairColor, c.colorAfter < 0 ? c.color : c.colorAfter) << c.name;
    }
}

TEST_F(DressingRoomTest, UnknownSetLogsAndIsDoneAtOnce) {
    ExpectLogged("[DressingRoom] : no dress set with id 99");
    room->OpenForCurrentEquipment(99);
    // OnDone fires within the call, so whoever waits for the room to finish is not left waiting
    // for a view that never opens.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[DressingRoom] : no dress set with id 99"), 1u);
    EXPECT_FALSE(room->view->activeSelf());
}

// ---- the hero ----

class HeroDressingTest : public DressingRoomTest {
protected:
    void SetUp() override {
        DressingRoomTest::SetUp();
        // The calls tested below dress the hero's figure, so it has to be loaded first. The outfit
        // is then emptied, whatever the loading left in it.
        ASSERT_TRUE(Finish(characters->SetMainCharacter("leo")));
        scene->profile.equipment = Equipment();
    }
};

TEST_F(HeroDressingTest, RepairReplacesWhatNamesNothing) {
    Equipment& outfit = Outfit();
    // Ids are checked for kind as well as existence: 20 is a wear in the body's place and 10 a
    // body among the accessories, while 99 and 77 exist nowhere and colour 9 is beyond the list.
    // Each gives way to the character's default.
    outfit.bodyID = 20;
    outfit.wearID = 22;
    outfit.accessoryIDs = {10, 99};
    outfit.hairID = 77;
    outfit.hairColor = 9;
    room->ApplyDressingFromEquipment(outfit);
    EXPECT_EQ(outfit.bodyID, 10);
    EXPECT_EQ(outfit.wearID, 20) << "an underwear is no wear";
    EXPECT_EQ(outfit.accessoryIDs, Ids{30});
    EXPECT_EQ(outfit.hairID, 40);
    EXPECT_EQ(outfit.hairColor, 1);
}

TEST_F(HeroDressingTest, AnOfferWearSetsTheClassAfterDonesOwn) {
    // Item 24 is an offer at price 0. Owning it lets it join the wears of set 2, behind 21 and 20.
    scene->profile.purchasedDresses = {24};
    Open(2);
    room->ChooseType(Part::Wear);
    while (room->wears[room->currentSelectIdx]->id != 24) room->Next();
    room->Choose();
    room->Confirmation();
    // Cleared after the confirmation step, so just what Done sends is left. The sum of 0 gives
    // class 0 first; the offer's 2 is sent last and is the value that stays.
    variables.clear();
    room->Done();
    EXPECT_EQ(variables, (std::vector<std::string>{"dressPrice=0", "dressPriceType=0", "bodyId=10", "dressPriceType=2"}));
}

TEST_F(HeroDressingTest, OutfitOperations) {
    room->SetDress("hat");
    // Hat and glasses are both on layer 1. Here they are added side by side, while a choice
    // confirmed in the room replaces its layer's accessory.
    room->SetDress("glasses");
    EXPECT_EQ(Outfit().accessoryIDs, (Ids{30, 31})) << "SetDress keeps same-layer accessories";
    room->SetHair("long", LibCharHair::HairColor::Pink);
    EXPECT_EQ(Outfit().hairColor, 1) << "a missing colour gives the default index";
    room->SetHair("long", LibCharHair::HairColor::Red);
    EXPECT_EQ(Outfit().hairColor, 2);

    Equipment saved = Outfit();
    saved.name = "date";
    saved.wearID = 21;
    scene->profile.equipments.push_back(saved);
    room->ApplyEquipment(" date ");
    EXPECT_EQ(Outfit().wearID, 21);
    ExpectLogged("$[DressingRoom] : no equipment with name $party was saved");
    ExpectLogged("$[DressingRoom] : no current equipment set");
    room->ApplyEquipment("party");
    EXPECT_EQ(log.Count(engine::LogType::Error, "$[DressingRoom] : no equipment with name $party was saved"), 1u);
    // With no current outfit there is nothing to write the saved one into, so even a known name
    // ends in an error.
    scene->profile.equipment.reset();
    room->ApplyEquipment("date");
    EXPECT_EQ(log.Count(engine::LogType::Error, "$[DressingRoom] : no current equipment set"), 1u);

    // Giving the same item twice lists it twice and saves twice. The unknown name adds nothing and
    // saves nothing, so two saves remain.
    room->GiveDress("red");
    room->GiveDress("red");
    room->GiveDress("nothing");
    EXPECT_EQ(scene->profile.purchasedDresses, (Ids{21, 21}));
    EXPECT_EQ(scene->saver.saves, 2);
}

TEST_F(HeroDressingTest, AHiddenHeroIsDressedAndHiddenAgain) {
    engine::GameObject* hero = characters->MainCharacter->gameObject();
    // SetDress leaves the hero's active state as it found it, in both directions, and writes the
    // outfit either way.
    hero->SetActive(false);
    room->SetDress("red");
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_EQ(Outfit().wearID, 21);
    hero->SetActive(true);
    room->SetDress("blue");
    EXPECT_TRUE(hero->activeSelf());
}

// ---- the commands ----

class WardrobeCommandsTest : public DressingRoomTest {
protected:
    std::shared_ptr<bool> Run(const std::string& name, std::vector<std::string> parameters = {}) {
        // Shared with the listener, which may fire many frames after this function has returned.
        auto completed = std::make_shared<bool>(false);
        auto command = scene->Make(name, std::move(parameters));
        running.push_back(command);
        // Attached before Run, because the outfit commands complete inside it and a later listener
        // would miss them.
        command->OnComplete().AddListener([completed] { *completed = true; });
        command->Run();
        return completed;
    }
    // Keeps the commands alive while they wait over several frames for the reader or for a
    // location.
    std::vector<CommandFactory::CommandPtr> running;
};

TEST_F(WardrobeCommandsTest, ShowDressingRoomGoesToTheWardrobeAndBackBeforeCompleting) {
    ASSERT_TRUE(Finish(locations->ChangeLocation("hall")));
    auto completed = Run("ShowDressingRoom", {"dresses"});
    std::string locationAtCompletion;
    // Attached after Run, which works because this command cannot complete before the reader
    // confirms. It notes the location at the very moment of completion, and so checks the order of
    // return and completion.
    running.back()->OnComplete().AddListener([&] { locationAtCompletion = locations->CurrentLocationName(); });
    ASSERT_TRUE(StepUntil([&] { return locations->CurrentLocationName() == "park" && room->view->activeSelf(); }));
    EXPECT_EQ(room->currentSet.id, 2);
    EXPECT_EQ(scene->panel.calls.back(), "Hide");
    Step(1);
    EXPECT_FALSE(*completed) << "waits for the reader";
    room->Confirmation();
    Tap(room->yesBtn.Get());
    ASSERT_TRUE(StepUntil([&] { return *completed; }));
    EXPECT_EQ(locationAtCompletion, "hall") << "completes once the earlier location is back";
    EXPECT_EQ(scene->panel.calls.back(), "Show") << "the dialogue panel is back for the next line";
    // Set 2 opens on 21, and confirming at once puts that wear into the current outfit.
    EXPECT_EQ(Outfit().wearID, 21);

    auto unknown = Run("ShowDressingRoom", {"nothing"});
    ASSERT_TRUE(StepUntil([&] { return room->view->activeSelf(); }));
    EXPECT_EQ(room->currentSet.id, 1) << "a set name the character lacks opens set 1";
    EXPECT_FALSE(*unknown);
}

TEST_F(WardrobeCommandsTest, ShowDressingRoomOnAMissingSetComesBackAndCompletes) {
    ASSERT_TRUE(Finish(locations->ChangeLocation("hall")));
    LibraryData data = scene->library.Data();
    // Removes set 1, the one an unknown set name falls back to, so the fallback itself is missing.
    // The room reports done at once, and the command must still return to the hall and complete or
    // the story would stop here.
    data.characters.characters[0].dresses.sets.erase(data.characters.characters[0].dresses.sets.begin());
    scene->library.LinkData(std::move(data));
    ExpectLogged("[DressingRoom] : no dress set with id 1");
    auto completed = Run("ShowDressingRoom", {"nothing"});
    ASSERT_TRUE(StepUntil([&] { return *completed; }));
    EXPECT_EQ(locations->CurrentLocationName(), "hall");
    EXPECT_EQ(log.Count(engine::LogType::Error, "[DressingRoom] : no dress set with id 1"), 1u);
}

TEST_F(WardrobeCommandsTest, ShowDressingRoomWithANameEditsACopyOfTheCurrentOutfit) {
    Outfit().wearID = 21;
    auto completed = Run("ShowDressingRoom", {"party", "date"});
    ASSERT_TRUE(StepUntil([&] { return room->view->activeSelf(); }));
    // The named outfit exists as soon as the room is open, before anything has been confirmed.
    ASSERT_NE(BookProfileHelper::GetEquipmentByName(scene->profile, "date"), nullptr);
    room->Confirmation();
    room->Done();
    ASSERT_TRUE(StepUntil([&] { return *completed; }));
    EXPECT_EQ(Outfit().wearID, 21) << "the current outfit is untouched";
}

TEST_F(WardrobeCommandsTest, OutfitCommands) {
    Outfit().wearID = 20;
    // Without a parameter the outfit is saved as "default". The wear changed afterwards does not
    // reach it, so the saved outfit is a copy.
    EXPECT_TRUE(*Run("SaveEquipment"));
    Outfit().wearID = 21;
    ASSERT_NE(BookProfileHelper::GetEquipmentByName(scene->profile, "default"), nullptr);
    EXPECT_EQ(BookProfileHelper::GetEquipmentByName(scene->profile, "default")->wearID, 20);
    EXPECT_EQ(log.Count(engine::LogType::Log, "[CmdSaveEquipment] Run"), 1u);

    // Accessory 33 is on layer 1, so 30 and 31 leave and 32, on layer 2, stays.
    Outfit().accessoryIDs = {30, 32, 31, 99};
    EXPECT_TRUE(*Run("AddAccessory", {"33"}));
    EXPECT_EQ(Outfit().accessoryIDs, (Ids{32, 33})) << "same layer gone, 99 kept, then dropped by the repair";
    // Just one occurrence is taken off: of the two 32s the first goes and the second stays behind
    // 30.
    Outfit().accessoryIDs = {32, 30, 32};
    EXPECT_TRUE(*Run("ResetAccessory", {"32"}));
    EXPECT_EQ(Outfit().accessoryIDs, (Ids{30, 32}));
    EXPECT_TRUE(*Run("ResetAllAccessories"));
    EXPECT_EQ(Outfit().accessoryIDs, Ids{30}) << "the repair puts the default accessory on";

    EXPECT_TRUE(*Run("SetHair", {"long", "Red"}));
    int32_t byName = Outfit().hairColor;
    // The digit means the same colour as the name. It is not used as the list index itself: "3"
    // ends at index 2, the last of hair 40's three colours.
    EXPECT_TRUE(*Run("SetHair", {"long", "3"}));
    EXPECT_EQ(Outfit().hairColor, byName);
    EXPECT_EQ(byName, 2);
    // Colour names are matched with their case. A bad parameter is logged as a warning and the
    // command still completes, so the story goes on.
    EXPECT_TRUE(*Run("SetHair", {"long", "red"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSetHair] Bad parameter 'red'"), 1u);
    EXPECT_TRUE(*Run("SetHair", {"long", "9"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSetHair] Bad parameter '9'"), 1u);
    EXPECT_TRUE(*Run("AddAccessory", {"55"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSetAccessory] Bad parameter '55'"), 1u);

    // The item's type decides which part of the outfit changes: "tan" is a body, so the wear stays
    // as it was.
    EXPECT_TRUE(*Run("SetDress", {"tan"}));
    EXPECT_EQ(Outfit().bodyID, 11);
    Equipment date = Outfit();
    date.name = "date";
    date.wearID = 20;
    scene->profile.equipments.push_back(date);
    EXPECT_TRUE(*Run("ApplyEquipment", {"date"}));
    EXPECT_EQ(Outfit().wearID, 20);
    EXPECT_TRUE(*Run("GiveDress", {"red"}));
    EXPECT_EQ(scene->profile.purchasedDresses, Ids{21});
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
