#include "engine/net/StaticSite.h"

#include <optional>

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

const char* ContentType(const std::filesystem::path& path) {
    const auto extension = path.extension();
    if (extension == ".json") return "application/json";
    if (extension == ".gz") return "application/gzip";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

HttpHandler StaticSite(std::filesystem::path root) {
    return [root = std::move(root)](const HostRequest& request) -> HttpResponse {
        if (request.method == HttpMethod::Post) return {.status = 405};
        if (request.path.find('\0') != std::string::npos) return {.status = 404};

        const FileDescriptor file(OpenBelow(root, request.path));
        struct stat facts{};
        if (!file.IsOpen() || fstat(file.Number(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {.status = 404};

        auto bytes = facts.st_size <= LargestFile ? ReadWhole(file, facts.st_size) : std::nullopt;
        if (!bytes) return {.status = 500};
        HttpResponse response{.body = std::move(*bytes)};
        response.headers.Set("Content-Type", ContentType(request.path));
        return response;
    };
}

}  // namespace quillon
