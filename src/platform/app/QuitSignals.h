#pragma once
// SIGTERM and SIGINT as a request to quit: while a QuitSignals lives, either signal only sets a
// flag that the frame loop reads, so the program ends after the frame as when the window is
// closed (the store closed with its pending writes, the data folder's lock let go, exit code 0).
// A second signal of the same kind, sent while the first is still being answered, ends the
// program the default way. The handlers in place before are put back when it goes.
#include <csignal>

namespace platform {

class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // A signal came since the handlers were put in place.
    bool received() const;

  private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace platform
