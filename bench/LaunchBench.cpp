#include <csignal>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BenchGame.h"
#include "bench/ResidentMemory.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

constexpr Seconds LongestLaunch = 60s;
/// Long enough for the lobby's pictures to load and its animations to end.
constexpr Seconds Settling = 8s;
constexpr std::string_view FirstFrame = "First frame drawn";

Path Program(std::string_view name) {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

/// A program of ours with a window, started with its log on a pipe to this one.
class Launch {
public:
    explicit Launch(std::vector<std::string> arguments) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
        child_ = ::fork();
        if (child_ == 0) {
            ::dup2(ends[1], STDERR_FILENO);
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            std::vector<char*> argv;
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(argv.front(), argv.data());
            ::_exit(127);
        }
        ::close(ends[1]);
        log_ = ends[0];
        if (child_ < 0) throw std::runtime_error("Cannot start " + arguments.front());
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// Asks it to quit as its window's close button would, and waits.
    ~Launch() {
        ::kill(child_, SIGTERM);
        const SystemClock clock;
        while (::waitpid(child_, nullptr, WNOHANG) == 0) {
            if (clock.Monotonic() > 10s) {
                ::kill(child_, SIGKILL);
                ::waitpid(child_, nullptr, 0);
                break;
            }
            Read(50ms);
        }
        ::close(log_);
    }

    /// Reads the log until a line holds `text`, and answers how long after the start that was.
    Seconds WaitFor(std::string_view text) {
        while (clock_.Monotonic() < LongestLaunch) {
            if (const auto end = lines_.find(text); end != std::string::npos) {
                lines_.erase(0, end + text.size());
                return found_;
            }
            if (!Read(1s) && ::waitpid(child_, nullptr, WNOHANG) != 0) break;
        }
        throw std::runtime_error(fmt::format("No \"{}\" in the log: {}", text, lines_.substr(0, 2000)));
    }

    /// Reads the log for that long, so that the program never waits on a full pipe.
    void Drain(Seconds time) {
        const Seconds until = clock_.Monotonic() + time;
        while (clock_.Monotonic() < until) Read(until - clock_.Monotonic());
    }

    /// The memory that it has resident, in MiB.
    double ResidentMiB() const { return quillon::ResidentMiB(std::to_string(child_)); }

private:
    bool Read(Seconds wait) {
        pollfd ready{.fd = log_, .events = POLLIN};
        if (::poll(&ready, 1, static_cast<int>(std::max(wait, Seconds::zero()) / 1ms)) <= 0) return false;
        std::array<char, 4096> block;
        const auto count = ::read(log_, block.data(), block.size());
        if (count <= 0) return false;
        found_ = clock_.Monotonic();
        lines_.append(block.data(), count);
        return true;
    }

    SystemClock clock_;
    pid_t child_ = -1;
    int log_ = -1;
    std::string lines_;
    Seconds found_{};
};

std::vector<std::string> Game(const Path& dataFolder) {
    return {Program("quillon"), "--verbose", "--data-dir", dataFolder};
}

std::vector<std::string> BareWindow() {
    return {Program("quillon-bare-window")};
}

/// Makes the data folder that of a player who has declined consent and finished the tutorial, so that the game
/// opens on the lobby.
void MakeReturningPlayer(const Path& dataFolder) {
    Driver driver({.application = Game::Identity(),
                   .dataFolder = dataFolder,
                   .headless = Engine::Headless{.now = SystemClock().UtcNow()}},
                  [](Container& container) {
                      BindStandInRoute(container, NavigationRoutes::TutorialGameplay);
                      container.Resolve<IPreferences>()->SetString(LocalConsentPlatform::AnswerKey,
                                                                   LocalConsentPlatform::Declined);
                  });
    const auto navigation = driver.GetContainer().Resolve<INavigation>();
    for (int frame = 0; navigation->GetCurrentWindow() != NavigationRoutes::TutorialGameplay; ++frame) {
        if (!driver.Step(1).empty() || frame > 3600) throw std::runtime_error("The first start-up failed");
    }
    const auto profile = driver.GetContainer().Resolve<IUserProfile>();
    GenericData data = profile->GetGenericData();
    data.isTutorialCompleted = true;
    profile->SetGenericData(data);
    driver.Step(60);
}

template <class Measure>
void NeedingADisplay(benchmark::State& state, Measure measure) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("Needs a display, such as xvfb-run's");
    try {
        measure();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// The real program's second launch, to its first picture on the screen, against a bare window's in the same run,
/// in turns. Needs a display. Budget: 1.5 times the bare window's.
void LaunchToFirstPicture(benchmark::State& state) {
    NeedingADisplay(state, [&] {
        const TempDir dataFolder;
        MakeReturningPlayer(dataFolder.Path());
        std::vector<double> bare, game;
        for ([[maybe_unused]] auto iteration : state) {
            bare.push_back(Launch(BareWindow()).WaitFor(FirstFrame).count());
            const double time = Launch(Game(dataFolder.Path())).WaitFor(FirstFrame).count();
            game.push_back(time);
            state.SetIterationTime(time);
        }
        const auto median = [](std::vector<double> times) {
            std::ranges::nth_element(times, times.begin() + times.size() / 2);
            return times[times.size() / 2];
        };
        state.counters["bare_window_ms"] = median(bare) * 1000;
        state.counters["game_ms"] = median(game) * 1000;
        state.counters["times_bare"] = median(game) / median(bare);
    });
}
BENCHMARK(LaunchToFirstPicture)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// The real program at rest in the lobby, against a bare window. Needs a display. Budget: 45 MiB more.
void LobbyMemory(benchmark::State& state) {
    NeedingADisplay(state, [&] {
        const TempDir dataFolder;
        MakeReturningPlayer(dataFolder.Path());
        for ([[maybe_unused]] auto iteration : state) {
            Launch bare(BareWindow());
            bare.WaitFor(FirstFrame);
            bare.Drain(2s);
            Launch game(Game(dataFolder.Path()));
            game.WaitFor(NavigationRoutes::LobbyScene.ToString() + " opened!");
            game.Drain(Settling);
            const double bareMiB = bare.ResidentMiB();
            const double lobbyMiB = game.ResidentMiB();
            state.counters["bare_window_mib"] = bareMiB;
            state.counters["lobby_mib"] = lobbyMiB;
            state.counters["over_bare_mib"] = lobbyMiB - bareMiB;
        }
    });
}
BENCHMARK(LobbyMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon
