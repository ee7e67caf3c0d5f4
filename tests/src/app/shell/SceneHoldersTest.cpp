/*
 * Copies a menu object that holds cover templates and a sound clip, and checks that the copy
 * refers to the same ones. The templates are objects of their own outside the menu, so
 * instantiating the menu must keep the references and not clone their targets.
 */
#include "app/configs/AudioClipBundleContainer.h"
#include "app/configs/CoverListHelper.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Quorvane::Talewind;

namespace {

class SceneHoldersTest : public testsupport::EngineTest {};

TEST_F(SceneHoldersTest, ACopiedSceneKeepsPointingAtTheSameCoverTemplatesAndClip) {
    auto* cover = engine::GameObject::CreateTemplate("Cover")->AddComponent<UICoverCanvas>();
    auto* shelfCover = engine::GameObject::CreateTemplate("Shelf cover")->AddComponent<UICoverCanvas>();
    auto* menu = engine::GameObject::CreateTemplate("Menu");
    auto* helper = menu->AddComponent<CoverListHelper>();
    helper->_coverWindowTemplates = {cover};
    // `cover` is in both lists, so shared use of one template is covered as well as the order of
    // the list.
    helper->_bookshelfTemplates = {shelfCover, cover};
    auto* sound = menu->AddComponent<AudioClipBundleContainer>();
    sound->Clip = audio::AudioClip::CreateSilent("Theme", 2);

    auto* copy = engine::Instantiate(menu);
    auto* copiedHelper = copy->GetComponent<CoverListHelper>();
    // Makes sure the checks below look at the copy's own component and not at the source's.
    ASSERT_NE(copiedHelper, helper);
    ASSERT_EQ(copiedHelper->CoverWindowTemplates().size(), 1u);
    EXPECT_EQ(copiedHelper->CoverWindowTemplates()[0].Get(), cover);
    ASSERT_EQ(copiedHelper->BookshelfTemplates().size(), 2u);
    EXPECT_EQ(copiedHelper->BookshelfTemplates()[0].Get(), shelfCover);
    EXPECT_EQ(copiedHelper->BookshelfTemplates()[1].Get(), cover);
    EXPECT_EQ(copy->GetComponent<AudioClipBundleContainer>()->Clip, sound->Clip);
}

} // namespace
