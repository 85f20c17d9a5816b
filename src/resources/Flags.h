#pragma once
// The 16 x 16 national flags of the language menu, drawn once.

#include <QIcon>

namespace flags {

// The flag of a language index (1 English, 2 Russian, 3 Bulgarian, 4 Turkish,
// 5 German, 7 Ukrainian, 8 Swedish, 10 Dutch, 11 French); empty for others.
QIcon flag(int language);

} // namespace flags
