/*
 * Asks glibc to release free heap memory; without glibc, does nothing.
 */
#include "platform/core/memory.h"

#include <malloc.h>

namespace ember {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace ember
