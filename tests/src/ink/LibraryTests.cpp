/*
 * Runs the content library through loading, broken files, lookups, id generation, text output,
 * memory rules and saving. Data goes from the JSON files in the fixture's own folder through
 * LibraryManager::Load into records, which the tests then query by id or name. Load sees the files
 * as they are at the time of the call, so a test that changes a config has to do so before it
 * loads. The expected ids, names and counts come from the fixture library, so a change to those
 * files has to be matched here.
 */
#include "LibraryFolder.h"

#include "engine/Device.h"
#include "ink/library/LibBookHelper.h"
#include "ink/library/LibraryLoader.h"
#include "ink/library/LibraryManager.h"

namespace Quorvane::Talewind {
namespace {

class LibraryTest : public LibraryFolderTest {
protected:
    // Load throws LibraryLoadError on a missing or broken file, and nothing here catches it, so a
    // bad config ends the calling test at this point.
    LibraryManager LoadedManager() {
        LibraryManager manager;
        manager.Load();
        return manager;
    }
};

TEST_F(LibraryTest, LoadsTheSixFiles) {
    LibraryManager manager;
    EXPECT_FALSE(manager.IsLoaded());
    manager.Load();
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(manager.Version(), 7);
    EXPECT_EQ(manager.Characters().characters.size(), 2u);
    EXPECT_EQ(manager.Books().books.size(), 3u);
    // The list of offers is optional, unlike the plain lists of characters and books, so the test
    // must stop here if it is absent, before the next line dereferences it.
    ASSERT_TRUE(manager.Offers().offers.has_value());
    EXPECT_EQ(manager.Offers().offers->size(), 4u);
    EXPECT_EQ(manager.ProfileMigrations().migrations.size(), 1u);
    EXPECT_EQ(manager.CommonConfig().fallbackStartBookID, 2);

    const LibBook* book = manager.GetBookByID(1);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->name, "Book/One");
    EXPECT_EQ(book->chapters.size(), 2u);
    EXPECT_TRUE(book->chapters[1].isComingSoon);
    EXPECT_EQ(book->items.at(0).type, LibItem::Type::Choice);
    EXPECT_FALSE(book->title.has_value()) << "a missing text keeps its null default";
}

// A file holding just the JSON value null is not an error: its container stays as constructed,
// which means no books, no offers and version 1 instead of the fixture's 7. Blanks around the null
// make no difference, and the untouched characters file still loads its two entries.
TEST_F(LibraryTest, ANullFileKeepsItsDefaultContainer) {
    WriteConfig("library_books.json", "null");
    WriteConfig("library_offers.json", " null ");
    WriteConfig("version.json", "null");
    LibraryManager manager = LoadedManager();
    EXPECT_TRUE(manager.Books().books.empty());
    EXPECT_FALSE(manager.Offers().offers.has_value());
    EXPECT_EQ(manager.Version(), 1);
    EXPECT_EQ(manager.Characters().characters.size(), 2u);
}

// Each case damages one file and checks two paths. Load on a manager that already holds data
// throws and leaves that data in place, while Initialize on a new manager logs the same reason and
// leaves it unloaded.
TEST_F(LibraryTest, AMissingOrBrokenFileFailsTheLoadAndKeepsThePreviousData) {
    struct Case {
        const char* file;
        const char* text;  // nullptr removes the file
        const char* reason;
    };
    // The reason is searched for as a part of the message. A member path counts list elements from
    // zero, so "books.0.id" is the id of the first book, which holds a text where a number is
    // needed. The last case is valid JSON with an object in place of a list.
    const std::vector<Case> cases = {
        {"library_common.json", nullptr, "Configs/library_common.json: no such resource"},
        {"version.json", "{\"version\":", "Configs/version.json: not JSON"},
        {"library_books.json", R"({"books":[{"id":"one"}]})", "Configs/library_books.json: member \"books.0.id\""},
        {"library_chars.json", R"({"characters":{}})", "Configs/library_chars.json: member \"characters\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // This load has to happen before the file is damaged, so that the second one has earlier
        // data to keep.
        LibraryManager manager = LoadedManager();
        // All cases share one folder, so the original text is kept and written back at the end of
        // the round. Without that, the next case could fail on the file damaged here instead of
        // its own.
        const std::string original = ReadConfig(c.file);
        if (c.text) {
            WriteConfig(c.file, c.text);
        } else {
            RemoveConfig(c.file);
        }
        try {
            manager.Load();
            // Reached only when Load returns normally. It records the failure without leaving the
            // loop, so the file is still restored for the next case.
            ADD_FAILURE() << "the load did not fail";
        } catch (const LibraryLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_TRUE(manager.IsLoaded());
        EXPECT_EQ(manager.Version(), 7);
        EXPECT_NE(manager.GetBookByID(2), nullptr);

        LibraryManager fresh;
        // The message is announced before the call that logs it. Initialize lets no exception out,
        // so the log and IsLoaded are what tell a caller that it failed.
        ExpectLogged("[LibraryManager] Can't load the content library: ");
        fresh.Initialize();
        EXPECT_FALSE(fresh.IsLoaded());
        EXPECT_EQ(fresh.GetBookByID(1), nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.reason), 1u);
        // Errors of this round are dropped, so that the next one starts with an empty log.
        log.Clear();
        WriteConfig(c.file, original);
    }
}

TEST_F(LibraryTest, MinorCharacterSkinsListTheirOwnSkin) {
    LibraryManager manager = LoadedManager();
    const LibChar* hero = manager.GetCharByID(3);
    ASSERT_NE(hero, nullptr);
    const SpritePart& part = hero->GetDressByID(12)->arts.at(0);
    // The result is a pointer to the list, null for an unknown name, so these dereferences rely on
    // the fixture having Mom, Dad and Kid. The cutscene lookup below reports a miss with an empty
    // string instead.
    EXPECT_EQ(*part.GetSkinsForCharacter("Mom"), (std::vector<std::string>{"Y", "X"}));
    EXPECT_EQ(*part.GetSkinsForCharacter("Dad"), (std::vector<std::string>{"X"}));
    EXPECT_EQ(*part.GetSkinsForCharacter("Kid"), (std::vector<std::string>{"Z"}));
    EXPECT_EQ(part.GetSkinsForCharacter("Nobody"), nullptr);
    const auto& hairPart = hero->GetHairByID(4)->colors.at(0).spines.at(0);
    EXPECT_TRUE(hairPart.minorCharSkins.at(0).skins.empty()) << "hair colour parts are left as read";
    EXPECT_EQ(part.GetCutsceneSkinForCutscene("beach"), "jeans_beach");
    EXPECT_EQ(part.GetCutsceneSkinForCutscene("city"), "");
}

TEST_F(LibraryTest, PricedItemsWriteTheirPriceAndIdAfterTheirFields) {
    LibCharDress dress(12);
    dress.price = 5;
    const std::string text = RecordJson::ToText(dress);
    // The whole text is compared, so the order of members is fixed too. CrystalsPrice and Id are
    // computed from price and id and come last, and Id is a text although id is a number.
    EXPECT_EQ(text, R"({"id":12,"type":0,"name":null,"description":null,"price":5,"isOffer":false,"layer":-1,)"
                    R"("arts":[],"CrystalsPrice":5,"Id":"12"})");
    // The computed members are in the text that is read back, so the reader has to accept them
    // without changing the record.
    LibCharDress back;
    RecordJson::FromText(text, back);
    EXPECT_EQ(back, dress);

    LibCharHair hair(4);
    hair.price = 3;
    const std::string hairText = RecordJson::ToText(hair);
    // The closing brace in the searched text proves that these are the last members. Hair writes
    // KeysPrice as well, while a dress leaves it out of its text even though its KeysPrice()
    // answers 0.
    EXPECT_NE(hairText.find(R"("CrystalsPrice":3,"KeysPrice":0,"Id":"4"})"), std::string::npos) << hairText;
    EXPECT_EQ(dress.CrystalsPrice(), 5);
    EXPECT_EQ(dress.KeysPrice(), 0);
    EXPECT_EQ(dress.Id(), "12");
}

TEST_F(LibraryTest, GenIdIsOnePastTheHighestIdButAtLeastOne) {
    auto ids = [](std::vector<int32_t> values) {
        std::vector<LibBook> books;
        for (int32_t v : values) books.emplace_back(v);
        return books;
    };
    const std::vector<LibBook> books = ids({4, 9, 2});
    const std::vector<LibBook> unnumbered = ids({-1, -1});
    const std::vector<LibBook> none;
    // The highest id counts, not the last one: 4, 9, 2 gives 9 + 1 = 10. For two ids of -1 the sum
    // would be 0, which is raised to 1.
    EXPECT_EQ(LibID::GenID(&books), 10);
    EXPECT_EQ(LibID::GenID(&unnumbered), 1);
    EXPECT_EQ(LibID::GenID(&none), 1);
    // A null list gives -1, unlike an empty one. The cast supplies the list type, which a bare
    // nullptr does not carry.
    EXPECT_EQ(LibID::GenID(static_cast<const std::vector<LibBook>*>(nullptr)), -1);

    LibBook source(4);
    source.name = "Book/Source";
    source.title = "kept out of copies";
    source.chapters.emplace_back();
    source.chapters[0].name = "ch1";
    source.chapters[0].isComingSoon = true;
    // The copy takes its id from the list, 9 + 1 = 10, and not from the source's 4. Names of the
    // book and its chapters carry over, while the title and the coming-soon flag fall back to
    // their defaults.
    LibBook copy(source, books);
    EXPECT_EQ(copy.id, 10);
    EXPECT_EQ(copy.name, "Book/Source");
    EXPECT_FALSE(copy.title.has_value());
    EXPECT_EQ(copy.chapters.at(0).name, "ch1");
    EXPECT_FALSE(copy.chapters.at(0).isComingSoon);
    EXPECT_EQ(LibBook(books).id, 10);
}

TEST_F(LibraryTest, LookupsTakeTheFirstMatchInFileOrder) {
    LibraryManager manager = LoadedManager();
    EXPECT_EQ(manager.GetBookByID(1)->name, "Book/One");
    EXPECT_EQ(manager.GetBookByID(9), nullptr);
    EXPECT_EQ(manager.GetCharByID(3)->name, "Hero");
    EXPECT_EQ(manager.GetOfferByID(12)->name, "Plain");
    EXPECT_EQ(manager.GetOfferByID(99), nullptr);
    EXPECT_EQ(manager.GetProfileMigrationByID(1)->name, "restart chapter 3 of book 2");
    EXPECT_EQ(manager.GetProfileMigrationByID(2), nullptr);

    const LibChar& hero = *manager.GetCharByID(3);
    EXPECT_EQ(hero.GetDressByName("jeans")->id, 12);
    EXPECT_EQ(hero.GetDressByID(15)->layer, 2);
    EXPECT_EQ(hero.GetDressByName("skirt"), nullptr);
    EXPECT_EQ(hero.GetHairByName("bob")->id, 4);
    EXPECT_EQ(hero.GetHairByID(5), nullptr);
    EXPECT_EQ(hero.GetDressSetByName("party")->dresses, (std::vector<int32_t>{12, 15}));
    EXPECT_EQ(hero.GetDressSetByID(1)->hairs, (std::vector<int32_t>{4}));
    EXPECT_EQ(hero.GetDressSetByID(2), nullptr);
    using DressType = LibCharDress::DressType;
    // The results are dress ids, such as 14 for the body, and -1 means that the hero has no
    // default of that type.
    EXPECT_EQ(hero.GetDefaultWearByType(DressType::Body), 14);
    EXPECT_EQ(hero.GetDefaultWearByType(DressType::Wear), 12);
    EXPECT_EQ(hero.GetDefaultWearByType(DressType::Accessory), 15);
    EXPECT_EQ(hero.GetDefaultWearByType(DressType::Underwear), -1);

    auto shared = manager.ShareBook(2);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->name, "Book/Two");
    EXPECT_EQ(manager.ShareBook(9), nullptr);
}

TEST_F(LibraryTest, BookHelperFindsTextsByLanguageAndName) {
    LibraryManager manager = LoadedManager();
    const LibBook& book = *manager.GetBookByID(1);
    // An absent text has two forms that callers must tell apart: a stored null gives nullopt,
    // while language 27 gives an empty string.
    EXPECT_EQ(LibBookHelper::CoverByLanguage(book, 10), "cover_en");
    EXPECT_EQ(LibBookHelper::CoverByLanguage(book, 30), std::nullopt) << "a stored null comes back as it is";
    EXPECT_EQ(LibBookHelper::CoverByLanguage(book, 27), "");
    const LibCharacter* anna = LibBookHelper::GetCharacter(book, "Anna");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(LibBookHelper::GetCharacterBySpineName(book, "bob_spine")->name, "Bob");
    // Names are compared with case, so "anna" does not find "Anna".
    EXPECT_EQ(LibBookHelper::GetCharacter(book, "anna"), nullptr);
    EXPECT_EQ(LibBookHelper::NameByLanguage(*anna, 10), "Anna");
    EXPECT_EQ(LibBookHelper::NameByLanguage(*anna, 30), std::nullopt);
    EXPECT_EQ(LibBookHelper::NameByLanguage(*anna, 34), "");
    EXPECT_EQ(LibBookHelper::InkPathByLanguage(book.chapters[0], 10), "Books/one/ch1.json");
    // For language 30 the path is an empty string, and IsLocalizedFor answers false for the same
    // chapter and language. It also accepts a null chapter and answers false.
    EXPECT_EQ(LibBookHelper::InkPathByLanguage(book.chapters[0], 30), "");
    EXPECT_TRUE(LibBookHelper::IsLocalizedFor(&book.chapters[0], 10));
    EXPECT_FALSE(LibBookHelper::IsLocalizedFor(&book.chapters[0], 30));
    EXPECT_FALSE(LibBookHelper::IsLocalizedFor(nullptr, 10));
    EXPECT_EQ(anna->GetFramerateForState("idle"), 24.0f);
    EXPECT_EQ(anna->GetFramerateForState("run"), 30.0f) << "an entry without frameRate reads as 30";
    // A state without an entry gets the same 30 as an entry that lacks the rate.
    EXPECT_EQ(anna->GetFramerateForState("jump"), 30.0f);
}

TEST_F(LibraryTest, SummaryValuesComeFromTheDescriptionWhoseRangeHoldsThem) {
    LibraryManager manager = LoadedManager();
    const LibChapterResume& line = manager.GetBookByID(1)->resumes.at(0);
    struct Case {
        const char* value;
        const char* text;
        bool enabled;
    };
    // Numbers 5 and 7 fall in one range and 3 in another, with the blanks around it ignored. A
    // value that no range holds, such as 12 or -1, and one that is no number come back as their
    // own text and count as not enabled.
    const std::vector<Case> cases = {
        {"7", "A lot", true}, {" 3 ", "A little", false}, {"5", "A lot", true},
        {"12", "12", false},  {"-1", "-1", false},        {"brave", "brave", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(line.GetValue(c.value), c.text) << c.value;
        EXPECT_EQ(line.GetIsEnabled(c.value), c.enabled) << c.value;
    }
    // The default max of 1 does not depend on min, so a description with only min -3 still ends at
    // 1.
    ChapterResumeDesc withoutMax;
    RecordJson::FromText(R"({"min":-3})", withoutMax);
    EXPECT_EQ(withoutMax.max, 1);
}

TEST_F(LibraryTest, StartBookByDeviceMemory) {
    LibraryManager manager = LoadedManager();
    // This is a copy, so the swap below leaves the manager's own config unchanged.
    LibCommonConfig common = manager.CommonConfig();
    // The answer switches from 5 to 7 somewhere above 3000 and at or below 4000, and 1000 is too
    // little for either book, which gives -1.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{3000, 5}, {1000, -1}, {6000, 7}, {2000, 5}, {4000, 7}};
    for (const auto& [memory, book] : cases) {
        engine::SystemInfo::SetSystemMemorySize(memory);
        EXPECT_EQ(common.GetBookByMemory(), book) << memory;
    }
    // A size of 6000 is enough for both entries, so whichever stands first wins. A list must
    // therefore put the larger memory sizes first, or the later entries are never reached.
    std::swap(common.booksByMemory[0], common.booksByMemory[1]);
    engine::SystemInfo::SetSystemMemorySize(6000);
    EXPECT_EQ(common.GetBookByMemory(), 5) << "the order in the file decides";
}

TEST_F(LibraryTest, TheLibraryWideWardrobeKeepsItsDefaults) {
    // Nothing is loaded here: each lookup has to answer null on an empty manager instead of
    // failing.
    LibraryManager fresh;
    EXPECT_EQ(fresh.Dresses().premiumPrice, 14);
    EXPECT_EQ(fresh.Dresses().paidPrice, 1);
    EXPECT_EQ(fresh.GetBookByID(1), nullptr);
    EXPECT_EQ(fresh.GetCharByID(3), nullptr);
    EXPECT_EQ(fresh.GetProfileMigrationByID(1), nullptr);
    EXPECT_EQ(fresh.GetOfferByID(10), nullptr);
    EXPECT_FALSE(fresh.Offers().offers.has_value());

    LibraryManager manager = LoadedManager();
    // Loading leaves the shared wardrobe at the same 14 and 1 as before, whereas the hero's own
    // price of 40 comes from the file.
    EXPECT_EQ(manager.Dresses().premiumPrice, 14);
    EXPECT_EQ(manager.Dresses().paidPrice, 1);
    EXPECT_TRUE(manager.Dresses().dresses.empty());
    EXPECT_EQ(manager.GetCharByID(3)->dresses.premiumPrice, 40) << "a character's own wardrobe is read";
}

TEST_F(LibraryTest, AnOffersFileWithoutAListHasNoOffers) {
    WriteConfig("library_offers.json", "{}");
    LibraryManager manager = LoadedManager();
    EXPECT_FALSE(manager.Offers().offers.has_value());
    // List() gives an empty list when the optional is unset, so a caller can loop over it without
    // testing for its presence.
    EXPECT_TRUE(manager.Offers().List().empty());
    EXPECT_EQ(manager.GetOfferByID(10), nullptr);
}

TEST_F(LibraryTest, SaveWritesFilesThatLoadBackToTheSameLibrary) {
    LibraryManager manager = LoadedManager();
    // Raising the version from 7 to 8 before saving shows later that the reload read the saved
    // files and not the fixture's originals.
    manager.IncVersion();
    testsupport::TempDir out;
    // Saving goes to a separate folder, so the six names below must all have been written there,
    // or copy_file throws.
    manager.Save(out.path() / "Configs");
    for (const char* file : {"version.json", "library_chars.json", "library_books.json", "library_offers.json",
                             "library_profile_migrations.json", "library_common.json"}) {
        // The target files already exist from SetUp, and copy_file would report an error without
        // overwrite_existing.
        std::filesystem::copy_file(out.path() / "Configs" / file, Configs() / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    LibraryManager reloaded = LoadedManager();
    EXPECT_EQ(reloaded.Version(), 8);
    EXPECT_EQ(reloaded.Data(), manager.Data());

    LibraryManager linked;
    // Linking makes a manager loaded from data already in memory, with no call to Load.
    linked.LinkData(manager.Data());
    EXPECT_TRUE(linked.IsLoaded());
    EXPECT_EQ(linked.GetBookByID(2)->name, "Book/Two");
}

} // namespace
} // namespace Quorvane::Talewind
