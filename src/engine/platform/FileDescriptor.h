#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include <unistd.h>

namespace keld {

/// Throws the system's last error, named by `what`, when a call has answered a negative number.
template <class Result>
Result CheckSystemCall(Result result, const std::string& what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

/// Owns an open file or socket.
class FileDescriptor {
public:
    /// Takes the result of the call that opened it; throws when that call failed.
    FileDescriptor(int descriptor, const std::string& what) : mDescriptor(CheckSystemCall(descriptor, what)) {}
    ~FileDescriptor() { close(mDescriptor); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return mDescriptor; }

private:
    int mDescriptor;
};

}  // namespace keld
