#pragma once
// What each current code shows in the main window: the caption term, the
// column captions of its lists (with or without the unit suffix), the frame in
// front and, for the shared lists, the category their statement selects.

#include <QString>

#include <vector>

class DataSet;
class ListFrame;
class TDataMod;
class TfrmMain;

namespace app {

// One column caption: a field of a list and its term; `unit` adds the unit suffix.
struct Caption {
    DataSet* TDataMod::*list;
    const char* field;
    int term;
    bool unit = false;
};

// What a current code shows.
struct CategoryView {
    int code;
    int captionTerm;
    std::vector<Caption> captions;
    ListFrame* (*frame)(TfrmMain&);
    // The shared list whose statement names the category (0: the list has its own).
    DataSet* TDataMod::*statementList = nullptr;
    int statementCategory = 0;
};

const std::vector<CategoryView>& categoryViews();
// The view of a current code; null for codes without one.
const CategoryView* categoryView(int code);
// Captions of the fittings view (its lists are prepared by its own menu item).
const std::vector<Caption>& fittingsCaptions();
// The caption of a length: the term, ", " and the unit; null while the unit
// system is unknown (the caption then keeps what it had).
QString lengthCaption(int term);
// Sets the display labels of the lists named by the captions.
void applyCaptions(TDataMod& data, const std::vector<Caption>& captions);

} // namespace app
