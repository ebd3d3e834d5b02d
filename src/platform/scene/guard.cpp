/*
 * Logs a caught exception, naming the component when there is one. The bare rethrow recovers its
 * text, so call this only from inside a catch block.
 */
#include "platform/scene/guard.h"

#include "platform/core/log.h"
#include "platform/scene/entity.h"

namespace ember {

void ReportFailure(const Component* component, const char* during) {
    try {
        throw;
    } catch (const std::exception& error) {
        if (component)
            Log::Error("{} of {} on \"{}\": {}", during, TypeName(*component), component->GetEntity().Path(),
                       error.what());
        else
            Log::Error("{}: {}", during, error.what());
    }
}

}  // namespace ember
