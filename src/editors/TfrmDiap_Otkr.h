#pragma once
// The opening-range editor: for which sash heights and widths, which opening
// type and how many of the fitting are needed. It adds a range to the fitting
// that is current in the fittings view or changes the focused range.
//
// The sizes are whole numbers the size columns can hold; until every size is
// one and a direction is ticked, the prompt names what is missing and saving
// is off. A statement the database refuses keeps the editor open with the
// typing, so nothing is lost.

#include "data/OpeningType.h"
#include "editors/OpenedRow.h"

#include <QDialog>

class OpeningPicture;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TFtSpeedButton;

class TfrmDiap_Otkr : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDiap_Otkr(QWidget* parent = nullptr);

    // Largest size a size column holds.
    static constexpr int kLargestSize = 32767;

    QLabel* Label2;
    QLineEdit* Edit1; // height from
    QLabel* Label3;
    QLineEdit* Edit2; // height to
    QLabel* Label4;
    QLineEdit* Edit3; // width from
    QLabel* Label5;
    QLineEdit* Edit4; // width to
    QGroupBox* GroupBox3;
    QCheckBox* CheckVv; // up
    QCheckBox* CheckVn; // down
    QCheckBox* CheckVl; // left
    QCheckBox* CheckVp; // right
    QCheckBox* CheckUni;
    QLabel* Label1;
    QSpinBox* Edit5; // quantity
    QPlainTextEdit* Memo2;
    QLabel* lbERROR;
    OpeningPicture* Image1;
    TFtSpeedButton* FtSpeedButton1; // save
    TFtSpeedButton* FtSpeedButton2; // cancel

    // The boxes as they are ticked, and the type they stand for.
    opening::Directions directions() const;
    int openingType() const;

    void Edit1Change(); // validation, on every change of every input
    void FtSpeedButton1Click();
    void FtSpeedButton2Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SizeBox {
        QLineEdit* box;
        int dimensionTerm; // height or width
        int edgeTerm;      // from or to
        const char* column;
    };

    void FormShow();
    void applyTexts();
    void setDirections(const opening::Directions& directions);
    void directionClicked(opening::Box box);
    void showType(); // the picture and the memo
    QString sizeValue(const QLineEdit* box) const;
    QString insertStatement() const;
    QString updateStatement() const;
    void enterPressed(QWidget* from);
    void setNew(bool isNew);

    QList<SizeBox> m_sizes;
    QList<QWidget*> m_chain;
    bool m_new = true;
    qint64 m_key = 0;
    // The range as the list showed it when the editor opened for a change.
    conflicts::OpenedRow m_opened{QStringLiteral("DIAPAZON_OTKR"), QStringLiteral("ID_DIAPAZON_OTKR"),
                                  conflicts::OpenedRow::Entries::KeptAddedWhenGone};
};
