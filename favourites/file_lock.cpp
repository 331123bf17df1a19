#include "favourites/file_system.h"

// What a lock is whatever holds it: taking and dropping it is each
// platform's (posix_file_system.cpp, windows_file_system.cpp).
namespace velmora::files {

FileLock::FileLock(FileLock &&other) noexcept
    : m_handle(other.m_handle)
{
    other.m_handle = -1;
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_handle = other.m_handle;
        other.m_handle = -1;
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

bool FileLock::held() const
{
    return m_handle != -1;
}

}  // namespace velmora::files
