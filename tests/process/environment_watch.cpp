// Loaded into the program with LD_PRELOAD by the process tests: writes down every change of the
// process's environment (setenv, unsetenv, putenv, clearenv), a line "NAME THREADS" for each,
// with the number of threads the process had as it changed, to the file that
// MERROWBY_ENVIRONMENT_LOG names. A change while other threads run may race their getenv.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char logPath[4096];

__attribute__((constructor)) void findTheLog()
{
    if (const char* path = std::getenv("MERROWBY_ENVIRONMENT_LOG"))
        std::snprintf(logPath, sizeof logPath, "%s", path);
}

int threads()
{
    char status[4096];
    const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return -1;
    const ssize_t length = ::read(file, status, sizeof status - 1);
    ::close(file);
    if (length <= 0)
        return -1;
    status[length] = '\0';
    const char* line = std::strstr(status, "\nThreads:");
    return line ? std::atoi(line + std::strlen("\nThreads:")) : -1;
}

void note(const char* name, std::size_t length)
{
    if (!logPath[0])
        return;
    char line[512];
    const int size = std::snprintf(line, sizeof line, "%.*s %d\n", static_cast<int>(length), name, threads());
    if (size <= 0 || size >= static_cast<int>(sizeof line))
        return;
    const int file = ::open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    [[maybe_unused]] const auto written = ::write(file, line, static_cast<std::size_t>(size));
    ::close(file);
}

template <typename Function>
Function* real(const char* symbol)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite) noexcept
{
    note(name, std::strlen(name));
    static auto* next = real<int(const char*, const char*, int)>("setenv");
    return next(name, value, overwrite);
}

int unsetenv(const char* name) noexcept
{
    note(name, std::strlen(name));
    static auto* next = real<int(const char*)>("unsetenv");
    return next(name);
}

int putenv(char* assignment) noexcept
{
    note(assignment, std::strcspn(assignment, "="));
    static auto* next = real<int(char*)>("putenv");
    return next(assignment);
}

int clearenv() noexcept
{
    note("*", 1);
    static auto* next = real<int()>("clearenv");
    return next();
}
}
