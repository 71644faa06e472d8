/*
 * Flushes stdio first, since neither _exit nor a default SIGTERM does, then signals its own
 * process or exits directly.
 */
#include "frame/encerra_aplicacao.h"

#include <csignal>
#include <cstdio>
#include <signal.h>
#include <unistd.h>

namespace quelt::frame {

void EncerraAplicacao()
{
    std::fflush(nullptr);
    struct sigaction atual {};
    if (::sigaction(SIGTERM, nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN)
        ::_exit(0);
    if (::kill(::getpid(), SIGTERM) != 0)
        ::_exit(0);
}

} // namespace quelt::frame
