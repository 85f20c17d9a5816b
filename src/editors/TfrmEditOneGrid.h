#pragma once
// The shared editor of the simple categories (gaskets, glazing beads,
// components, hinges, handles, drip caps, screws, window sills) and of the
// fittings producers. The current code when it is shown decides the category,
// the list it changes and, for a producer (24), a layout with the name only.

#include "editors/EditorForm.h"

class TfrmEditOneGrid : public EditorForm {
    Q_OBJECT
public:
    explicit TfrmEditOneGrid(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* eNAME;
    QLabel* Label6;
    QLineEdit* eSEBEST;
    QLabel* Label7;
    QLineEdit* eSTOIM;
    QLabel* lbID_SOVMEST;
    QLineEdit* eID_SOVMEST;
    QLabel* Label2; // prompt

    // The current code that names the producer list of the fittings view.
    static constexpr int kProducerCode = 24;

protected:
    void arrange() override;
    QString captionTail() const override;
    ListTarget listTarget() const override;
    QString insertStatement() const override;
    QString updateStatement(qint64 key) const override;

private:
    bool isProducer() const { return m_code == kProducerCode; }

    int m_code = 0; // the current code when the editor was shown
};
