#pragma once
// The delete dialog of every list: it looks at what the focused row of the
// list that has the focus (the current code) still means to the catalog and
// either offers to delete it or refuses, naming the places that still use it.
// Result 1 when it deleted (or tried to: a refused statement has already been
// reported), 2 otherwise.

#include "delete/DeleteTargets.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class TFtSpeedButton;

class TfrmDEL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDEL(QWidget* parent = nullptr);

    // Closing through the title bar gives the cancel result.
    void reject() override;

    QLabel* Image4;
    QLabel* Label1;
    QPlainTextEdit* MemoDel;
    QFrame* Panel1;
    TFtSpeedButton* FtSpeedButton1; // delete
    TFtSpeedButton* FtSpeedButton2; // cancel

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    // Looks at the focused row of the target's list; true when it may go.
    bool prepareDelete(const deltarget::Target& target);
    // Names up to five materials that refer to the material, then how many more.
    void nameReferrers(TDataMod& data, qint64 key);
    void FormKeyDown(QKeyEvent* event);
    void FtSpeedButton1Click();
    void FtSpeedButton2Click();

    // Prepared by the last showing, run by confirming.
    QStringList m_statements;
    deltarget::Kind m_kind = deltarget::Kind::Material;
    bool m_deletePermitted = false;
};
