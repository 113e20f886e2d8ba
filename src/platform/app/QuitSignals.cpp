#include "platform/app/QuitSignals.h"

namespace platform {
namespace {
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int signal) {
    quitSignal = signal;
}
}  // namespace

QuitSignals::QuitSignals() {
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Once answered the handler is the default again: a second signal ends a program that no
    // longer runs its frames.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
    // A shell starts background jobs with SIGINT ignored; they keep ignoring it.
    if (previousInt_.sa_handler == SIG_IGN)
        sigaction(SIGINT, &previousInt_, nullptr);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

bool QuitSignals::received() const {
    return quitSignal != 0;
}

}  // namespace platform
