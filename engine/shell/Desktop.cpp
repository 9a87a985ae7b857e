/*
 * Reads the player's language from the environment, checks the form of addresses, and hands an
 * address to the desktop's opener in a separate process.
 */
#include "engine/shell/Desktop.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillon {

std::string DesktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An unset or empty variable passes the choice to the next one.
        if (!value || !*value) continue;
        std::string locale(value);
        // Cuts the encoding and the variant: "pt_BR.UTF-8" becomes "pt_BR", then "pt-BR" below.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // The first variable with a value decides, so "C" in LC_ALL gives "en" even when LANG
        // names a language.
        if (locale.empty() || locale == "C" || locale == "POSIX") break;
        std::ranges::replace(locale, '_', '-');
        return locale;
    }
    return "en";
}

bool IsSafeToOpen(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                                                [](unsigned char c) { return std::tolower(c); });
    };
    return (startsWith("http://") || startsWith("https://") || startsWith("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

void OpenOnDesktop(const std::string& url) {
    std::string opener = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};

    // A browser outlives the game, and must not hold on to its files, least of all the data folder's lock.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The spawn call returns its error and does not set `errno`.
    if (error != 0) throw std::system_error(error, std::generic_category(), opener);

    // Waiting collects the ended child, which would otherwise stay a zombie. The thread has its
    // own copy of the id because it outlives this call.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace quillon
