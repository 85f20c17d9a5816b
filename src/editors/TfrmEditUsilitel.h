/*
 * Declares the reinforcement editor. Each label and line edit is public under its form name, and
 * the three overrides supply the list and the SQL.
 */
#pragma once
// Reinforcement editor (category 4): name, cutting allowance, prices,
// currency and compatibility id.

#include "editors/EditorForm.h"

class TfrmEditUsilitel : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditUsilitel(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label3;
    QLineEdit* ePP;
    QLabel* Label4;
    QLineEdit* eSEBEST;
    QLabel* Label5;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label2; // prompt

protected:
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;
};
