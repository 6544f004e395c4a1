/*
 * Works the settings window by clicks and typing, and reads the outcome from the labels, the
 * stored settings and the services. The helpers build on each other: OpenPanel launches and shows
 * the panel, and OpenUnlocked first stores the unlock flag and then taps the version twice to get
 * past the lock. Since each OpenPanel relaunches while stored settings survive, a test can call it
 * again to see what a later launch remembers.
 */
#include "Verolith/Scripts/Settings/SettingManager.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Tests/Support/PublisherTest.h"
#include "Verolith/Scripts/AdsManager.h"
#include "Verolith/Scripts/I18n/I18nElement.h"
#include "Verolith/Scripts/I18n/I18nManager.h"

namespace Tests {

using namespace testing;

namespace {

// Paths are relative to the root, and each prefix ends in a slash so that an element's name can
// follow directly.
const std::string Panel = "Settings/Content/Panel/";
const std::string Lock = "Settings/Debug/Lock/Panel/";
const std::string Entries = "Settings/Debug/Cheats/Panel/List/Content/";
const std::string Editor = "Settings/Debug/Editor/Panel/";

class SettingManagerTest : public PublisherTest {
protected:
    void OpenPanel(const std::string& configuration = "")
    {
        LaunchWith(configuration);
        Root().settingManager->Show();
        Step();
    }

    void TapVersionTwice(float secondsApart = 0.25f)
    {
        Click(Panel + "Version");
        // Two frames are left for the clicking itself. With 0.25 seconds and frames of a sixtieth,
        // the wait is about 0.217.
        StepFor(secondsApart - 2 * FrameDelta);
        Click(Panel + "Version");
    }

    void OpenUnlocked(const std::string& configuration = "")
    {
        // Stored before the launch, so the double tap leads straight to the cheats without the
        // password.
        Stored().SetInt("DEBUG_OPENED1", 1);
        OpenPanel(configuration);
        TapVersionTwice();
    }

    void Retype(const std::string& path, const std::string& text)
    {
        Click(path);
        // The length is read once up front, because the value shrinks with each Backspace.
        for (std::size_t left = At(path).GetComponent<TextInput>()->Value().size(); left > 0; --left)
            Tap(EKey::Backspace);
        Send(TextEvent{text});
    }

    static Text& TextAt(const std::string& path) { return *At(path).GetComponent<Text>(); }
};

}

TEST_F(SettingManagerTest, TheFirstLaunchTakesTheSystemLanguage)
{
    // The code and the title are settled separately: "ca" gets ES with the Spanish title, while
    // "he" and "tr" keep codes of their own under an English title. A language such as "hi" ends
    // up as EN.
    for (const auto& [system, code, title] : {std::tuple{"uk", "RU", "Настройки"}, {"ca", "ES", "Ajustes"},
             {"he", "IW", "Settings"}, {"tr", "TR", "Settings"}, {"hi", "EN", "Settings"}, {"", "EN", "Settings"}}) {
        // Without this, the language stored in the round before would still be there and the round
        // would be no first launch.
        Stored().DeleteAll();
        options.systemLanguage = system;
        OpenPanel();
        EXPECT_EQ(Stored().GetString("LANGUAGE1"), code);
        EXPECT_EQ(TextAt(Panel + "Title/Label").Value(), title);
    }
}

TEST_F(SettingManagerTest, EveryFlagTranslatesEveryText)
{
    OpenPanel();
    std::vector<std::string> titles;
    for (const SceneObject* flag : At("Settings/Content/Languages/Panel/List").Children()) {
        // Choosing a flag closes the list, so it is opened anew for each one.
        Click(Panel + "Rows/Buttons/Language");
        Click(*flag);
        EXPECT_FALSE(IsShown("Settings/Content/Languages"));
        EXPECT_EQ(At(Panel + "Rows/Buttons/Language/Flag").GetComponent<Image>()->Sprite(),
            flag->Children().front()->GetComponent<Image>()->Sprite());
        titles.push_back(TextAt(Panel + "Title/Label").Value());
    }
    EXPECT_THAT(titles, ElementsAre("Settings", "Einstellungen", "Ajustes", "Paramètres", "Настройки"));

    // A missing text is logged as an error.
    for (I18nElement* element : Service<Scene>().FindAll<I18nElement>()) {
        // Texts in closed windows are switched on together with all their parents, so that the
        // language changes below reach them too.
        for (SceneObject* object = &element->Object(); object; object = object->Parent())
            object->SetActive(true);
    }
    for (const auto& [code, texts] : Root().i18nManager->Resources().I18ns())
        Root().i18nManager->SetLanguage(code);
    EXPECT_EQ(Root().i18nManager->Translate("Nonsense"), "Nonsense");
    // A single error means that the language changes above found no text missing. RU is named
    // because it was the last code set.
    EXPECT_THAT(TakeErrors(), ElementsAre("[TRManager.i18nManager] Couldn't find the RU translation for \"Nonsense\""));
}

TEST_F(SettingManagerTest, ASingleLanguageHidesTheButtonRow)
{
    WriteAsset("Few/EN.json", R"({"Settings": "Settings", "Data privacy": "Data privacy"})");
    // The root is created straight from its template here, so that its I18nManager can be pointed
    // at the folder with the single language.
    Create("{base: Templates/Verolith/TRManager, components: {I18nManager: {folder: Few}}}");
    Step();
    Root().settingManager->Show();
    EXPECT_FALSE(IsShown(Panel + "Rows/Buttons"));
    Click(Vec2(5, 5));
    EXPECT_FALSE(IsShown("Settings/Content")) << "the backdrop closes the panel";
}

TEST_F(SettingManagerTest, DataPrivacyShowsTheConsentFormOrElseThePage)
{
    OpenPanel("dataPrivacyUrl: 'https://example.org/privacy', androidBanner: b");
    std::vector<std::string> pages;
    Service<Device>().PageRequested.Subscribe(owner, [&](const std::string& page) { pages.push_back(page); });
    Click(Panel + "Rows/Privacy");
    Step();
    EXPECT_TRUE(IsShown("Mediation/Consent"));
    Click("Mediation/Consent/Panel/Ok");
    EXPECT_THAT(pages, IsEmpty());

    // With the form made to fail, the same button has to open the configured page instead.
    Mediation().faults.consentForm = true;
    Click(Panel + "Rows/Privacy");
    Step();
    EXPECT_THAT(pages, ElementsAre("https://example.org/privacy"));
}

TEST_F(SettingManagerTest, AQuickDoubleTapAndThePasswordOpenTheDebugWindowForGood)
{
    options.application.version = "1.2";
    OpenPanel("gameTrId: s3cret, abForcedSample: control");
    EXPECT_EQ(TextAt(Panel + "Version").Value(), "v1.2  sdk2.9.1 (1-control)");
    // A gap of 0.35 seconds is too slow to count as a double tap, while the default of 0.25 is
    // quick enough.
    TapVersionTwice(0.35f);
    EXPECT_FALSE(IsShown("Settings/Debug"));
    // Keeps the last slow tap from pairing up with the first tap of the next try.
    StepFor(1);
    TapVersionTwice();

    Retype(Lock + "Input", "guess");
    Click(Lock + "Ok");
    EXPECT_EQ(TextAt(Lock + "Input/Label").Color().r, 1);
    Retype(Lock + "Input", "s3cret");
    // Typing alone takes the red of the refused guess away, before Ok is pressed again.
    EXPECT_EQ(TextAt(Lock + "Input/Label").Color().r, 0);
    EXPECT_FALSE(IsShown("Settings/Debug/Cheats"));
    Click(Lock + "Ok");
    EXPECT_TRUE(IsShown("Settings/Debug/Cheats"));

    // The unlocking outlives the relaunch, so the double tap now reaches the cheats without a
    // password.
    OpenPanel("gameTrId: s3cret");
    TapVersionTwice();
    Click(Entries + "ChooseAB");
    EXPECT_FALSE(IsShown("Settings/Debug/Chooser")) << "there are no samples";
    Click(Entries + "Mediation");
    EXPECT_TRUE(IsShown("Mediation/Debugger"));
}

TEST_F(SettingManagerTest, WithoutAGameIdTheLockStaysShut)
{
    OpenPanel();
    TapVersionTwice();
    // With no gameTrId configured, an untouched input must not pass for a match.
    Click(Lock + "Ok");
    EXPECT_TRUE(IsShown("Settings/Debug/Lock") && !IsShown("Settings/Debug/Cheats"));
}

TEST_F(SettingManagerTest, ChoosingASampleErasesEverythingElseAndQuits)
{
    Stored().SetString("progress", "far");
    OpenUnlocked("abVersion: 3, abSamples: [a, b]");
    Click(Entries + "ChooseAB");
    Click("Settings/Debug/Chooser/Panel/Samples");
    Step();
    // Index 2 is sample b, so one entry stands ahead of a and b in the list. With abVersion 3 it
    // is stored as "3-b".
    Click(*At("Settings/Debug/Chooser/Panel/Samples/List/View/Content").Children().at(2));
    Click("Settings/Debug/Chooser/Panel/Ok");
    EXPECT_TRUE(Service<Device>().IsQuitRequested());

    // Relaunch alone does not start the root, so the settings are read as the quit left them.
    Relaunch();
    EXPECT_EQ(Stored().GetString("TR_PLAYER_SAMPLE1"), "3-b");
    EXPECT_FALSE(Stored().Has("progress") || Stored().Has("DEBUG_OPENED1") || Stored().Has("TR_PLAYER_LAUNCH_COUNT1"));
}

TEST_F(SettingManagerTest, TheValueEditorTakesOnlySoundNumbers)
{
    OpenUnlocked();
    // A closed editor counts as taken. A refused entry leaves it open for the next try and must
    // log exactly one error, which TakeErrors clears for the round after.
    const auto enter = [&](const std::string& text) {
        Retype(Editor + "Input", text);
        Click(Editor + "Ok");
        const bool isTaken = !IsShown("Settings/Debug/Editor");
        EXPECT_THAT(TakeErrors(), SizeIs(isTaken ? 0 : 1)) << text;
        return isTaken;
    };

    Click(Entries + "Change Timescale");
    for (const char* text : {"fast", "", "2x", "-1", "nan", "inf", "1e99"})
        EXPECT_FALSE(enter(text)) << text;
    EXPECT_EQ(Time::Scale(), 1);
    // A comma is taken as the decimal sign.
    EXPECT_TRUE(enter("0,5"));
    EXPECT_EQ(Time::Scale(), 0.5f);

    Click(Entries + "Change Interstitial Delay");
    EXPECT_EQ(TextAt(Editor + "Input/Label").Value(), "20");
    EXPECT_FALSE(enter("inf"));
    EXPECT_TRUE(enter("0"));
    EXPECT_EQ(Root().adsManager->GetInterstitialDelay(), 0);
    Click(Entries + "Change Interstitial Delay");
    // The time scale refuses -1, but here it is accepted and brings back the delay of 20 in place
    // of the 0 entered before.
    EXPECT_TRUE(enter("-1"));
    EXPECT_EQ(Root().adsManager->GetInterstitialDelay(), 20);
}

}
