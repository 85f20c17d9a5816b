#pragma once
// Firebird's embedded engine keeps its lock files in /tmp/firebird, which only
// root and the firebird group may write. Unless FIREBIRD_LOCK names a folder
// already, give this process a private one: the engine locks each database
// file itself, so two processes never open one catalog at the same time
// whatever their lock folders.
//
// The folder is named after the process id, so that a later start can remove
// the folders of processes that did not end in order (killed, crashed). It is
// not removed by a static object at exit: the client library's own exit
// handlers detach the engine after those run, and an engine whose lock folder
// is gone spins on its monitor file for ever.

#include <QString>

namespace fb {

// Call before the first connection of the process; later calls do nothing.
// Removes the private lock folders of processes that are gone.
void prepareEmbeddedEngine();

// The end of the program: shuts the client library down (it closes any
// connection still open) and only then removes this process's private lock
// folder. Runs once; later calls do nothing.
void shutDownEmbeddedEngine();

// Removes, in `folder`, the private lock folders whose process is gone; the
// number removed.
int removeStaleLockFolders(const QString& folder);

// The name of a private lock folder of the process with this id.
QString lockFolderPrefix(qint64 processId);

} // namespace fb
