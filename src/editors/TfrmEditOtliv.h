#pragma once
// Drip-sill editor (category 27): name, prices, whether the price is per
// square metre or per metre, currency and compatibility id.

#include "editors/EditorForm.h"

class QGroupBox;
class QRadioButton;

class TfrmEditOtliv : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditOtliv(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label6;
    QLineEdit* eSEBEST;
    QLabel* Label7;
    QLineEdit* eSTOIM;
    QGroupBox* GB1;        // type of calculation
    QRadioButton* rbMKVA;  // of square metre (5)
    QRadioButton* rbMP;    // of metre (6)
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* lbERROR;       // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
