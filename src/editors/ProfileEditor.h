#pragma once
// What the frame, mullion and sash editors share: the profile's name, sizes
// a and b, its reinforcement, two gaskets and screw, the distance between
// screws, the allowances, prices, compatibility id and currency. Each member
// adds its own fields between these rows (size c, the drip cap, the
// threshold allowance, the type of sash) and writes its own statements.

#include "editors/EditorForm.h"

class ProfileEditor : public EditorForm {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label2;
    QLineEdit* eA;
    QLabel* Label3;
    QLineEdit* eB;
    QLabel* Label4;
    QLineEdit* eUSILITEL;
    TFtSpeedButton* FtSpeedButton3;
    QLabel* Label5;
    QLineEdit* eUP_PR;
    TFtSpeedButton* FtSpeedButton4;
    QLabel* Label6;
    QLineEdit* eUP_ST;
    TFtSpeedButton* FtSpeedButton5;
    QLabel* Label7;
    QLineEdit* eSHURUP;
    TFtSpeedButton* FtSpeedButton6;
    QLabel* Label8;
    QLineEdit* eKOL_SHUR;
    QLabel* Label10;
    QLineEdit* ePS;
    QLabel* Label11;
    QLineEdit* ePP;
    QLabel* Label12;
    QLineEdit* ePPU;
    QLabel* Label13;
    QLineEdit* eVYVIS;
    QLabel* Label17;
    QLineEdit* eSEBEST;
    QLabel* Label16;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label14; // prompt

protected:
    ProfileEditor(const QString& objectName, QWidget* parent);

    // The rows in form order; a member adds its own fields between them.
    void addNameAndSizes(int nameTerm); // eNAME, eA, eB; the name's term also names the editor
    void addPartsAndScrews();           // the four references, eKOL_SHUR
    void addAllowances();               // ePS, ePP, ePPU, eVYVIS
    void addPrices();                   // eSEBEST, eSTOIM, eID_SOVMEST, currency

    // The members' own boxes in the order of checks (null where a member has none).
    struct Extras {
        QLineEdit* sizeC = nullptr;
        QLineEdit* dripCap = nullptr;
        QLineEdit* thresholdAllowance = nullptr;
    };
    // The checks, from the compatibility id back to the name (the name's message: nameTerm).
    void setProfileChecks(int nameTerm, const Extras& extras);

    // Pieces every member's statements share.
    QString referenceValues() const;      // "usil,uppr,upst,shur"
    QString referenceAssignments() const; // "ID_USILITEL=usil,ID_UP_PR=uppr,ID_UP_ST=upst,ID_SHURUP=shur,"
    QString allowanceValues() const;      // "kol,ps,pp,ppu,vyv"
    QString allowanceAssignments() const; // "KOL_SHR_PM=kol,PS=ps,PP=pp,PPU=ppu,VYVIS=vyv,"
};
