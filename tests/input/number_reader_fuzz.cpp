// The fuzz target of the number reader: every input is read as standard
// input and as an argument list, and what the reader makes of it is set
// beside the model. A divergence is reported and aborts, so that libFuzzer
// keeps the input that shows it. NUMBER_READER_ROUTE=stdin or =arguments
// fuzzes one route alone; both are taken by default.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/number_reader_model.h"

namespace {

enum class Route { Both, StandardInput, Arguments };

Route route()
{
    static const Route chosen = [] {
        const char* name = std::getenv("NUMBER_READER_ROUTE");
        if (name == nullptr || *name == '\0') {
            return Route::Both;
        }
        if (std::strcmp(name, "stdin") == 0) {
            return Route::StandardInput;
        }
        if (std::strcmp(name, "arguments") == 0) {
            return Route::Arguments;
        }
        std::fprintf(stderr, "NUMBER_READER_ROUTE is stdin or arguments, not %s\n", name);
        std::exit(2);
    }();
    return chosen;
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string fault;
    if (route() != Route::Arguments) {
        fault = model::streamDivergence(data, size);
    }
    if (fault.empty() && route() != Route::StandardInput) {
        fault = model::argumentsDivergence(data, size);
    }
    if (!fault.empty()) {
        std::fprintf(
            stderr, "the reader and its model differ on %zu bytes\n%s\n", size, fault.c_str());
        std::abort();
    }
    return 0;
}
