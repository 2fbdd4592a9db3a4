#include "core/pass_replay.h"

#include <cstddef>
#include <cstring>

void replayPass(int* a, const Pass& p)
{
    const int key = a[p.i];
    std::memmove(a + p.j + 1, a + p.j, static_cast<std::size_t>(p.i - p.j) * sizeof *a);
    a[p.j] = key;
}

void undoPass(int* a, const Pass& p)
{
    const int key = a[p.j];
    std::memmove(a + p.j, a + p.j + 1, static_cast<std::size_t>(p.i - p.j) * sizeof *a);
    a[p.i] = key;
}
