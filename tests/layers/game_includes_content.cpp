// Must not compile: the rules never reach into the content that assembles them.
#include "content/content.h"
