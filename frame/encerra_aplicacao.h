#pragma once

namespace quelt::frame {

// "Logoff na aplicação": ends the host application of this session, and
// nothing else (never another process of the same program: on a shared
// terminal server those are other operators' sessions).
//
// The host is asked the Unix way, with SIGTERM sent to this process only.
// A host that handles SIGTERM ends in its own way (quelt-host ends at once
// with exit code 0); one that keeps the default ends there; one that
// ignores SIGTERM cannot be asked, and the process ends at once. Whatever
// transaction was open is rolled back by the server when the session goes,
// so save what must stay before calling this.
//
// Returns only when the host took the request and ends on its own.
void EncerraAplicacao();

} // namespace quelt::frame
