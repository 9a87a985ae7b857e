#include "engine/net/StaticSite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/FileDescriptor.h"

namespace quillon {
namespace {

constexpr off_t LargestFile = off_t{256} << 20U;

/// Goes down one name at a time, so that no link can be slipped in between a check and the opening.
int OpenBelow(const std::filesystem::path& root, const std::filesystem::path& path) {
    int opened = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const auto& name : path.relative_path()) {
        const FileDescriptor folder(opened);
        if (!folder.IsOpen() || name.native().starts_with('.')) return -1;
        // Without O_NONBLOCK, opening a pipe would wait for its writer.
        opened = openat(folder.Number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    return opened;
}

std::optional<std::string> ReadWhole(const FileDescriptor& file, off_t size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// The files that answers are sending, each held once however many readers take it at a time, and let go with the
/// last of them. A file is known by its identity, size and times, so one that was replaced or changed is read anew.
class HeldFiles {
public:
    /// The whole file, or nothing when it could not be read.
    std::optional<HttpBody> Read(const FileDescriptor& file, const struct stat& facts) {
        const Key key{facts.st_dev, facts.st_ino, facts.st_size, Nanoseconds(facts.st_mtim),
                      Nanoseconds(facts.st_ctim)};
        if (auto held = Find(key)) return HttpBody::Shared(std::move(held));
        // Read with no lock held, so that the other files are served meanwhile. Readers that come together may each
        // read it, but only the first copy is kept and sent.
        auto bytes = ReadWhole(file, facts.st_size);
        if (!bytes) return std::nullopt;
        return HttpBody::Shared(Keep(key, std::make_shared<const std::string>(std::move(*bytes))));
    }

private:
    using Key = std::tuple<dev_t, ino_t, off_t, std::int64_t, std::int64_t>;
    using Bytes = std::shared_ptr<const std::string>;

    Bytes Find(const Key& key) {
        const std::scoped_lock lock(mutex_);
        const auto found = held_.find(key);
        return found == held_.end() ? nullptr : found->second.lock();
    }

    Bytes Keep(const Key& key, Bytes bytes) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
        auto& kept = held_[key];
        if (auto earlier = kept.lock()) return earlier;
        kept = bytes;
        return bytes;
    }

    std::mutex mutex_;
    std::map<Key, std::weak_ptr<const std::string>> held_;
};

const char* ContentType(const std::filesystem::path& path) {
    const auto extension = path.extension();
    if (extension == ".json") return "application/json";
    if (extension == ".gz") return "application/gzip";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

HttpHandler StaticSite(std::filesystem::path root) {
    return [root = std::move(root), held = std::make_shared<HeldFiles>()](const HostRequest& request) -> HttpResponse {
        if (request.method == HttpMethod::Post) return {.status = 405};
        if (request.path.find('\0') != std::string::npos) return {.status = 404};

        const FileDescriptor file(OpenBelow(root, request.path));
        struct stat facts{};
        if (!file.IsOpen() || fstat(file.Number(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {.status = 404};

        auto bytes = facts.st_size <= LargestFile ? held->Read(file, facts) : std::nullopt;
        if (!bytes) return {.status = 500};
        HttpResponse response{.body = std::move(*bytes)};
        response.headers.Set("Content-Type", ContentType(request.path));
        return response;
    };
}

}  // namespace quillon
