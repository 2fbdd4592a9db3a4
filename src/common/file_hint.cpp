#include "common/file_hint.h"

#include "common/quote.h"

#include <cstdio>
#include <cstring>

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

} // namespace

void hintAtAFileName(const char* arg, char* message, std::size_t room, bool letters)
{
    struct stat status {};
    if (stat(arg, &status) != 0 || S_ISDIR(status.st_mode)) {
        return;
    }
    const NameForm form = shellForm(arg);
    if (form == NameForm::none) {
        return;
    }
    const char* const quote = form == NameForm::quoted ? "'" : "";
    const std::size_t used = std::strlen(message);
    std::snprintf(message + used,
                  room - used,
                  "; to read %s from a file, use insertion-sort-trace%s < %s%s%s",
                  letters ? "letters" : "numbers",
                  letters ? " --letters" : "",
                  quote,
                  arg,
                  quote);
}
