/*
 * Checks text lookup by key and language, composite formatting, and the UI components that show
 * localized text. The table, the current language and the package terms are static state, so the
 * fixture resets them before and after each test. Setting a language raises an event and then
 * switches the package. Localizer components react to the change while enabled, and the older
 * component reads the package terms instead of the table. Component tests build a label, run
 * Step() and then look at the text.
 */
#include "content/localisation/LocalizationData.h"
#include "content/localisation/LocalizationManager.h"
#include "content/localisation/LocalizationPackage.h"
#include "content/localisation/LocalizedRichText.h"
#include "content/localisation/TextLocalizer.h"
#include "engine/GameObject.h"
#include "foundation/ui/ScenePopups.h"
#include "engine/Paths.h"
#include "ui/Canvas.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Talewind::Localization;

// The gaps matter to the tests: only "hello" has a Russian text and no key has a Polish one, so a
// Polish lookup takes the miss path. "broken" refers to argument 2 and therefore needs three
// arguments.
std::shared_ptr<LocalizationData> Table() {
    auto data = std::make_shared<LocalizationData>();
    auto add = [&](const std::string& key, std::initializer_list<std::pair<Language, std::string>> texts) {
        LanguageBlock block;
        for (const auto& [language, text] : texts) block.texts.insert_or_assign(language, text);
        data->languageBlocks.insert_or_assign(key, block);
    };
    add("hello", {{Language::English, "Hello"}, {Language::Russian, "Privet"}});
    add("chapters", {{Language::English, "{0} of {1:D2} chapters"}});
    add("broken", {{Language::English, "{2} and {0}"}});
    // Doubled braces stand for literal ones, so with "x" this format gives "{x}".
    add("braces", {{Language::English, "{{{0}}}"}});
    return data;
}

class Localization : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalizationManager::Reset();
        LocalizationPackage::Reset();
        // An installed table is used as it is. After SetInstance(nullptr) the next access loads
        // one from the data path instead.
        LocalizationData::SetInstance(Table());
    }
    void TearDown() override {
        LocalizationData::SetInstance(nullptr);
        LocalizationManager::Reset();
        LocalizationPackage::Reset();
        engine::Paths::Reset();
        EngineTest::TearDown();
    }
    size_t Warnings(const std::string& text) { return log.Count(engine::LogType::Warning, text); }
};

TEST_F(Localization, StartsInEnglish) { EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English); }

TEST_F(Localization, TheEventFiresBeforeThePackageSwitches) {
    std::vector<std::pair<Language, std::string>> seen;
    // The listener records the package language at the moment of the event. The first entry pairs
    // Portuguese with "English", which holds only while the event is raised before the package
    // switches.
    LocalizationManager::ChangeLanguage().AddListener(
        [&](Language l) { seen.emplace_back(l, LocalizationPackage::CurrentLanguage()); });
    LocalizationManager::SetLanguage(Language::Portuguese);
    LocalizationManager::SetLanguage(Language::German);
    // Setting the language already in force raises the event again, hence three entries and not
    // two.
    LocalizationManager::SetLanguage(Language::German);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(Language::Portuguese, std::string("English")));
    EXPECT_EQ(seen[1].first, Language::German);
    EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "Portugal") << "an unsupported language leaves the package";
    EXPECT_EQ(LocalizationManager::GetLanguage(), Language::German);
}

TEST_F(Localization, LocalizeFindsTextsAndWarnsOnMisses) {
    EXPECT_EQ(LocalizationManager::Localize("hello"), "Hello");
    EXPECT_EQ(LocalizationManager::Localize("hello", Language::Russian), "Privet");
    EXPECT_EQ(Warnings(""), 0u);
    EXPECT_EQ(LocalizationManager::Localize("nokey"), "");
    EXPECT_EQ(Warnings("Localization for nokey English not found"), 1u);
    // The two kinds of miss differ here: a known key without a text in that language gives
    // nullopt, while an unknown key gives a string. A caller can't take nullopt to mean that the
    // key doesn't exist.
    EXPECT_EQ(LocalizationManager::LocalizeText("hello", Language::Polish), std::nullopt);
    EXPECT_EQ(Warnings("Localization for hello Polish not found"), 1u);
    EXPECT_EQ(LocalizationManager::LocalizeText("nokey", Language::Polish), std::optional<std::string>(""));
}

TEST_F(Localization, LocalizeFormatsCompositeFormats) {
    // D2 pads the second argument to two digits, so 7 becomes 07.
    EXPECT_EQ(LocalizationManager::Localize("chapters", {3, 7}), "3 of 07 chapters");
    EXPECT_EQ(LocalizationManager::Localize("braces", {"x"}), "{x}");
    EXPECT_EQ(LocalizationManager::Localize("hello", {1, 2}), "Hello") << "extra arguments are ignored";
    EXPECT_EQ(Warnings(""), 0u);
    // Two arguments can't fill index 2, so formatting fails. The failure is logged as a warning
    // and the raw format text is returned, so nothing is thrown at the caller.
    EXPECT_EQ(LocalizationManager::Localize("broken", {1, 2}), "{2} and {0}");
    EXPECT_EQ(Warnings("FormatException"), 1u);
    // "hello" has no Polish text, so the formatter is handed a null format and logs that.
    EXPECT_EQ(LocalizationManager::Localize("hello", Language::Polish, {1}), "");
    EXPECT_EQ(Warnings("Value cannot be null"), 1u);
}

TEST_F(Localization, TheTableLoadsFromTheResourcesOrIsEmpty) {
    // The table has to be dropped before each change of path. One that is already loaded would go
    // on answering from the old path.
    LocalizationData::SetInstance(nullptr);
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "content");
    EXPECT_EQ(LocalizationManager::Localize("ui/ok", Language::Spanish), "Vale");
    EXPECT_EQ(LocalizationManager::Localize("ui/ok", Language::Portuguese), "Ok");
    LocalizationData::SetInstance(nullptr);
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "none");
    // A data path without the resource yields an empty table and one warning, not a failure.
    EXPECT_TRUE(LocalizationData::Instance().Keys().empty());
    EXPECT_EQ(Warnings("Cannot find settings, creating default settings"), 1u);
}

class LocalizedLabels : public Localization {
protected:
    // Builds a label under a canvas, with the text component added before the localizer that
    // writes to it. The key is assigned after the localizer exists, so callers run Step() before
    // they read the text.
    template <class T>
    std::pair<T*, ui::Text*> Label(const std::string& key) {
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        auto* go = engine::GameObject::Create("Label", canvas->transform());
        auto* text = go->AddComponent<ui::Text>();
        auto* localizer = go->AddComponent<T>();
        localizer->localizationKey = key;
        return {localizer, text};
    }
};

TEST_F(LocalizedLabels, ALabelFollowsTheLanguage) {
    auto [localizer, text] = Label<RichTextLocalizer>("hello");
    Step();
    EXPECT_EQ(text->text(), "Hello");
    LocalizationManager::SetLanguage(Language::Russian);
    EXPECT_EQ(text->text(), "Privet");
    // Disabling stops the reaction to language events but keeps the last text. Enabling localizes
    // afresh, which picks up the switch to English missed in between.
    localizer->SetEnabled(false);
    LocalizationManager::SetLanguage(Language::English);
    EXPECT_EQ(text->text(), "Privet") << "a disabled localizer does not follow";
    localizer->SetEnabled(true);
    EXPECT_EQ(text->text(), "Hello") << "and catches up when enabled";
}

TEST_F(LocalizedLabels, InsertionsAndKeysChangeTheLabel) {
    auto [localizer, text] = Label<TextLocalizer>("chapters");
    Step();
    localizer->Localize(std::vector<TextInsertion>{int64_t{2}, int64_t{9}});
    EXPECT_EQ(text->text(), "2 of 09 chapters");
    // The insertions 2 and 9 stay with the localizer when the key changes. "hello" ignores them,
    // and "broken" is formatted with them again, which is why its warning ends in "2,9".
    localizer->ChangeKey("hello");
    EXPECT_EQ(text->text(), "Hello");
    localizer->ChangeKey("broken");
    EXPECT_EQ(text->text(), "{2} and {0}");
    EXPECT_EQ(Warnings("Wrong localization params {2} and {0} 2,9"), 1u);
}

TEST_F(LocalizedLabels, TheScenePopupsReKeyTheLocalizerLabels) {
    // Both labels start on a key other than the one passed to Show, so "Hello" can appear only if
    // the popup has changed their keys.
    auto [button, buttonText] = Label<RichTextLocalizer>("chapters");
    auto [info, infoText] = Label<TextLocalizer>("chapters");
    ::Talewind::Common::UI::UIChoicePopup* popup = nullptr;
    {
        engine::DeferActivation deferred;  // the popup checks its labels when it wakes
        popup = engine::GameObject::Create("Choice")->AddComponent<::Talewind::Common::UI::UIChoicePopup>();
        popup->infoLabels = {info};
        popup->leftButtonLabel = button;
        // One label serves both buttons, so checking its text once covers the two.
        popup->rightButtonLabel = button;
    }
    Step();
    popup->Show("hello", "hello", "hello", [] {}, [] {});
    EXPECT_EQ(infoText->text(), "Hello");
    EXPECT_EQ(buttonText->text(), "Hello");
}

TEST_F(LocalizedLabels, AMissingTextShowsAnEmptyLabel) {
    auto [localizer, text] = Label<RichTextLocalizer>("hello");
    // The language changes before the first Step(), so the label never had an English text to fall
    // back on.
    LocalizationManager::SetLanguage(Language::Polish);
    Step();
    EXPECT_EQ(text->text(), "");
    // At least one warning is asked for, since the label may be localized more than once on the
    // way.
    EXPECT_GE(Warnings("Localization for hello Polish not found"), 1u);
}

TEST_F(LocalizedLabels, TheRichTwinRefitsItsLabel) {
    auto [localizer, text] = Label<RichTextLocalizer>("chapters");
    text->SetFontSize(30);
    auto* fitter = localizer->gameObject()->AddComponent<ui::ContentSizeFitter>();
    // Only the horizontal fit is set, so the width follows the preferred width of the text.
    fitter->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    Step();
    float before = ui::RectOf(localizer->gameObject())->rect().width;
    localizer->Localize(std::vector<TextInsertion>{std::string("a great many"), int64_t{12}});
    // No Step() runs between Localize and this read. The refit must therefore show at once,
    // without waiting for another frame.
    float after = ui::RectOf(localizer->gameObject())->rect().width;
    EXPECT_GT(after, before);
    EXPECT_FLOAT_EQ(after, text->preferredWidth());
}

TEST_F(LocalizedLabels, TheOlderComponentFollowsThePackage) {
    // These terms are looked up by language name, such as "Russian", and not by the Language enum.
    // "menu/play" is absent from the table, so the text can come only from here.
    LocalizationPackage::SetTerms({{"menu/play", {{"English", "Play"}, {"Russian", "Igrat"}}}});
    auto* go = engine::GameObject::Create("Old");
    auto* text = go->AddComponent<ui::Text>();
    auto* old = go->AddComponent<LocalizedRichText>();
    old->LocalizationKey = "menu/play";
    old->Localize();
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(Warnings("Deprecated localizator! Change it to RichTextLocalizer"), 1u);
    // Deactivating the object doesn't cut this component off from language changes, unlike the
    // newer localizers when they are disabled.
    go->SetActive(false);
    LocalizationManager::SetLanguage(Language::Russian);
    EXPECT_EQ(text->text(), "Igrat") << "it follows while disabled";
    old->LocalizationKey = "";
    old->FormatText({std::string("a"), std::string("b")});
    EXPECT_EQ(text->text(), "ab");
    old->LocalizationKey = "unknown/key";
    old->FormatText({});
    // A key without a term is shown as the text itself.
    EXPECT_EQ(text->text(), "unknown/key");
}

} // namespace
