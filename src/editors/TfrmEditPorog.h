#pragma once
// Threshold editor (category 22): name, the gasket that goes with it, the
// size subtracted at a threshold, prices, currency and compatibility id.

#include "editors/EditorForm.h"

class TfrmEditPorog : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditPorog(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label3;
    QLineEdit* eUPLOTN;
    TFtSpeedButton* FtSpeedButton3;
    QLabel* Label4;
    QLineEdit* ePPU;
    QLabel* Label5;
    QLineEdit* eSEBEST;
    QLabel* Label6;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label2; // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
