#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/IFileSystem.h"

namespace quillon {

/// What came of reading an encrypted file.
struct EncryptedFileContent {
    /// Nothing when the file is absent, tampered with or unreadable.
    std::optional<std::string> text;
    /// The disk would not give the file. It may be sound, so it must be kept.
    bool ioError = false;
};

/// What came of writing an encrypted file.
struct EncryptedFileWrite {
    bool written = false;
    /// Why it was not: the system's error number, or 0 when the disk gave none.
    int error = 0;

    explicit operator bool() const { return written; }
};

/// The way to every file that the game caches on the device.
///
/// A path with no extension means the file with `EncryptedFileExtension` added: its stored name. With an empty
/// password, the file's place in the data folder stands in for one; such a file is read by its stored name.
class IEncryptedFilesHandler {
public:
    virtual ~IEncryptedFilesHandler() = default;

    /// With its dot.
    virtual std::string EncryptedFileExtension() const = 0;

    /// Makes missing folders. A failure is logged, leaves the file as it was, and says why.
    virtual EncryptedFileWrite WriteEncryptedFile(const Path& filePath, std::string_view content,
                                                  std::string_view password = {}) = 0;

    /// Logs a failure, and neither throws nor deletes.
    virtual EncryptedFileContent ReadEncryptedFile(const Path& filePath, std::string_view password = {}) = 0;

    /// The password makes no difference. Throws `FileError` when the disk will not tell: a wrong no would get the
    /// file overwritten.
    virtual bool IsFileExists(const Path& filePath, std::string_view password = {}) = 0;

    /// A password that ties the file to the player who is signed in now, if there is one.
    virtual std::string GenerateFilePassword(std::string_view fileName) const = 0;
};

}  // namespace quillon
