#pragma once
// The book stage's content for tests: the sample characters of tools/charart as stage characters,
// locations and wings, packed by the bundle tool and loaded through the asset system from a file
// catalogue; and a book scene with the real stage (BookSceneDoubles) whose library knows them.
//
//   address   template                                          story name
//   mia       hero_girl, skin body/light, wardrobe marker       Mia (frame rate: Smile 12)
//   leo       hero_guy, skin body/light                         Leo
//   kim       friend with two kinds of wings                    Kim
//   ghost     a figure without a skeleton renderer              Ghost
//   park      a location with a pan range of minX -2, maxX 2
//   hall      a location without a pan range
//   sign      an object without the location marker
//   wings_red, wings_blue   wings with an animator ("Flap", "Rest");  wings_bare: without one
//   items     the book's items atlas: sprites "ring" (16x16) and "letter" (24x16, 50 units)
//   intro     a cutscene of 4 s: hero_girl (skin body/light) playing "Normal" once, its anchors
//             at (-1, -2) main, (1, -2) secondary, (0, 3) author
// The book is number 5; its wardrobe character (number 1) lists skins for leo, kim and mia, and the
// cutscene skins of intro: wear/red_dress for item 2, acc/head/hat for item 4.
#include "BookSceneDoubles.h"
#include "RunnerScene.h"

#include "engine/Component.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvane::Talewind::stagetest {

/// What the test builders put on their objects.
struct Plain : engine::Component {};

class StageTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps frames of 1/60 s until `done` holds; false after 30 s of wall-clock time (a broken test).
    bool StepUntil(const std::function<bool()>& done);
    /// Runs a task to its end by stepping frames.
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        return StepUntil([&] { return task.IsCompleted(); });
    }
    /// The loaded instance, loading it first.
    engine::GameObject* Load(const std::string& spineName);
    /// Whether the loaded character of that name is drawn as a silhouette.
    bool HasSilhouette(const std::string& spineName) const;
    /// The current location's local x.
    float X() const;
    /// The book scene the test runs in (the doubles by default); the library is filled after.
    virtual std::unique_ptr<testing::BookSceneDoubles> MakeScene();

    testsupport::TempDir src, out, cache;
    std::unique_ptr<testing::BookSceneDoubles> scene;
    CharactersController* characters = nullptr;
    LocationsController* locations = nullptr;

private:
    void WriteContent();
    void FillLibrary();
};

/// A stage test whose book scene runs the real chapter runner on the compiled chapter `chapter` of
/// book 5 (tests/fixtures/inkstage/resources/Books/<chapter>/<chapter>.en.json).
class ChapterTest : public StageTest {
protected:
    explicit ChapterTest(std::string chapter) : _chapter(std::move(chapter)) {}
    void SetUp() override;
    std::unique_ptr<testing::BookSceneDoubles> MakeScene() override;
    /// The reader's tap; every command of the next line has time to finish.
    void Next();
    /// The last line the panel showed; "" for none.
    std::string LastText() const;
    /// Steps frames of `frame` seconds until the panel shows a line with `words`; the game seconds
    /// that took, or -1 after 60 s.
    double SecondsUntilText(const std::string& words, double frame = 1.0 / 60.0);

    testing::RunnerScene* runnerScene = nullptr;

private:
    std::string _chapter;
};

} // namespace Quorvane::Talewind::stagetest
