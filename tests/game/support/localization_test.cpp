/*
 * Checks how the device language is found and what follows from it: the index of the text to show
 * and the font of a widget. The language comes from an override or from an environment the test
 * replaces; both are static and outlive a test, so the tests put them back. LocalizationTest
 * writes its own JSON files to a temporary folder and points the shared resources there before the
 * manager reads them.
 */
#include "game/support/localization_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/font_registry.h"
#include "engine/platform/device_language.h"
#include "engine/widgets/text.h"
#include "engine/platform/resources.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::DeviceLanguage;

TEST(DeviceLanguageTest, FirstLocaleVariableThatNamesALanguageWins) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lang;
    const char* expected;
    int index;
  };
  // LANGUAGE comes before LC_ALL, and LC_ALL before LANG. The value C names no language, so the
  // search goes on to LANG. Korean has index 1 and Japanese 2; Chinese and French have no text of
  // their own and fall back to 0, English.
  const Case cases[] = {
      {"", "", "ko_KR.UTF-8", "ko", 1},
      {"ja:en", "", "ko_KR.UTF-8", "ja", 2},
      {"", "C", "zh_CN.UTF-8", "zh", 0},
      {"", "", "", "en", 0},
      {"", "fr_FR", "ja_JP", "fr", 0},
  };
  for (const auto& c : cases) {
    // The function refers to the current case, so it must not be used after the table is gone; the
    // last line of the test takes it out again.
    DeviceLanguage::SetEnvironment([&c](const char* name) -> const char* {
      const std::string n = name;
      if (n == "LANGUAGE") return c.language;
      if (n == "LC_ALL") return c.lcAll;
      if (n == "LANG") return c.lang;
      return nullptr;
    });
    EXPECT_EQ(DeviceLanguage::Current(), c.expected);
    EXPECT_EQ(Utility::GetLanguage(), c.index);
  }
  // The environment of the last case, French, is still in place here, so index 2 can only come
  // from the override.
  DeviceLanguage::SetOverride("ja");
  EXPECT_EQ(Utility::GetLanguage(), 2) << "--lang wins over the environment";
  DeviceLanguage::SetOverride("");
  DeviceLanguage::SetEnvironment(nullptr);
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.Write("JsonFiles/Localization/intro.json", R"({"texts":["Hello\nWorld","안녕","こんにちは"]})");
    files.Write("JsonFiles/Localization/howto1.json", R"({"texts":["Tap","탭","タップ"]})");
    // The shared resources are replaced before a test calls Initialize, which then reads the files
    // written above.
    eng::Resources::Shared() = eng::Resources(files.path());
  }
  void TearDown() override { DeviceLanguage::SetOverride(""); }
  eng::testing::TempFolder files;
  eng::Engine engine;  // a new run: the manager is made fresh
  eng::LogCapture log;
};

TEST_F(LocalizationTest, TextsComeFromTheEntryOfTheDeviceLanguage) {
  DeviceLanguage::SetOverride("ko");
  LocalizationMgr::Instance()->Initialize();
  EXPECT_EQ(LocalizationMgr::Instance()->GetLocalizedData("intro"), "안녕");
  EXPECT_EQ(LocalizationMgr::Instance()->GetLocalizedData("howto1"), "탭");
  // No file was written for this key, so the lookup returns nothing and logs one error naming the
  // key.
  EXPECT_EQ(LocalizationMgr::Instance()->GetLocalizedData("review"), std::nullopt);
  EXPECT_EQ(log.Messages(eng::LogLevel::Error),
            std::vector<std::string>{"[LocalizationMgr](GetLocalizedData)(review) 를 찾을 수 없습니다."});
}

TEST_F(LocalizationTest, AFileWithFewerThanThreeTextsIsAContentError) {
  // Two texts leave no entry for Japanese, index 2. The file is refused whatever the device
  // language is; no override is set here.
  files.Write("JsonFiles/Localization/review.json", R"({"texts":["Rate us","별점"]})");
  LocalizationMgr::Instance()->Initialize();
  EXPECT_NE(LocalizationMgr::Instance()->ContentError().find("review"), std::string::npos);
  // The pages built after it ask for their labels; the fault stays the last word.
  log.Clear();
  // Once loading has failed, even keys from good files return nothing, and without the usual
  // error, so the log is not flooded with follow-up messages.
  EXPECT_EQ(LocalizationMgr::Instance()->GetLocalizedData("intro"), std::nullopt);
  EXPECT_EQ(LocalizationMgr::Instance()->GetLocalizedData("howto1"), std::nullopt);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

namespace {

TEST(FontSettingTest, OnlyJapaneseSwitchesTheWidgetToTheJapaneseFont) {
  // Declared before the engine so that it is destroyed after it, since the text widget may point
  // to one of its fonts.
  eng::FontRegistry fonts;
  const eng::Status registered =
      fonts.RegisterCjkCollection(std::filesystem::path(eng::kSystemCjkFontPath));
  // The test relies on the CJK font of the system and stops here with the reason if it can't be
  // registered.
  ASSERT_TRUE(registered) << registered.error().message;
  eng::FontRegistry::SetCurrent(&fonts);
  eng::Engine engine;
  auto* text = engine.CreateScene("Main").CreateObject("Name")->AddComponent<eng::Text>();
  for (const char* language : {"en", "ko", "zh"}) {
    DeviceLanguage::SetOverride(language);
    Utility::FontSetting(*text);
    // A null font means that FontSetting left the widget alone. Japanese comes last, so these
    // checks run on a widget not yet switched.
    EXPECT_EQ(text->font(), nullptr) << language << " keeps the scene's font";
  }
  DeviceLanguage::SetOverride("ja");
  Utility::FontSetting(*text);
  EXPECT_EQ(text->font(), fonts.Find(eng::kJapaneseFontName));
  DeviceLanguage::SetOverride("");
  // The registry is a local variable, so the global pointer to it is cleared before it goes out of
  // scope.
  eng::FontRegistry::SetCurrent(nullptr);
}

}  // namespace
