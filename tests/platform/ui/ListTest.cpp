// Paged and recycling scroll views, drag hand-off and swipes, driven through the event system with
// pointer input and read back from offscreen frames.
#include "UITest.h"

#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Mask.h"
#include "ui/PagedScrollView.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"
#include "ui/Swipe.h"
#include "ui/Text.h"
#include "ui/WidgetStreams.h"

#include <gmock/gmock.h>

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace ui;
using ::testing::ElementsAre;

namespace {

constexpr Color kYellow{1, 1, 0, 1};

// Base of the fixtures below. It supplies the event system that turns queued pointer input into
// drags, the canvas, and helpers to build a clipped view and to drag across it.
class ListTest : public uitest::UITest {
public:
    void SetUp() override {
        UITest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
    }
    /// A 400x400 view in the middle of the canvas (200x200 screen pixels around 270,480).
    template <class View>
    View* MakeView(Transform* parent, Vector2 at = {0, 0}, Vector2 size = {400, 400}) {
        auto* back = MakeWidget<Image>(parent, at, size, "View");
        // Black matches no page or cell colour, so a test can tell an empty part of the view from
        // a filled one.
        back->color = Color::black();
        back->gameObject()->AddComponent<RectMask2D>();
        View* view = back->gameObject()->template AddComponent<View>();
        // The content is a child of the masked object, so whatever is put into it is clipped to
        // the view.
        view->content = EnsureRect(GameObject::Create("Content", back->transform()));
        return view;
    }
    // The 10x10 size and the canvas parent are provisional: AddPage moves the panel into the view,
    // where the tests expect it to fill the page.
    Image* MakePanel(Color color) {
        auto* page = MakeWidget<Image>(canvas->transform(), {0, 0}, {10, 10}, "Page");
        page->color = color;
        return page;
    }
    /// Presses at `from` (screen pixels), moves by `step` per frame of `seconds`, releases.
    void Drag(Vector2 from, Vector2 step, int moves, double seconds = 0.1) {
        // One event per frame gives the drag a definite speed, step / seconds. The default 0.1 s
        // makes 6 pixels a slow 60 pixels per second, while 20 pixels in 1/60 s is 1200.
        Input::QueuePointer(PointerInput::Kind::Down, from);
        Step(1, seconds);
        for (int i = 1; i <= moves; ++i) {
            // Positions are computed from the start, not added up, so the pointer ends at exactly
            // from + step * moves.
            Input::QueuePointer(PointerInput::Kind::Move, from + step * static_cast<float>(i));
            Step(1, seconds);
        }
        // Releases where the last move ended, so that the release adds no distance.
        Input::QueuePointer(PointerInput::Kind::Up, from + step * static_cast<float>(moves));
        Step(1, seconds);
    }
    static bool Shows(Color32 pixel, Color c) { return uitest::Near(pixel, Color32::From(c)); }
    Canvas* canvas = nullptr;
    Vector2 centre{270, 480};
};

// ---- paged scroll view ----

class PagedTest : public ListTest {
public:
    void SetUp() override {
        ListTest::SetUp();
        pages = MakeView<PagedScrollView>(canvas->transform());
        // Passing the current page count as the index appends, so red, green and blue become pages
        // 0, 1 and 2.
        for (Color c : {Color::red(), Color::green(), Color::blue()}) {
            pages->AddPage(*RectOf(MakePanel(c)->gameObject()), pages->pageCount());
        }
        // Subscribed after the pages are in, so changes holds only what a test itself causes.
        pages->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
        Step();
    }
    PagedScrollView* pages = nullptr;
    std::vector<int> changes;
};

TEST_F(PagedTest, PagesStandSideBySideAndTheFirstIsShown) {
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_TRUE(Shows(Pixel(270, 480), Color::red()));
    EXPECT_TRUE(Shows(Pixel(175, 480), Color::red()));  // left edge of the view
    EXPECT_TRUE(Shows(Pixel(380, 480), Color::black())); // the next page is clipped away
}

// A page is 400 units wide and turns past 200. Both drags are slow, so distance decides: 60 pixels
// are 120 units and spring back, 120 pixels are 240 and turn the page.
TEST_F(PagedTest, ASlowDragPastHalfAPageTurnsItAndAShortOneSpringsBack) {
    Drag(centre, {-6, 0}, 10); // 120 canvas units, under half a page
    Step(30);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_TRUE(Shows(Pixel(175, 480), Color::red()));
    EXPECT_TRUE(changes.empty());

    Drag(centre, {-6, 0}, 20); // 240 canvas units
    Step(30);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_TRUE(Shows(Pixel(175, 480), Color::green()));
    // Checking near both edges shows that the page came to rest aligned, not partly scrolled.
    EXPECT_TRUE(Shows(Pixel(365, 480), Color::green()));
    EXPECT_THAT(changes, ElementsAre(1));
}

// The distance is the same 120 units that sprang back in the slow drag above; here the speed turns
// the page.
TEST_F(PagedTest, AFastShortFlickTurnsToTheNextPageInItsDirection) {
    Drag(centre, {-20, 0}, 3, 1.0 / 60); // 120 canvas units in three frames
    Step(30);
    EXPECT_EQ(pages->currentPage(), 1);
    Drag(centre, {20, 0}, 3, 1.0 / 60);
    Step(30);
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_TRUE(Shows(Pixel(270, 480), Color::red()));
    EXPECT_THAT(changes, ElementsAre(1, 0));
}

TEST_F(PagedTest, APageAddedBeforeTheCurrentOneKeepsTheViewAndGoToPageGlides) {
    pages->GoToPage(1, true);
    Step();
    // Inserting at 0 moves the green page from index 1 to 2. The view stays on green, yet the new
    // index is reported, which is the 2 in the list of changes below.
    pages->AddPage(*RectOf(MakePanel(kYellow)->gameObject()), 0);
    Step();
    EXPECT_EQ(pages->pageCount(), 4);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_TRUE(Shows(Pixel(270, 480), Color::green()));
    pages->GoToPage(0);
    // Two frames are too few for the glide to finish; the 30 that follow are enough.
    Step(2);
    EXPECT_TRUE(pages->isGliding());
    Step(30);
    EXPECT_FALSE(pages->isGliding());
    EXPECT_TRUE(Shows(Pixel(175, 480), kYellow));
    EXPECT_THAT(changes, ElementsAre(1, 2, 0));
    // An index past the end is clamped to the last of the four pages.
    pages->GoToPage(9, true);
    EXPECT_EQ(pages->currentPage(), 3);
}

// ---- recycling list ----

Color ColorOf(int index) {
    // Four colours in turn make neighbouring rows differ; the pattern repeats, so item 4 looks
    // like item 0. Indices must not be negative.
    static const Color colors[] = {Color::red(), Color::green(), Color::blue(), kYellow};
    return colors[index % 4];
}

class RecyclingTest : public ListTest {
public:
    void SetUp() override {
        ListTest::SetUp();
        list = MakeView<RecyclingListView>(canvas->transform());
        cellTemplate = GameObject::CreateTemplate("Cell");
        cellTemplate->AddComponent<Image>();
        // Reads count through this at the time of the call, so a test can change count and then
        // call ReloadData to have the list ask again.
        list->itemCount = [this] { return count; };
        list->cellSize = [](int) { return 100.0f; };
        list->cellFactory = [this](RecyclingListView& l, int i) {
            // The cell may be one that showed another item before, so the factory has to set its
            // colour on each call and cannot rely on the template's state.
            RectTransform* cell = l.DequeueCell(*cellTemplate);
            cell->GetComponent<Image>()->color = ColorOf(i);
            ++made;
            return cell;
        };
        // The three callbacks must be in place by now, as the list gets its item count, sizes and
        // cells from them.
        list->ReloadData();
        Step();
    }
    /// The colour at the middle of row `row` (0 the top) of the 400-unit view.
    Color32 Row(int row) { return Pixel(270, 575 - 50 * row); }
    RecyclingListView* list = nullptr;
    GameObject* cellTemplate = nullptr;
    int count = 100;
    // Number of factory calls, including those that were given a reused cell.
    int made = 0;
};

TEST_F(RecyclingTest, OnlyTheCellsInViewExistAndScrolledOutOnesAreReused) {
    EXPECT_EQ(list->numberOfItems(), 100);
    // Four cells of 100 units fill the 400-unit view exactly.
    EXPECT_EQ(list->cellCount(), 4u);
    EXPECT_TRUE(Shows(Row(0), ColorOf(0)));
    EXPECT_TRUE(Shows(Row(3), ColorOf(3)));
    Drag(centre, {0, 10}, 15); // up by 300 canvas units
    Step(10);
    EXPECT_TRUE(Shows(Row(0), ColorOf(3)));
    EXPECT_TRUE(Shows(Row(1), ColorOf(4)));
    EXPECT_EQ(list->GetCellAt(0), nullptr);
    EXPECT_NE(list->GetCellAt(4), nullptr);
    // At most six cells exist at once, while the factory has been called more than six times in
    // total: cells that scrolled out are replaced without the number of live ones growing.
    EXPECT_LE(list->cellCount(), 6u);
    EXPECT_GT(made, 6);
}

TEST_F(RecyclingTest, SnapGlidesToACellBoundaryWhileItAnimates) {
    list->snapping = true;
    Drag(centre, {0, 7}, 10); // 140 canvas units
    // Checked straight after the release, before the glide has had time to end.
    EXPECT_TRUE(list->IsAnimating());
    Step(30);
    EXPECT_FALSE(list->IsAnimating());
    // The drag leaves the content at 140, between the boundaries 100 and 200, and the nearer one
    // wins. Item 1 is then at the top.
    EXPECT_NEAR(RectOf(list->content->gameObject())->anchoredPosition().y, 100, 0.01);
    EXPECT_TRUE(Shows(Row(0), ColorOf(1)));
}

TEST_F(RecyclingTest, ReloadAsksAgainAndClearAllDestroysEveryCell) {
    // Scrolls 300 units first, further than the two items left after the reload are long (200), so
    // the list also has to bring its content back into view.
    Drag(centre, {0, 10}, 15);
    Step(10);
    count = 2;
    list->ReloadData();
    Step();
    EXPECT_EQ(list->numberOfItems(), 2);
    EXPECT_NE(list->GetCellAt(1), nullptr);
    EXPECT_EQ(list->GetCellAt(2), nullptr);
    EXPECT_TRUE(Shows(Row(1), ColorOf(1)));
    // Only two rows are filled now; the third shows the black backdrop.
    EXPECT_TRUE(Shows(Row(2), Color::black()));
    list->ClearAll();
    Step(2);
    EXPECT_EQ(list->cellCount(), 0u);
    EXPECT_TRUE(Shows(Row(0), Color::black()));
}

// ---- drag hand-off and swipes ----

TEST_F(ListTest, ADragARowDoesNotTakeScrollsTheParentView) {
    auto* outer = MakeView<ScrollRect>(canvas->transform());
    // Without inertia the content stops where the pointer does, so the positions below follow from
    // the drag distance alone.
    outer->inertia = false;
    RectTransform* outerContent = outer->content.Get();
    // Anchored and pivoted at the top, the content starts at y 0 and its y grows as it scrolls up.
    // A height of 1200 in a 400-unit view leaves 800 to scroll.
    outerContent->SetAnchors({0, 1}, {1, 1});
    outerContent->SetPivot({0.5f, 1});
    outerContent->SetSizeDelta({0, 1200});
    auto* row = MakeView<ScrollRect>(outerContent, {0, -100}, {400, 200});
    RectTransform* rowRect = RectOf(row->gameObject());
    // Hangs the row from the top of the content, so its centre at -100 with a height of 200 puts
    // it flush with the upper edge, at screen y 480..580.
    rowRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->horizontal = true;
    row->vertical = false;
    // Gives the row somewhere to pass a drag that does not run along its own horizontal axis.
    row->parentScrollRect = outer;
    row->inertia = false;
    RectTransform* rowContent = row->content.Get();
    // The row's content is pinned to the left and 1200 wide in a 400-unit view, so its x starts at
    // 0 and falls as it scrolls left.
    rowContent->SetAnchors({0, 0}, {0, 1});
    rowContent->SetPivot({0, 0.5f});
    rowContent->SetSizeDelta({1200, 0});
    MakeWidget<Image>(rowContent, {600, 0}, {1200, 200}, "Tiles")->color = Color::green();
    Step();
    Vector2 onRow{270, 530};
    Drag(onRow, {0, 8}, 10); // mostly upwards: the list of rows moves
    Step();
    // 80 pixels of drag are 160 canvas units.
    EXPECT_NEAR(outerContent->anchoredPosition().y, 160, 1);
    EXPECT_NEAR(rowContent->anchoredPosition().x, 0, 0.01);
    // The first drag moved the row up by 80 pixels to y 560..660 and the view clips it at 580, so
    // y 570 still hits it. The slight upward drift must not move the outer list.
    Drag({270, 570}, {-8, 1}, 10); // sideways, on what is left of the row in view: the row moves
    Step();
    EXPECT_NEAR(rowContent->anchoredPosition().x, -160, 1);
    EXPECT_NEAR(outerContent->anchoredPosition().y, 160, 1);
}

struct SwipeProbe : engine::Component, IBeginDragHandler, IDragHandler {
    SwipeDirection last = SwipeDirection::None;
    void OnBeginDrag(PointerEventData&) override {}
    // Overwritten on each drag event, so last ends up judging the whole distance from the press,
    // not a single move.
    void OnDrag(PointerEventData& e) override { last = SwipeFromDrag(e, 100); }
};

struct SwipeCase {
    float dx;
    SwipeDirection expected;
};

// ListTest already brings in the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SwipeTest : public ListTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, ADragPastTheThresholdIsASwipe) {
    auto* area = MakeWidget<Image>(canvas->transform(), {0, 0}, {1000, 400}, "Area");
    auto* probe = area->gameObject()->AddComponent<SwipeProbe>();
    // Four equal moves add up to dx exactly, since quarters such as 25.25 have an exact float
    // value. That matters for the cases right at the threshold.
    Drag({270, 480}, {GetParam().dx / 4, 0}, 4);
    EXPECT_EQ(probe->last, GetParam().expected);
}

// Exactly 100 either way is no swipe; the distance has to exceed it. Moving left means Forward,
// moving right means Back.
INSTANTIATE_TEST_SUITE_P(Distances, SwipeTest,
                         ::testing::Values(SwipeCase{-101, SwipeDirection::Forward}, SwipeCase{-100, SwipeDirection::None},
                                           SwipeCase{100, SwipeDirection::None}, SwipeCase{150, SwipeDirection::Back}));

// ---- widget streams ----

TEST_F(ListTest, ClicksAndFocusArriveAsStreams) {
    // 300 units above the centre is 150 pixels, so the button is tapped at y 630 and the input
    // box, as far below, at 330.
    auto* button = MakeWidget<Image>(canvas->transform(), {0, 300}, {300, 100}, "Button")->gameObject()->AddComponent<Button>();
    auto* box = MakeWidget<Image>(canvas->transform(), {0, -300}, {300, 100}, "Input");
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = MakeWidget<Text>(box->transform(), {0, 0}, {280, 80}, "Text");
    int clicks = 0;
    std::vector<bool> focus;
    // The subscription is kept in c so that it can be ended by hand further down.
    rx::Disposable c = OnClickAsObservable(*button).Subscribe([&] { ++clicks; });
    rx::Disposable f = OnFocusChangedAsObservable(*field).Subscribe([&](bool v) { focus.push_back(v); });
    Tap({270, 630});
    Tap({270, 330});
    EXPECT_TRUE(field->isFocused());
    // A tap on empty canvas takes the focus away, which delivers the false in the stream.
    Tap({50, 480}); // nothing there
    c.Dispose();
    // Hits the button again after Dispose, so the count has to stay at 1.
    Tap({270, 630});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(focus, ElementsAre(true, false));
    EXPECT_FALSE(field->isFocused());
}

} // namespace
