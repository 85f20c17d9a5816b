#pragma once
// The console view: the three console positions, one line each, with the
// material assigned to the position and its tolerance. A material is chosen
// in the picker (metre components and the category-0 entries); a tolerance
// is changed in the tolerance editor. There is no add or delete: the three
// CONSOLE rows (keys 1 to 3) are only updated, and a row that is missing is
// made again with its key when a material is chosen for it.
//
// From the keyboard: Tab walks the boxes; Enter (or a double click) in a box
// does what the button beside it does.

#include <QFrame>

class QLabel;
class QLineEdit;
class TDataMod;
class TFtSpeedButton;

class TFrameConsole : public QFrame {
    Q_OBJECT
public:
    explicit TFrameConsole(QWidget* parent = nullptr);

    void attach(TDataMod& data) { m_data = &data; }

    // The four labels and the buttons' hints in the current language.
    void applyTexts();
    // Reads the three positions again and fills the six boxes.
    void showPositions();

    QLabel* Label1; // window sill profile
    QLabel* Label2; // adapter
    QLabel* Label3; // filler slot for glass beads
    QLabel* Label4; // heads the tolerance column
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    TFtSpeedButton* ftPODOK;
    TFtSpeedButton* ftADAPTER;
    TFtSpeedButton* ftPILNIK;
    TFtSpeedButton* FtSpeedButton1;
    TFtSpeedButton* FtSpeedButton2;
    TFtSpeedButton* FtSpeedButton3;

    void ftPODOKClick() { chooseMaterial(1); }
    void ftADAPTERClick() { chooseMaterial(2); }
    void ftPILNIKClick() { chooseMaterial(3); }
    void FtSpeedButton1Click() { changeTolerance(1); }
    void FtSpeedButton2Click() { changeTolerance(2); }
    void FtSpeedButton3Click() { changeTolerance(3); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Position 1 to 3.
    void chooseMaterial(int position);
    void changeTolerance(int position);
    // Fills the position's two boxes from its list as it stands.
    void showPosition(int position);

    QLineEdit* m_materials[3];
    QLineEdit* m_tolerances[3];
    TDataMod* m_data = nullptr;
};
