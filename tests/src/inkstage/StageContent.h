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
// The book is number 5; its wardrobe character (number 1) lists skins for leo, kim and mia.
#include "BookSceneDoubles.h"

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

} // namespace Quorvane::Talewind::stagetest
