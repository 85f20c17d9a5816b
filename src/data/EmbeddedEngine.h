#pragma once
// Firebird's embedded engine keeps its lock files in /tmp/firebird, which only
// root and the firebird group may write. Unless FIREBIRD_LOCK names a folder
// already, give this process a private one: the engine locks each database
// file itself, so two processes never open one catalog at the same time
// whatever their lock folders.

namespace fb {

// Call before the first connection of the process; later calls do nothing.
void prepareEmbeddedEngine();

} // namespace fb
