/*
 * Runs the desktop helpers in an environment that the tests control: `Variable` swaps one variable
 * and puts its old value back, and a script in a temporary folder takes the place of the real
 * opener.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/shell/Desktop.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

/// Changes a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

TEST(Desktop, TheOpenerGetsTheAddressAsItsOneArgument) {
    const TempDir folder;
    const Variable path("PATH", folder.Path());
    const std::string url = "https://a.invalid/?q=$(exit) ; 'b' &c";
    // PATH holds only this still empty folder, so there is no `xdg-open` to start.
    EXPECT_THROW(OpenOnDesktop(url), std::system_error);

    const auto pipe = folder / "heard";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$# $1\" > " << pipe << '\n';
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    OpenOnDesktop(url);

    std::string heard;
    // Opening the pipe to read waits until the script opens it to write, so no sleep or polling is
    // needed.
    std::getline(std::ifstream(pipe), heard);
    EXPECT_EQ(heard, "1 " + url);
}

TEST(Desktop, TheLocaleIsALanguageTag) {
    // The encoding and the modifier are dropped and `_` becomes `-`; `C` names no language and
    // gives `en`.
    for (const auto& [value, tag] :
         {std::pair{"pt_BR.UTF-8", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"fr", "fr"}, {"C.UTF-8", "en"}}) {
        const Variable locale("LC_ALL", value);
        EXPECT_EQ(DesktopLocale(), tag);
    }
}

}  // namespace
}  // namespace quillon
