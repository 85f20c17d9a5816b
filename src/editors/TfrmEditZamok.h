#pragma once
// Lock editor (category 12): name, the four counterparts (piece components,
// kept in columns that other categories use for other parts), prices,
// currency and compatibility id.

#include "editors/EditorForm.h"

class TfrmEditZamok : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditZamok(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label3;
    QLineEdit* eOTV_L;      // left counterpart (ID_USILITEL)
    TFtSpeedButton* FtSpeedButton3;
    QLabel* Label4;
    QLineEdit* eOTV_P;      // right counterpart (ID_UP_PR)
    TFtSpeedButton* FtSpeedButton1;
    QLabel* Label5;
    QLineEdit* eOTV_L_ST;   // mullion left counterpart (ID_UP_ST)
    TFtSpeedButton* FtSpeedButton2;
    QLabel* Label6;
    QLineEdit* eOTV_P_ST;   // mullion right counterpart (ID_SHURUP)
    TFtSpeedButton* FtSpeedButton4;
    QLabel* Label7;
    QLineEdit* eSEBEST;
    QLabel* Label8;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label2; // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
