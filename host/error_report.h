#pragma once

namespace quelt::host {

// The host's errors: each on standard error as "quelt-host: ..." and kept,
// so that a host started from the desktop menu, whose standard error nobody
// reads, can show them in a dialog before it ends.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Shows the errors reported so far in one error dialog (the application
// object is made when the module left none). Nothing when there were none
// or no display is there to show them on.
void ShowReportedErrors(int& argc, char** argv);

} // namespace quelt::host
