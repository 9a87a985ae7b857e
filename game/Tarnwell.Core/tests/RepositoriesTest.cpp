/*
 * Binds both repositories of one type in a container and checks what each keeps. Preferences live
 * through the whole test, while every round has its own container, which stands for a session. A
 * value that passes from one round to the next can therefore have come only through the
 * preferences.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/Tarnwell.Core/src/Infrastructure/Repositories/Repositories.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

struct Nickname {
    std::string text = "fresh";
};

struct NicknameSerializer : ISerializer<std::string, Nickname> {
    std::string SerializeObject(const Nickname& value) const override { return value.text; }
    std::optional<Nickname> DeserializeObject(const std::string& value) const override {
        return value.empty() ? std::nullopt : std::optional(Nickname{value});
    }
};

using Repositories = LoopTest;

TEST_F(Repositories, APreferenceOneWritesItsDefaultAtOnceAndOutlivesTheSessionOne) {
    const TempDir folder;
    const auto preferences = std::make_shared<Preferences>(DataFolder(folder.Path()).Files(), folder / "preferences");
    // The first round finds nothing stored and gets the default; the second finds the "Ada" that
    // the first one saved.
    for (const auto* stored : {"fresh", "Ada"}) {
        Container container;
        container.Bind<IPreferences>().ToInstance(preferences);
        container.Bind<ITypeKeysProvider>().To<TypeKeysProviderDefault>();
        container.Bind<ISerializer<std::string, Nickname>>().To<NicknameSerializer>();
        BindRepositories<Nickname>(container);

        EXPECT_EQ(container.Resolve<IPreferenceRepository<Nickname>>()->Get().text, stored);
        // The key is the type's name. In the first round nothing has been updated yet, so Get
        // itself must have written "fresh".
        EXPECT_EQ(preferences->GetString("Nickname"), stored);
        // "fresh" in the second round too, since the earlier update went away with its container.
        EXPECT_EQ(container.Resolve<ISessionRepository<Nickname>>()->Get().text, "fresh");
        container.Resolve<IPreferenceRepository<Nickname>>()->Update({"Ada"});
        container.Resolve<ISessionRepository<Nickname>>()->Update({"Ada"});
        EXPECT_EQ(container.Resolve<ISessionRepository<Nickname>>()->Get().text, "Ada");
    }
}

}  // namespace
}  // namespace quillon
