#pragma once
// Fittings editor (category 13): name, screw, screws per metre, prices,
// currency, compatibility id. A new fitting belongs to the producer that was
// current in the fittings view when add was chosen; an update never moves a
// fitting to another producer.

#include "editors/EditorForm.h"

class TfrmEditFurnitura : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditFurnitura(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label3;
    QLineEdit* eSHURUP;
    TFtSpeedButton* FtSpeedButton3; // the screw's picker
    QLabel* Label4;
    QLineEdit* eKOLVOSHUR;
    QLabel* Label6;
    QLineEdit* eSEBEST;
    QLabel* Label7;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label2; // prompt

protected:
    void arrange() override;
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
