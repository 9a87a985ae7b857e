/*
 * Encrypts and decrypts cached files, with a password that is either given or derived from the
 * file's place under the data root. Writing and reading turn exceptions into result fields and log
 * lines, while IsFileExists lets them through. StoredName completes file names and WithExtension
 * completes passwords, so a file written as "abc" opens as "abc.enc".
 */
#include "game/Antifraud/src/Feature/EncryptedFilesHandler.h"

#include "engine/core/Log.h"
#include "engine/storage/crypto/Crypto.h"

namespace quillon {
namespace {

constexpr std::string_view Extension = ".enc";
constexpr std::string_view LogPrefix = "[EncryptedFile] ";

// Appends to the name itself: "abc" becomes "abc.enc", while "c.txt" keeps its own extension.
Path StoredName(Path path) {
    if (!path.has_extension()) path += Extension;
    return path;
}

std::string WithExtension(std::string password) {
    if (password.find(Extension) == std::string::npos) password += Extension;
    return password;
}

}  // namespace

std::string EncryptedFilesHandler::EncryptedFileExtension() const {
    return std::string(Extension);
}

EncryptedFileWrite EncryptedFilesHandler::WriteEncryptedFile(const Path& filePath, std::string_view content,
                                                             std::string_view password) {
    try {
        const Path file = StoredName(filePath);
        // The derived password is a temporary that a string_view points to. It lives until the end
        // of this statement, so do not pull the choice out into a view variable.
        files_->Write(file, Encrypt(content, password.empty() ? WithExtension(PlaceOf(filePath)) : password));
        log::Info("Cached data successfully saved to: {}", file.string());
        return {.written = true};
    } catch (const FileError& error) {
        log::Error("{0}Error {1} occured while writing file: {2}.", LogPrefix, error.what(), filePath.string());
        return {.error = error.Code()};
    } catch (const std::exception& error) {
        log::Error("{}An error occurred while writing the file: {}. Exception message: {}", LogPrefix,
                   filePath.string(), error.what());
    }
    // Failures other than FileError end here, with no error number.
    return {};
}

EncryptedFileContent EncryptedFilesHandler::ReadEncryptedFile(const Path& filePath, std::string_view password) {
    try {
        const auto sealed = files_->Read(StoredName(filePath));
        if (!sealed) return {};
        // Unlike writing, this adds no extension to the derived password, so a file written as
        // "abc" must be read as "abc.enc".
        auto text = Decrypt(*sealed, password.empty() ? PlaceOf(filePath) : password);
        if (text) {
            log::Info("Cached data successfully read: {}", *text);
        } else {
            log::Warning("{}Cheater detected! Punish him...", LogPrefix);
        }
        return {.text = std::move(text)};
    } catch (const FileError&) {
        log::Error("{}Error occured while reading file: {}.", LogPrefix, filePath.string());
    } catch (const std::exception& error) {
        log::Error("{} An error occurred while reading the file: {}. Exception message: {}", LogPrefix,
                   filePath.string(), error.what());
    }
    // Both catches lead here, so an exception of either kind counts as a disk failure, which tells
    // the migrator to leave the file alone.
    return {.ioError = true};
}

bool EncryptedFilesHandler::IsFileExists(const Path& filePath, std::string_view) {
    return files_->FileExists(StoredName(filePath));
}

std::string EncryptedFilesHandler::GenerateFilePassword(std::string_view fileName) const {
    // With nobody signed in the user id is empty, and the password comes from the file name alone.
    return WithExtension(userIdHolder_->UserId().value_or("").append(fileName));
}

// Relative, so that the files of a data folder that has moved still open.
std::string EncryptedFilesHandler::PlaceOf(const Path& filePath) const {
    return filePath.lexically_normal().lexically_proximate(root_);
}

}  // namespace quillon
