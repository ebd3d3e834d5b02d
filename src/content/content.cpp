#include "content/content.h"

namespace ember {

void RegisterContent() {}

}  // namespace ember
