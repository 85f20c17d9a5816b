/*
 * Hands out the one program-wide set of window references, made on first call.
 */
#include "app/Windows.h"

namespace app {

Windows& windows()
{
    static Windows references;
    return references;
}

} // namespace app
