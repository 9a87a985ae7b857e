/*
 * Takes over the number that `open` returns, negative on failure, and closes it once; copying is
 * deleted because two owners would close it twice.
 */
#pragma once

#include <unistd.h>

namespace quillon {

/// Closes an open file when it dies.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) ::close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace quillon
