#pragma once
// Cost-item editor (category 28): a name, whether the cost is per square
// metre of a position or per position, and its value (a sum; percent is
// shown but cannot be chosen). Enter in either box saves.

#include "editors/EditorForm.h"

class QGroupBox;
class QRadioButton;

class TfrmEditZATRATI : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditZATRATI(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QGroupBox* GB1;    // basis
    QRadioButton* RB1; // per square metre position (1)
    QRadioButton* RB2; // per position (2)
    QGroupBox* GB2;    // kind of value
    QRadioButton* RB3; // sum (1)
    QRadioButton* RB4; // percent (2), never available
    QLabel* Label3;
    QLineEdit* eVALUE;
    QLabel* Label2;    // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
