#pragma once

#include "engine/shell/IApplication.h"

namespace quillon {

/// Keeps what game code asks of the program, for the loop that runs it, and tells game code what that loop hears.
class Application final : public IApplication {
public:
    struct Info {
        std::string identifier;
        std::string version;
        std::string title;
        std::string locale = "en";
        std::optional<std::string> launchLink;
    };

    Application(Info info, std::filesystem::path persistentDataPath)
        : info_(std::move(info)), persistentDataPath_(std::move(persistentDataPath)) {}

    std::string Identifier() const override { return info_.identifier; }
    std::string Version() const override { return info_.version; }
    std::optional<std::string> LaunchLink() const override { return info_.launchLink; }
    std::filesystem::path PersistentDataPath() const override { return persistentDataPath_; }
    std::string SystemLocale() const override { return info_.locale; }

    void Quit() override { quitting_ = true; }
    void OpenUrl(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetScreenSleepAllowed(bool allowed) override { screenSleepAllowed_ = allowed; }

    const std::string& Title() const { return info_.title; }
    bool IsQuitting() const { return quitting_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    bool IsScreenSleepAllowed() const { return screenSleepAllowed_; }
    bool IsPaused() const { return paused_; }

    // These two raise their event only on a change, and log what a listener throws.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// An address that is safe to open. Only a window's loop does open it.
    Event<std::string> OnOpenUrl;

private:
    Info info_;
    std::filesystem::path persistentDataPath_;
    int targetFrameRate_ = 60;
    bool screenSleepAllowed_ = true;
    bool focused_ = true;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace quillon
