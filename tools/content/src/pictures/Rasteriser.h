#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace quillon {

struct Drawing {
    std::string png;
    std::string fileName;  ///< By which a later SVG of the same rasteriser can show it.
};

/// Draws SVG pictures with rsvg-convert, and keeps them in a folder of its own so that none is drawn twice.
class Rasteriser {
public:
    struct Request {
        std::string name;            ///< Differs between the requests of one run.
        std::filesystem::path file;  ///< Blamed if the picture can't be drawn.
        std::string_view svg;
        int width = 0;
        std::string_view style;  ///< CSS that overrides the picture's attributes.
    };

    explicit Rasteriser(const std::filesystem::path& folder);

    /// May be called from several threads.
    Drawing Draw(const Request& request);

    /// Deletes the drawings of earlier runs that this one has not asked for.
    void DropUnused();

    /// How many requests the folder could not answer.
    int DrawnCount() const { return drawnCount_; }

private:
    std::string Convert(const Request& request) const;

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::set<std::filesystem::path> used_;
    std::atomic<int> drawnCount_ = 0;
};

}  // namespace quillon
