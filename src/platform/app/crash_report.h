#pragma once

namespace ember {

// From now on, a fatal signal or an exception that nothing catches leaves a line on standard error, and the process
// then ends as it would have without it, with its core dump and its exit status. A save is never half written, so the
// line can say that the last one stands.
void ReportCrashes();

}  // namespace ember
