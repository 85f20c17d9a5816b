#pragma once
// What the glass-fill and PVC-fill editors share: a name, the glazing bead
// that goes with the fill (picked from category 6), prices, currency and
// compatibility id. They differ in texts, control names and statements.

#include "editors/EditorForm.h"

class FillEditor : public EditorForm {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* eNAME;
    QLineEdit* eSHTAPIK; // glazing bead (read-only, picked)
    QLabel* Label17;
    QLineEdit* eSEBEST;
    QLabel* Label16;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;

protected:
    struct Names {
        const char* objectName;
        const char* prompt;
        int nameLabelTerm;
        int nameMessageTerm; // also names the editor in its caption
        const char* beadLabel;
        const char* beadPicker;
        bool f2OpensPicker;
    };
    FillEditor(const Names& names, QWidget* parent);

    QLabel* beadLabel = nullptr;
    TFtSpeedButton* beadPicker = nullptr;
};
