#pragma once

namespace quelt::host {

// Runs the application's event loop for windows shown without waiting (the
// module's modeless lists) until none of the application's windows is
// visible any more; returns at once when none is visible to begin with.
//
// Closing a list hides it (the module keeps it until LibExit), and a list
// is owned by the module's hidden owner window, so Qt's "quit on last window
// closed" never sees it go: the host watches for itself.
void RunUntilNoWindowIsVisible();

} // namespace quelt::host
