/*
 * Gathers pointers to every window and the data module into one shared record, reached through
 * windows(), so any code can find another window without having it passed along. Only forward
 * declarations are needed because the record holds pointers and never uses the types themselves.
 * Each pointer starts as nullptr, so code that reads a field before start-up has set it gets
 * nullptr. Nothing in this record creates, replaces or deletes what the fields point to.
 */
#pragma once
// One global reference per window and to the data module. Start-up fills them
// in a fixed order; none is replaced while the program runs.

class TfrmMain;
class TfrmStart;
class TfrmOptions;
class TfrmEditOtliv;
class TfrmEditSetka;
class TfrmEditZATRATI;
class TfrmAllLanguage;
class TfrmAbout;
class TfrmEditDOPUSK;
class TfrmFB;
class TDataMod;
class TfrmEditOneGrid;
class TfrmExit;
class TfrmMessageOK;
class TfrmEditRama;
class TfrmListMat;
class TfrmEditImpost;
class TfrmEditStvorka;
class TfrmEditUsilitel;
class TfrmEditPLZAP;
class TfrmEditPRZAP;
class TfrmEditPorog;
class TfrmDopMat;
class TfrmDiap_Otkr;
class TfrmEditFurnitura;
class TfrmEditZamok;
class TfrmDEL;

namespace app {

struct Windows {
    TfrmMain* frmMain = nullptr;
    TfrmStart* frmStart = nullptr;
    TfrmOptions* frmOptions = nullptr;
    TfrmEditOtliv* frmEditOtliv = nullptr;
    TfrmEditSetka* frmEditSetka = nullptr;
    TfrmEditZATRATI* frmEditZATRATI = nullptr;
    TfrmAllLanguage* frmAllLanguage = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmEditDOPUSK* frmEditDOPUSK = nullptr;
    TfrmFB* frmFB = nullptr;
    TDataMod* DataMod = nullptr;
    TfrmEditOneGrid* frmEditOneGrid = nullptr;
    TfrmExit* frmExit = nullptr;
    TfrmMessageOK* frmMessageOK = nullptr;
    TfrmEditRama* frmEditRama = nullptr;
    TfrmListMat* frmListMat = nullptr;
    TfrmEditImpost* frmEditImpost = nullptr;
    TfrmEditStvorka* frmEditStvorka = nullptr;
    TfrmEditUsilitel* frmEditUsilitel = nullptr;
    TfrmEditPLZAP* frmEditPLZAP = nullptr;
    TfrmEditPRZAP* frmEditPRZAP = nullptr;
    TfrmEditPorog* frmEditPorog = nullptr;
    TfrmDopMat* frmDopMat = nullptr;
    TfrmDiap_Otkr* frmDiap_Otkr = nullptr;
    TfrmEditFurnitura* frmEditFurnitura = nullptr;
    TfrmEditZamok* frmEditZamok = nullptr;
    TfrmDEL* frmDEL = nullptr;
};

// Returns the same object on every call; C++ builds the function-local static once, on the first
// call, even when threads race.
Windows& windows();

} // namespace app
