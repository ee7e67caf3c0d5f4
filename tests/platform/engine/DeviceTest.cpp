/*
 * Checks the services that describe the device and application: version, platform, memory,
 * identifier, screen, language, clipboard, vibration and quality. Values come from app.json, the
 * environment, the kernel or built-in defaults, and a setter overrides them until Device::Reset.
 * Tests therefore call Reset before they change a source that has already been read. Backends are
 * lambdas that capture local variables, so the tests can see exactly what the engine passes on.
 */
#include "ServicesFixture.h"

#include "engine/Device.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

using namespace engine;
using enginetest::EnvVar;
using enginetest::WriteText;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class DeviceServices : public enginetest::ServicesTest {};

TEST_F(DeviceServices, VersionComesFromTheSettingsFile) {
    WriteText(data / "app.json", R"({"version": "2.1.3"})");
    EXPECT_EQ(AppInfo::version(), "2.1.3");
    // A value set in code wins over the one from the file.
    AppInfo::SetVersion("9.9");
    EXPECT_EQ(AppInfo::version(), "9.9");
}

TEST_F(DeviceServices, AMissingOrDamagedSettingsFileFallsBack) {
    EXPECT_EQ(AppInfo::version(), "0.0.0");
    EXPECT_EQ(log.Count(LogType::Warning, "no \"version\""), 1u);
    // The missing file has already been looked up; resetting makes the next read pick up the file
    // written below.
    Device::Reset();
    WriteText(data / "app.json", R"({"version": )");
    EXPECT_EQ(AppInfo::version(), "0.0.0");
    EXPECT_EQ(log.Count(LogType::Warning, "ignoring the settings file"), 1u);
    // Damaged settings cost only the file's own values: the screen still reports its default
    // width.
    EXPECT_EQ(Screen::width(), 1080);
}

TEST_F(DeviceServices, PlatformIsDesktopUnlessATestSaysOtherwise) {
    EXPECT_EQ(AppInfo::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(AppInfo::isMobilePlatform());
    AppInfo::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(AppInfo::isMobilePlatform());
    AppInfo::SetPlatform(RuntimePlatform::Android);
    EXPECT_TRUE(AppInfo::isMobilePlatform());
    Device::Reset();
    EXPECT_EQ(AppInfo::platform(), RuntimePlatform::LinuxPlayer);
#ifdef NDEBUG
    // The expectation follows this test's own NDEBUG, so the engine and the tests have to be built
    // with the same setting.
    EXPECT_FALSE(AppInfo::isDebugBuild());
#else
    EXPECT_TRUE(AppInfo::isDebugBuild());
#endif
}

TEST_F(DeviceServices, OpenedAddressesAreRecordedAndNotOpenedByDefault) {
    // Unset for the duration of the test, so that a value in the surrounding environment cannot
    // change the default being checked.
    EnvVar env("TALEWIND_OPEN_URLS", std::nullopt);
    AppInfo::OpenURL("https://example.org/a");
    AppInfo::OpenURL("mailto:someone@example.org");
    EXPECT_THAT(AppInfo::openedURLs(), ElementsAre("https://example.org/a", "mailto:someone@example.org"));
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(DeviceServices, AnAllowedAddressGoesToTheOpenerAsOneArgumentWithoutAShell) {
    // A stand-in opener early on PATH writes its arguments, one per line.
    const fs::path bin = temp / "bin";
    const fs::path out = temp / "opened.txt";
    // The script prints its argument count first, then the arguments. It writes to a ".part" file
    // and renames it, so the waiting loop below cannot see a half-written result.
    WriteText(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + out.string() + ".part\"\nmv \"" +
                                    out.string() + ".part\" \"" + out.string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    EnvVar path("PATH", bin.string() + ":/usr/bin:/bin");
    AppInfo::SetOpenURLAllowed(true);
    // A shell would split this at the semicolon, expand $HOME and run the backquoted command.
    // Arriving unchanged as a single argument shows that none was involved.
    const std::string url = "https://example.org/?q=1;touch $HOME/x&b=`id`";
    AppInfo::OpenURL(url);
    // The opener runs on its own, so the test polls for its output, for at most 2000 * 10 ms = 20
    // seconds.
    for (int i = 0; i < 2000 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(enginetest::ReadText(out), "1\n" + url + "\n");
}

TEST_F(DeviceServices, AddressesThatLookLikeOptionsAreNotHandedOn) {
    // Opening is allowed here, so a refusal can only come from the form of the address.
    AppInfo::SetOpenURLAllowed(true);
    ExpectLogged("AppInfo: not opening");
    for (const char* bad : {"--help", "-x", "no scheme", ""}) AppInfo::OpenURL(bad);
    // Refused addresses are still recorded; each of the four also logs one error.
    EXPECT_EQ(AppInfo::openedURLs().size(), 4u);
    EXPECT_EQ(log.Count(LogType::Error, "AppInfo: not opening"), 4u);
}

TEST_F(DeviceServices, SystemMemoryComesFromTheKernel) {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    // The first line of this file holds the label MemTotal: and a size in kB. Integer division by
    // 1024 gives the megabytes the engine reports, rounded down.
    meminfo >> name >> kilobytes;
    ASSERT_EQ(name, "MemTotal:");
    EXPECT_EQ(SystemInfo::systemMemorySize(), kilobytes / 1024);
    SystemInfo::SetSystemMemorySize(2048);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
}

TEST_F(DeviceServices, DeviceIdentifierIsStablePerDataFolder) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    // Forgets the identifier held in memory, so the next call has to get it from the data folder.
    Device::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);  // read back from the folder
    Device::Reset();
    // Another folder has no identifier yet, so a new one is made there.
    Paths::SetPersistentDataPath(temp / "other");
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
    // A damaged id file is replaced with a warning.
    Device::Reset();
    // Reset leaves the data folder setting alone, so this damages the file that the next call
    // reads.
    WriteText(temp / "other/device-id", "garbage");
    const std::string replaced = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(log.Count(LogType::Warning, "replacing the unreadable device id"), 1u);
}

TEST_F(DeviceServices, MachineDescriptions) {
    EXPECT_TRUE(SystemInfo::operatingSystem().starts_with("Linux")) << SystemInfo::operatingSystem();
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

TEST_F(DeviceServices, ScreenFromDefaultsSettingsAndSetters) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // With nothing configured, the safe area covers the whole screen.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Device::Reset();
    WriteText(data / "app.json", R"({"screen": {"width": 1080, "height": 2340, "dpi": 440, "safeArea": [0, 0, 1080, 2250]}})");
    EXPECT_EQ(Screen::height(), 2340);
    EXPECT_EQ(Screen::dpi(), 440.0f);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2250));
    Screen::SetSize(720, 1280);
    Screen::SetSafeArea(Rect(0, 40, 720, 1200));
    Screen::SetDpi(320);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 720, 1200));
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Without an explicit orientation it follows the shape: 720 by 1280 is portrait, 1280 by 720
    // counts as landscape left. SetOrientation then overrides that.
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(DeviceServices, TheSystemLanguageComesFromTheLocaleUnlessSet) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The table covers codeset and modifier suffixes, a hyphen instead of an underscore, and a
    // bare language code. For Chinese the region decides between traditional and simplified, and
    // without one the general value is used. Locales naming no known language give Unknown.
    const Case cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},   {"en_GB", SystemLanguage::English},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese}, {"pl", SystemLanguage::Polish},
        {"uk_UA@euro", SystemLanguage::Ukrainian},  {"be_BY.UTF-8", SystemLanguage::Belarusian},
        {"es-ES", SystemLanguage::Spanish},         {"nb_NO", SystemLanguage::Norwegian},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},            {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},         {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemLanguageOfLocale(c.locale), c.language) << c.locale;

    // LC_ALL takes precedence over both other variables, so it has to be unset for them to be
    // compared.
    EnvVar all("LC_ALL", std::nullopt), messages("LC_MESSAGES", "pl_PL.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(AppInfo::systemLanguage(), SystemLanguage::Polish); // LC_MESSAGES before LANG
    AppInfo::SetSystemLanguage(SystemLanguage::Russian);
    EXPECT_EQ(AppInfo::systemLanguage(), SystemLanguage::Russian);
    Device::Reset();
    EXPECT_EQ(AppInfo::systemLanguage(), SystemLanguage::Polish);
    // These numbers are pinned because languages can also be read by number, so renumbering the
    // enum would change what stored text means.
    EXPECT_EQ(static_cast<int32_t>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int32_t>(SystemLanguage::Unknown), 42);
}

TEST_F(DeviceServices, LanguagesReadByNameOrNumber) {
    SystemLanguage language = SystemLanguage::Unknown;
    struct Case {
        const char* text;
        bool ok;
        SystemLanguage language;
    };
    // Names match regardless of case. Numbers must be whole and in range: 43 is one past Unknown
    // (42), and "10x" fails even though it begins with the valid 10.
    const Case cases[] = {
        {"Russian", true, SystemLanguage::Russian}, {"english", true, SystemLanguage::English},
        {"28", true, SystemLanguage::Portuguese},   {"0", true, SystemLanguage::Afrikaans},
        {"43", false, {}}, {"-1", false, {}}, {"10x", false, {}}, {"", false, {}}, {"Klingon", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseSystemLanguage(c.text, language), c.ok) << c.text;
        // After a failed parse the output variable is not checked, so callers should rely on the
        // returned flag.
        if (c.ok) {
            EXPECT_EQ(language, c.language) << c.text;
        }
    }
    EXPECT_EQ(SystemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    // A value with no name is printed as its number.
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(77)), "77");
}

TEST_F(DeviceServices, TheSleepTimeoutReachesItsBackend) {
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    std::vector<int32_t> applied;
    // Installed before the first change, so it receives both timeouts in the order they were set.
    Screen::SetSleepTimeoutBackend([&](int32_t timeout) { applied.push_back(timeout); });
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Screen::SetSleepTimeout(30);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
    EXPECT_THAT(applied, ElementsAre(SleepTimeout::NeverSleep, 30));
    Device::Reset();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

TEST_F(DeviceServices, TheBuildHasAGuidOfItsOwn) {
    EXPECT_TRUE(std::regex_match(AppInfo::buildGUID(), std::regex("[0-9a-f]{32}"))) << AppInfo::buildGUID();
}

TEST_F(DeviceServices, ClipboardKeepsTextOrUsesItsBackend) {
    Clipboard::SetSystemCopyBuffer("id: 42");
    EXPECT_EQ(Clipboard::systemCopyBuffer(), "id: 42");
    std::string system = "from the system";
    // From here on reads and writes go to the local `system` variable, and the text kept earlier
    // is no longer returned.
    Clipboard::SetBackend([&] { return system; }, [&](const std::string& text) { system = text; });
    EXPECT_EQ(Clipboard::systemCopyBuffer(), "from the system");
    Clipboard::SetSystemCopyBuffer("copied");
    EXPECT_EQ(system, "copied");
}

TEST_F(DeviceServices, VibrationsAreRecordedInOrder) {
    std::vector<Vibration> delivered;
    Handheld::SetBackend([&](const Vibration& v) { delivered.push_back(v); });
    Handheld::Vibrate();
    Handheld::Vibrate(300);
    Handheld::Vibrate({0, 15, 100, 15}, -1);
    // The three overloads fill the same record: no argument leaves the defaults, a number sets a
    // duration, and a list sets a pattern with a duration of 0. The last field is -1 in both
    // explicit records.
    const std::vector<Vibration> expected = {
        Vibration{},
        Vibration{VibrationKind::Milliseconds, 300, {}, -1},
        Vibration{VibrationKind::Pattern, 0, {0, 15, 100, 15}, -1},
    };
    EXPECT_EQ(Handheld::vibrations(), expected);
    // The backend and the engine's own record must agree, entry by entry.
    EXPECT_EQ(delivered, expected);
    Device::Reset();
    EXPECT_TRUE(Handheld::vibrations().empty());
}

TEST_F(DeviceServices, QualityLevels) {
    EXPECT_EQ(QualitySettings::names().size(), 6u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    // With six levels the highest index is 5, so 6 is refused with a warning and level 1 stays.
    QualitySettings::SetQualityLevel(6);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "no quality level 6"), 1u);
    Device::Reset();
    // Names from the file replace the built-in six rather than adding to them.
    WriteText(data / "app.json", R"({"quality": {"names": ["Low", "High"], "level": 0}})");
    EXPECT_THAT(QualitySettings::names(), ElementsAre("Low", "High"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

} // namespace
