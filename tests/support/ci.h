#pragma once

// Whether the tests run in continuous integration, as CI set (CI=true, as
// the hosted runners set it) says: there a test that cannot run fails
// rather than skips, since a skip there would pass a build untested.

#include <cstdlib>
#include <cstring>

inline bool inContinuousIntegration()
{
    const char* const value = std::getenv("CI");
    return value != nullptr && *value != '\0' && std::strcmp(value, "false") != 0 &&
           std::strcmp(value, "0") != 0;
}
