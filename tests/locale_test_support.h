#pragma once
// Running a test under a user's locale. Every Qt host calls setlocale(LC_ALL, ""), so the
// library and the tools run under whatever the user chose; a machine without the locale gets it
// generated into a private folder (LOCPATH) from the system's locale sources. A locale that
// cannot be had either way is reported with the reason, so the test skips saying why.

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace bv3::test {

// Sets LC_ALL to name (such as "tr_TR.UTF-8") and returns nothing, or returns why it could not.
inline std::optional<std::string> useLocale(const std::string& name) {
    // The C library remembers a locale it did not find, for the life of the process: whether
    // the system has it is asked in a child, so that a locale made below is still taken here.
    static std::map<std::string, bool> installed;
    if (!installed.contains(name)) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(std::setlocale(LC_ALL, name.c_str()) != nullptr ? 0 : 1);
        }
        int status = 1;
        installed[name] = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                          WEXITSTATUS(status) == 0;
    }
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bv3-locales-" + std::to_string(::getpid()));
    if (installed[name] || std::filesystem::exists(folder / name)) {
        if (std::setlocale(LC_ALL, name.c_str()) != nullptr) {
            return std::nullopt;
        }
    }
    // "tr_TR.ISO-8859-9": the language part and the character set localedef takes.
    const auto dot = name.find('.');
    const std::string source = name.substr(0, dot);
    const std::string charset = dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
    std::filesystem::create_directories(folder);
    const std::string command = "localedef -i " + source + " -f " + charset + " '" + (folder / name).string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / name)) {
        return "the locale " + name + " is not installed and localedef could not make it (no locale sources?)";
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
        return "the locale " + name + " was made but the C library does not take it";
    }
    return std::nullopt;
}

// Puts the "C" locale back when the test ends, whatever it did.
class LocaleScope {
public:
    LocaleScope() = default;
    ~LocaleScope() { std::setlocale(LC_ALL, "C"); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

}  // namespace bv3::test
