#include "host/Heap.h"

// Any header of the C library tells which it is.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quellory::Heap {
namespace {

constexpr int LARGEST_ON_THE_HEAP = 128 << 10;
/// What the heap may hold free at its top before it gives memory back.
constexpr int KEPT_FREE_BYTES = 64 << 20;

} // namespace

void keepPicturesOff() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGEST_ON_THE_HEAP);
#endif
}

void keepWhatFramesLetGo() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_BYTES);
#endif
}

void giveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace quellory::Heap
