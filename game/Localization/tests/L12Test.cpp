/*
 * Tests `L12` on two rows of texts and a list of languages chosen to hit each reason for refusal,
 * reading the logged warnings along with the results.
 */
#include "game/Localization/src/Feature/L12.h"
#include "tests/support/EngineTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class L12Test : public EngineTest {
protected:
    L12Test() {
        const ConfigJsonData variant{"base",
                                     R"([{"id": "hello", "en": "Hello", "ptbr": "Olá", "zhcn": "你好", "ar": "aب😀"},
                                                 {"id": "score", "en": "{1} of {0} {{levels}}"}])"};
        const auto rows = std::make_shared<LocalizationCollection>();
        rows->AddConfigurationJson({variant});
        rows->ConsumeConfigurationJson(variant);
        // Registered before `L12` is created, which reads the list in its constructor. "pt-BR" and
        // "klingon" are offered but match no culture; "nl" is a culture without a column.
        container.Resolve<Resources>()->Register(L12::LanguagesObjectName,
                                                 LanguagesAsset{{"en", "pt-br", "pt-BR", "nl", "klingon"}});
        texts = container.Instantiate<L12>(rows);
    }

    std::shared_ptr<L12> texts;
    log::Capture warnings{log::Level::Warning};
};

TEST_F(L12Test, OnlyAnOfferedCultureInLowerCaseCanBeChosen) {
    int changes = 0;
    const auto subscription = texts->OnChangeLanguage.Subscribe([&] { ++changes; });
    // "pt-BR" is not in lower case, "klingon" is no culture, "de" is a culture but not offered,
    // and the empty id is neither.
    for (const std::string refused : {"pt-BR", "klingon", "de", ""}) {
        EXPECT_FALSE(texts->TrySetLocalization(refused));
        EXPECT_THAT(warnings.Take(), ElementsAre("This language " + refused + " does not exist"));
    }
    EXPECT_EQ((*texts)["hello"], "Hello");

    EXPECT_TRUE(texts->TrySetLocalization("pt-br"));
    EXPECT_TRUE(texts->TrySetLocalization("pt-br"));
    // The second, unchanged choice counts as well.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ((*texts)["hello"], "Olá");
    EXPECT_EQ(texts->GetCurrentLanguageCulture(), (Culture{"pt-BR", "pt"}));

    EXPECT_TRUE(texts->TrySetLocalization("nl"));
    // Dutch can be chosen although no row has a column for it; its texts are then empty.
    EXPECT_EQ((*texts)["hello"], "");
}

TEST_F(L12Test, ATextInAGivenLanguage) {
    EXPECT_EQ(texts->InLanguage("hello", "zh-cn"), "你好");
    EXPECT_EQ(texts->InLanguage("hello", "ar"), "😀بa");
    // "de" has a column but no text here, "nl" has no column, "ptbr" is a column but no culture,
    // and "id" is the culture of Indonesian, which must not return the row's id.
    for (const char* without : {"de", "nl", "ptbr", "pt_br", "id"}) {
        EXPECT_EQ(texts->InLanguage("hello", without), std::nullopt) << without;
    }
    EXPECT_THAT(warnings.Take(), testing::IsEmpty());

    EXPECT_EQ(texts->InLanguage("bye", "en"), "");
    EXPECT_THAT(warnings.Take(), ElementsAre("Localization with id bye not found"));
}

TEST_F(L12Test, ArgumentsFillThePlacesAndTooFewDoNotThrow) {
    EXPECT_EQ(texts->Format("score", {"9", "4"}), "4 of 9 {levels}");
    // The raw text comes back, so even the doubled braces stay doubled.
    EXPECT_EQ(texts->Format("score", {"9"}), "{1} of {0} {{levels}}");
    EXPECT_THAT(warnings.Take(), testing::SizeIs(1));
}

}  // namespace
}  // namespace quillon
