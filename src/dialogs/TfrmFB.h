#pragma once
// Tells the user at start-up that the catalog database cannot be reached and
// points to the help page on the product web site. The caller sets the
// window title and Label1; the program ends after it closes.

#include "dialogs/SmallDialog.h"

class QLabel;
class TFtSpeedButton;

class TfrmFB : public SmallDialog {
    Q_OBJECT
public:
    explicit TfrmFB(QWidget* parent = nullptr);

    // The help page the link opens.
    static QString helpPageAddress();
    // The reason under the fixed message (the caller sets it with Label1).
    void setReason(const QString& reason);

    QLabel* Label1;
    QLabel* lbReason; // which catalogs were tried and why each failed; empty: hidden
    QLabel* Label2;  // "Visit site "
    QLabel* Label11; // link to the help page
    TFtSpeedButton* FtSpeedButton1; // OK

protected:
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FtSpeedButton1Click();
    void Label11MouseDown();
    void Label11MouseEnter();
    void Label11MouseLeave();
    void setLinkColour(const QColor& colour);
};
