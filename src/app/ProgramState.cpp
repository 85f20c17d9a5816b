/*
 * Holds the single program state, made on first use; resetState restores defaults.
 */
#include "app/ProgramState.h"

namespace prog {

State& state()
{
    static State s;
    return s;
}

void resetState()
{
    state() = State{};
}

} // namespace prog
