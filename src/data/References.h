#pragma once
// Which column of which table refers to which material: the one description
// of the catalog's references that the delete checks, the where-used view and
// the delete dialog's named referrers all read.
//
// References between materials are plain integer columns of MATERIAL, and the
// same column means different things in different categories: ID_USILITEL is
// a profile's reinforcement, a lock's left counterpart and a cost item's kind
// of value; ID_SHTAPIK is a fill's glazing bead and a sash's type. A column
// refers to a material only together with the referring row's category; in
// the other categories it holds a code (or nothing), never a key.

#include <QString>

class DataSet;
class QObject;

#include <span>

namespace refs {

// A column of MATERIAL that, in rows of one category, holds another material's key.
struct MaterialReference {
    int category;          // ID_KATEGOR of the referring row
    const char* column;    // the column holding the key
    int meaningTerm;       // what the referred material is to that row (term)
    const char* ownCheck;  // the delete mode whose own check covers it ("" none)
};

// A column that, in rows of one category, holds a code and never a key.
struct CodeColumn {
    int category;
    const char* column;
};

std::span<const MaterialReference> materialReferences();

// Columns of the other tables that hold a material's key.
struct TableColumn {
    const char* table;
    const char* column;
};
inline constexpr TableColumn kAttachmentOwner{"DOP_MAT", "ID_MATERIAL"};  // owns the attachment
inline constexpr TableColumn kAttachedMaterial{"DOP_MAT", "ID_MAT_DOPOL"}; // is attached, with a quantity
inline constexpr TableColumn kRangeFitting{"DIAPAZON_OTKR", "ID_MATERIAL"}; // the fitting of an opening range
inline constexpr TableColumn kConsoleMaterial{"CONSOLE", "ID_MATERIAL"};  // chosen for a console position

// A fitting's producer: a row of PROIZVODIT_OTKR, in rows of category 13 only
// (a cost item keeps its basis in the same column).
inline constexpr int kFittingCategory = 13;
inline constexpr const char* kProducerColumn = "ID_PROIZVODIT_OTKR";
std::span<const CodeColumn> codeColumns();

// Whether the column holds a material's key in rows of the category.
bool holdsKey(int category, const QString& column);

// The term naming a category (its menu caption); 0 for a code without one.
int categoryTerm(int category);

// Places outside MATERIAL's own columns, as the where-used rows mark them.
enum Place {
    kAttachment = -1,   // DOP_MAT: attached to an owner with a quantity
    kConsole = -2,      // CONSOLE: one of the three console positions
};

// One statement that lists everything referring to the material:
//   ID_MATERIAL  the referring material (for a console position: its number 1 to 3)
//   ID_KATEGOR   the referring material's category (49 for a console position)
//   NAME_MAT     its name
//   REF_PLACE    the index of the material reference, or a Place
//   KOLVO        the quantity of an attachment or a console position, else null
// ordered by category and name. The same rows the delete checks look for.
QString whereUsedStatement(qint64 key);

// A list of everything that refers to one material, over the connection:
// the statement's columns plus name_kategor (the referring category's
// caption), name_ref (the referring material's name, or the console
// position's) and name_use (what the material is to it), in the current
// language. setWhereUsedKey() chooses the material; open() reads the rows.
DataSet* makeWhereUsedList(const QString& connectionName, QObject* parent);
void setWhereUsedKey(DataSet& list, qint64 key);

// The text of a where-used row's meaning ("Reinforcement", "Close joint",
// "Counterpart left", "In addition to", a console position's name).
QString placeText(int place, qint64 referrer);

} // namespace refs
