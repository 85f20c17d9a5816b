#pragma once
// Finding a material anywhere in the catalog by a part of its name: as the
// user types, the list keeps every material whose name contains the text
// (case and accents ignored), with its category, cost, price and currency.
// Down moves into the list; Enter goes to the focused material.

#include "finding/FindingWindow.h"

class QLineEdit;
class TDataMod;

class TfrmFindMaterial : public FindingWindow {
    Q_OBJECT
public:
    explicit TfrmFindMaterial(QWidget* parent = nullptr);

    QLineEdit* eFIND;

    // Reads the catalog afresh (changes made since the last time show); call before showing.
    void prepare(TDataMod& data);

    // The focused material.
    qint64 destinationKey() const;

protected:
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataSet* m_list = nullptr;
};
