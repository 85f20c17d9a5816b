#pragma once
// SIGTERM (logging out, a service manager, kill) and SIGINT end the program in
// order: every change is committed already, so the event loop ends, the
// windows and the data module go (detaching from the catalog), the client
// library is shut down, and the settings are not written, as after a close
// that was not confirmed.
//
// The Firebird client installs its own handlers for both signals at its first
// attach and would shut itself down from a thread of its own while the
// program goes on with a dead connection (or unloads under the exit handlers).
// install() takes the signals back and vetoes the library's signal shutdown;
// call it at start and again once the catalog is attached.

#include <functional>

namespace sig {

void install();

// True once SIGTERM or SIGINT arrived.
bool quitRequested();

// Runs on the GUI thread when a signal arrived (by default: leave the event loops).
void setOnQuit(std::function<void()> onQuit);

} // namespace sig
