#include "common/file_hint.h"

#include "common/quote.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include <sys/stat.h>

namespace {

enum class NameForm { none, bare, quoted };

NameForm shellForm(const char* name)
{
    constexpr std::size_t longest = 120;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > longest) {
        return NameForm::none;
    }
    const auto size = static_cast<long long>(length);
    if (isShellWord(name, size)) {
        return NameForm::bare;
    }
    if (std::strchr(name, '\'') != nullptr || !showsAsItIs(name, size)) {
        return NameForm::none;
    }
    return NameForm::quoted;
}

// Whether two texts are the same but for the case of ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The endings of the files a list of numbers or letters is kept in.
constexpr std::string_view listFileEndings[] = {
    "csv",
    "tsv",
    "txt",
    "text",
    "dat",
    "data",
    "in",
    "lst",
    "list",
    "log",
    "json",
    "xls",
    "xlsx",
    "ods",
};

// Whether a name that names nothing reads as a file's all the same: it ends
// in a dot and the ending of a list's file ("scores.csv"), or holds a
// slash and a letter or a dot ("data/scores", "./nums"; not "3/4").
bool looksLikeAFileName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        // Cut without substr, which may throw and so needs the C++ runtime.
        const std::string_view ending{name.data() + dot + 1, name.size() - dot - 1};
        if (std::any_of(
                std::begin(listFileEndings),
                std::end(listFileEndings),
                [ending](std::string_view known) { return sameIgnoringCase(ending, known); })) {
            return true;
        }
    }
    const bool letterOrDot = std::any_of(name.begin(), name.end(), [](char c) {
        return c == '.' || std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    return name.find('/') != std::string_view::npos && letterOrDot;
}

// What the file hint says is done with one: "numbers ... insertion-sort-trace".
struct Reading {
    const char* keys;
    const char* option;
};

Reading readingOf(bool letters)
{
    return letters ? Reading{"letters", " --letters"} : Reading{"numbers", ""};
}

} // namespace

void hintAtAFileName(const char* arg, char* message, std::size_t room, bool letters)
{
    struct stat status {};
    const bool found = stat(arg, &status) == 0;
    const bool missing = !found && (errno == ENOENT || errno == ENOTDIR);
    if (found ? S_ISDIR(status.st_mode) : !(missing && looksLikeAFileName(arg))) {
        return;
    }
    const NameForm form = shellForm(arg);
    if (form == NameForm::none) {
        return;
    }
    const char* const quote = form == NameForm::quoted ? "'" : "";
    const Reading reading = readingOf(letters);
    const std::size_t used = std::strlen(message);
    if (found) {
        std::snprintf(message + used,
                      room - used,
                      "; to read %s from a file, use insertion-sort-trace%s < %s%s%s",
                      reading.keys,
                      reading.option,
                      quote,
                      arg,
                      quote);
        return;
    }
    std::snprintf(message + used,
                  room - used,
                  "; %s%s%s: no such file (to read %s from a file, use insertion-sort-trace%s < "
                  "FILE)",
                  quote,
                  arg,
                  quote,
                  reading.keys,
                  reading.option);
}
